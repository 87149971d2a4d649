/*
 * Switches between a spin window and a reward window and reports taps through events, leaving the
 * choice of prize to the listeners. ShowWindow does the switching and reopens the button of the
 * window it shows. A spin tap goes through OfferReward, and only its grant raises the spin event
 * and hides the screen. A claim raises its event and hides at once.
 */
#include "ui/overlays/wheel_of_fortune_overlay.h"

#include <memory>

#include "engine/animation/tweens.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/localization.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "services/ads/reward_offer.h"
#include "ui/overlays/live_overlays.h"
#include "ui/screens/tkgui.h"

void WheelOfFortuneOverlay::ShowWindow(engine::CanvasGroup* shown, engine::CanvasGroup* other,
                                       engine::Button* button) {
    // Both groups are stopped, since a fade still running from a quick switch would go on changing
    // the alpha set below.
    for (engine::CanvasGroup* group : {_spinWindowCG.Get(), _rewardWindowCG.Get()})
        if (group) engine::tweens::Kill(*group);
    if (other) other->GetObject().SetActive(false);
    if (shown) {
        shown->GetObject().SetActive(true);
        shown->alpha = 0;
        engine::Ref<engine::CanvasGroup> group(shown);
        engine::tweens::Float(
            *shown, [group] { return group ? group->alpha : 1.f; },
            [group](const float& a) {
                if (group) group->alpha = a;
            },
            1.f, kFadeSeconds);
    }
    if (button) button->interactable = true;
}

WheelOfFortuneOverlay& WheelOfFortuneOverlay::ShowSpinWindow() {
    ShowWindow(_spinWindowCG.Get(), _rewardWindowCG.Get(), _spinButton.Get());
    return *this;
}

WheelOfFortuneOverlay& WheelOfFortuneOverlay::ShowRewardWindow() {
    ShowWindow(_rewardWindowCG.Get(), _spinWindowCG.Get(), _claimButton.Get());
    return *this;
}

WheelOfFortuneOverlay& WheelOfFortuneOverlay::SetRewardIcon(const std::string& glyph) {
    if (_rewardIcon) _rewardIcon->SetText(glyph);
    return *this;
}

WheelOfFortuneOverlay& WheelOfFortuneOverlay::SetRewardDescription(const std::string& text) {
    if (_rewardDescription) _rewardDescription->SetText(text);
    return *this;
}

// Shuts the spin button for the closing time, so a late tap can't start a new offer;
// ShowSpinWindow opens it again.
void WheelOfFortuneOverlay::OnStartHide() {
    if (_spinButton) _spinButton->interactable = false;
}

void WheelOfFortuneOverlay::SpinButtonHandler() {
    // The button's own state serves as the lock: a second call before the offer is settled returns
    // here.
    if (!_spinButton || !_spinButton->interactable) return;
    _spinButton->interactable = false;
    engine::Ref<WheelOfFortuneOverlay> self(this);
    // The button opens again only when nothing was paid; a paid spin hides the window.
    auto paid = std::make_shared<bool>(false);
    auto reopen = [self, paid] {
        if (self && !*paid && self->_spinButton) self->_spinButton->interactable = true;
    };
    OfferReward({.ticketPlace = kTicketPlace,
                 .advertPlace = kAdvertPlace,
                 .grant =
                     [self, paid] {
                         *paid = true;
                         if (!self) return;
                         self->onSpinButtonTap.Raise();
                         self->Hide();
                     },
                 .notReadyText = engine::Localization::Translate("notify_advNotReady"),
                 .notReady = reopen,
                 .finished = reopen});
}

// Listeners run first, while the reward window is still up. The button then stays shut until
// ShowRewardWindow.
void WheelOfFortuneOverlay::ClaimButtonHandler() {
    onClaimButtonTap.Raise();
    if (_claimButton) _claimButton->interactable = false;
    Hide();
}

void WheelOfFortuneOverlay::CloseButtonHandler() {
    onCloseButtonTap.Raise();
    Hide();
}

void WheelOfFortuneOverlay::ShowNotify(const std::string& text) {
    if (Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i()) screens->ShowUI<NotifyOverlay>().SetText(text);
}
