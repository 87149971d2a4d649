/*
 * Keeps one station as the panel's subject and draws everything from it. ShowPanel stores the
 * station, and both upgrade buttons meet in OnUpgradeLevelBought, which acts on the station and
 * then has UpdateTexts read it afresh. UpdateTexts also runs when the language changes, so it has
 * to cope with a panel that no station has been given to yet.
 */
#include "template/panels/idle_points_menu.h"

#include <fmt/format.h>

#include "engine/canvas/localization.h"
#include "engine/scene/object.h"
#include "progression/idle/idle_moneyitem_controller.h"
#include "services/ads/reward_offer.h"
#include "shell/parameters/game_parameters_hub.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane {

void IdlePointsMenu::Start() {
    // A Show or Hide that came before Start has already done this set-up, and the call then
    // returns at once.
    InitializeOnce();
    if (_moneyUpgradeSpeedLevelButton)
        _moneyUpgradeSpeedLevelButton->EventClick.Subscribe(this, [this] { OnUpgradeLevelBought(false); });
    if (_adUpgradeSpeedLevelButton)
        _adUpgradeSpeedLevelButton->EventClick.Subscribe(this, [this] { OnUpgradeLevelBought(true); });
    GameParametersHub::onLanguageChanged().Subscribe(this, &IdlePointsMenu::UpdateTexts);
}

void IdlePointsMenu::OnDestroy() {
    GameParametersHub::onLanguageChanged().Unsubscribe(this, &IdlePointsMenu::UpdateTexts);
}

void IdlePointsMenu::ShowPanel(IdleMoneyitemController* activeIdlePoint) {
    GameParametersHub::NeedToStopMoving();
    // Stored before UpdateTexts, which returns without drawing when there is no station.
    _activeIdlePoint = activeIdlePoint;
    Show();
    UpdateTexts();
}

void IdlePointsMenu::OnUpgradeLevelBought(bool fromAd) {
    IdleMoneyitemController* station = _activeIdlePoint.Get();
    if (station && !fromAd) {
        station->BuyLevel();
    } else if (station) {
        // The reward may come after the panel has gone, so the callback holds a reference it can
        // test instead of a bare this.
        const engine::Ref<IdlePointsMenu> self(this);
        OfferRewardedCash(kTicketPlace, kAdvertPlace, station->MoneyUpgradeReward(), [self] {
            if (self) self->UpdateTexts();
        });
    }
    // Shows a cash purchase at once; a reward that arrives later refreshes the texts through its
    // own callback.
    UpdateTexts();
}

void IdlePointsMenu::UpdateTexts() {
    const IdleMoneyitemController* station = _activeIdlePoint.Get();
    if (!station) return;
    const bool top = !station->CanUpgradeLevel();
    // Levels count from zero in the station and from one on screen: level 0 reads as 1.
    if (_currentUpgradeSpeedLevelText)
        _currentUpgradeSpeedLevelText->SetText(
            fmt::format("{} {}", engine::Localization::Translate("idlePointMenu_level"),
                        station->CurrentUpgradeLevel() + 1));
    if (_upgradeSpeedCostText)
        _upgradeSpeedCostText->SetText(top ? engine::Localization::Translate("idlePointMenu_max")
                                           : std::to_string(station->CurrentUpgradeCost()));
    if (_upgradeSpeedAdText) _upgradeSpeedAdText->SetText(fmt::format("+${}", station->MoneyUpgradeReward()));
    if (_upgradeSpeedMaxIcon) _upgradeSpeedMaxIcon->SetActive(top);
    // The exact opposite of the marker above, so the buttons and the marker are never switched on
    // together.
    for (const auto& object : _upgradeLevelButtons)
        if (object) object->SetActive(!top);
    if (_icon) _icon->SetSpriteName(station->SpriteIconName());
}

}  // namespace Kelvane
