/*
 * Polls the advert service each frame and makes the screen agree with it. The presenter shows,
 * refills or hides the card and the banner, and the two overlays keep no advert state of their
 * own. Presses on the card go back to the service rather than to the overlay, so the card is
 * hidden here once a later poll finds no showing.
 */
#include "ui/overlays/house_adverts.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/localization.h"
#include "engine/canvas/text.h"
#include "engine/device/device.h"
#include "ui/screens/tkgui.h"

namespace {

engine::device::AdvertService& Service() {
    return engine::device::Device::Adverts();
}

std::string Translated(const std::string& term) {
    return engine::Localization::Translate(term);
}

}  // namespace

void AdvertCardOverlay::Start() {
    if (_closeButton) _closeButton->onClick.Subscribe(this, &AdvertCardOverlay::Close);
    if (_actionButton) _actionButton->onClick.Subscribe(this, &AdvertCardOverlay::Close);
    if (_picture) _picture->onClick.Subscribe(this, &AdvertCardOverlay::Click);
}

void AdvertCardOverlay::Close() {
    Service().CloseShowing();
}

void AdvertCardOverlay::Click() {
    Service().ClickShowing();
}

// Runs on every frame of a showing, so each call sets the whole card from the showing alone.
void AdvertCardOverlay::Present(const engine::device::HouseShowing& showing) {
    const bool rewarded = showing.format == engine::device::AdFormat::Rewarded;
    const bool counting = rewarded && !showing.rewarded;
    // The remainder wraps the tip number into the table: tip 7 with a tipCount of 3 gives
    // advert_tip_1. Raising tipCount to at least 1 avoids a division by zero.
    if (_tip) _tip->SetText(Translated(fmt::format("advert_tip_{}", showing.tip % std::max(1, tipCount))));
    if (_countdownPill) _countdownPill->SetActive(counting);
    if (_countdown && counting) {
        // Rounded up, so 4.2 seconds left reads 5 and the last fraction of a second still reads 1.
        const int seconds = static_cast<int>(std::ceil(showing.secondsLeft));
        _countdown->SetText(fmt::format("{} {}", Translated("advert_rewardIn"), seconds));
    }
    if (_actionButton) _actionButton->GetObject().SetActive(!counting);
    if (_actionText) _actionText->SetText(Translated(rewarded ? "advert_collect" : "advert_continue"));
}

void AdvertBannerOverlay::Present(const engine::device::HouseBanner& banner) {
    if (_background) _background->color = banner.background;
}

void HouseAdvertPresenter::Update() {
    Torvik::UI::TKGUI* ui = Torvik::UI::TKGUI::i();
    if (!ui) return;
    AdvertCardOverlay& card = ui->Get<AdvertCardOverlay>();
    if (const engine::device::HouseShowing* showing = Service().Showing()) {
        // The active check keeps ShowUI from running again on every frame of the same showing.
        if (!card.GetObject().ActiveSelf()) ui->ShowUI<AdvertCardOverlay>();
        card.Present(*showing);
    } else if (card.GetObject().ActiveSelf()) {
        ui->HideUI<AdvertCardOverlay>();
    }

    AdvertBannerOverlay& banner = ui->Get<AdvertBannerOverlay>();
    const engine::device::HouseBanner shown = Service().Banner();
    if (shown.visible) {
        if (!banner.GetObject().ActiveSelf()) ui->ShowUI<AdvertBannerOverlay>();
        banner.Present(shown);
    } else if (banner.GetObject().ActiveSelf()) {
        ui->HideUI<AdvertBannerOverlay>();
    }
}
