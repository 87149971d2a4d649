#pragma once
// The older idle-station panel of the template HUD: the station's level, the next level for cash, and a
// ticket-or-advert offer that pays the station's cash reward. It buys through the station as the live station
// window does; its own are the ticket placement, a buy button that the balance never locks and a marker with
// the top level's text in place of the buttons.

#include "engine/widgets/label.h"
#include "engine/widgets/sprite_widget.h"
#include "template/panels/older_panel.h"

#include "progression/idle/idle_moneyitem_controller.h"

namespace Kelvane {

class UIButtonTrigger;

class IdlePointsMenu : public OlderPanel {
public:
    static constexpr const char* kTicketPlace = "reward_ingame_idleUpgrade";
    static constexpr const char* kAdvertPlace = "reward_ingame_rvIdleUpgrade";

    // Set by the scene.
    engine::Ref<engine::widgets::Label> _currentUpgradeSpeedLevelText, _upgradeSpeedCostText,
        _upgradeSpeedAdText;
    engine::Ref<engine::widgets::SpriteWidget> _icon;
    engine::Ref<engine::Object> _upgradeSpeedMaxIcon;
    /// Shown below the top level.
    std::vector<engine::Ref<engine::Object>> _upgradeLevelButtons;
    engine::Ref<UIButtonTrigger> _moneyUpgradeSpeedLevelButton, _adUpgradeSpeedLevelButton;

    void ShowPanel(IdleMoneyitemController* activeIdlePoint);
    void HidePanel() { Hide(); }
    void UpdateTexts();
    void OnUpgradeLevelBought(bool fromAd);

    IdleMoneyitemController* ActiveIdlePoint() const { return _activeIdlePoint.Get(); }

private:
    void Start() override;
    void OnDestroy() override;

    engine::Ref<IdleMoneyitemController> _activeIdlePoint;
};

}  // namespace Kelvane
