/*
 * Shows one income station's level and next price, and turns the two buttons into either a
 * purchase from that station or an offer that pays cash. The station is held from
 * SetActiveIdlePoint until the window has finished hiding, and UpdateTexts redraws from it without
 * keeping its numbers. Wallet changes redraw the window only while it is shown, language changes
 * from Start to OnDestroy. With no station set, both redrawing and buying do nothing.
 */
#include "progression/idle/idle_station_overlay.h"

#include <fmt/format.h>

#include "engine/canvas/localization.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "hospital/wallet/player_money.h"
#include "progression/idle/idle_moneyitem_controller.h"
#include "progression/staff/assistants_shop_overlay.h"
#include "progression/widgets/universal_button.h"
#include "services/ads/reward_offer.h"
#include "services/analytics/resource_events_manager.h"
#include "services/analytics/stats_wrapper.h"
#include "shell/parameters/game_parameters_hub.h"
#include "ui/overlays/live_overlays.h"
#include "ui/screens/tkgui.h"

void IdleStationOverlay::Start() {
    GameParametersHub::onLanguageChanged().Subscribe(this, &IdleStationOverlay::OnLanguageChanged);
}

void IdleStationOverlay::OnDestroy() {
    GameParametersHub::onLanguageChanged().Unsubscribe(this, &IdleStationOverlay::OnLanguageChanged);
}

void IdleStationOverlay::OnStartShow() {
    GameParametersHub::NeedToStopMoving();
    // Paired with OnStartHide, so the lock on the buy button follows the wallet while the window
    // is open.
    PlayerMoney::onUpdateMoney().Subscribe(this, &IdleStationOverlay::UpdateTexts);
    UpdateTexts();
}

void IdleStationOverlay::OnStartHide() {
    PlayerMoney::onUpdateMoney().Unsubscribe(this, &IdleStationOverlay::UpdateTexts);
}

void IdleStationOverlay::OnEndHide() {
    // Forgotten only once hiding has ended, so a redraw during the hiding still has a station to
    // read.
    _activeIdlePoint = nullptr;
}

void IdleStationOverlay::SetActiveIdlePoint(IdleMoneyitemController* idlePoint) {
    _activeIdlePoint = idlePoint;
    UpdateTexts();
}

IdleMoneyitemController* IdleStationOverlay::ActiveIdlePoint() const {
    return _activeIdlePoint.Get();
}

void IdleStationOverlay::UpdateTexts() {
    const IdleMoneyitemController* station = _activeIdlePoint.Get();
    if (!station) return;
    // Levels count from 0 but are shown from 1: a new station at level 0 reads as 1.
    if (_levelText)
        _levelText->SetText(fmt::format("{} {}", engine::Localization::Translate("idlePointMenu_level"),
                                        station->CurrentUpgradeLevel() + 1));
    // The top is the last row of the station's upgrade list: with 5 rows the levels run from 0 to
    // 4, and at 4 both buttons give way to the fake one.
    const bool top = !station->CanUpgradeLevel();
    if (_maxLevelFakeButton) _maxLevelFakeButton->SetActive(top);
    if (UniversalButton* buy = _buyButton.Get()) {
        buy->GetObject().SetActive(!top);
        if (!top)
            buy->SetHeader(std::to_string(station->CurrentUpgradeCost()), false, true)
                .SetLocked(PlayerMoney::Money() < station->CurrentUpgradeCost(), false);
    }
    if (UniversalButton* advert = _buyAdButton.Get()) {
        advert->GetObject().SetActive(!top);
        if (!top) advert->SetHeader(fmt::format("+${}", station->MoneyUpgradeReward()), false, true);
    }
    if (_icon && idleStationAtlas) _icon->SetText(IconOf(idleStationAtlas.get(), station->SpriteIconName()));
}

void IdleStationOverlay::OnUpgradeLevelBought(bool fromAd) {
    IdleMoneyitemController* station = _activeIdlePoint.Get();
    if (!station) return;
    if (!fromAd) {
        // The result can be ignored: BuyLevel refuses by itself at the top level or with a short
        // wallet, and the redraw then shows the unchanged state.
        station->BuyLevel();
        UpdateTexts();
        return;
    }
    // The offer is shown below the top level only, and pays what this station offered when it started.
    if (!station->CanUpgradeLevel()) return;
    // The reward may arrive after this window is destroyed, so the callback holds a Ref and tests
    // it before redrawing.
    const engine::Ref<IdleStationOverlay> self(this);
    OfferRewardedCash(kRewardedPlace, kRewardedPlace, station->MoneyUpgradeReward(), [self] {
        if (self) self->UpdateTexts();
    });
    UpdateTexts();
}

void IdleStationOverlay::ShowNotify(const std::string& text) {
    if (Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i()) screens->ShowUI<NotifyOverlay>().SetText(text);
}
