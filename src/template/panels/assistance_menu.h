#pragma once
// The older staff panel of the template HUD, for one room's staff desk: a hire tab of blocks, each priced
// when the panel opens, and an upgrade tab that raises the staff's speed level and lets them collect cash.
// It sells through the same pieces as the live staff screen; what differs is its own: its speed offer's one
// placement, its take-money placements, upgrade buttons that the balance never locks and tabs that also
// change their drawing depth.

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite_widget.h"
#include "template/panels/older_panel.h"

#include "hospital/staff/assistants_manager.h"
class DoctorBlockController;

namespace Kelvane {

class UIButtonTrigger;

class AssistanceMenu : public OlderPanel {
public:
    static constexpr const char* kSpeedPlace = "reward_ingame_button_video";
    static constexpr const char* kTakeMoneyTicketPlace = "reward_ingame_staffUpgrade";
    static constexpr const char* kTakeMoneyAdvertPlace = "reward_ingame_rvStaffUpgrade";

    // Set by the scene.
    /// Block i hires assistant i.
    std::vector<engine::Ref<DoctorBlockController>> _doctorBlocks;
    engine::Ref<engine::widgets::SpriteWidget> _buyTabButton, _upgradeTabButton;
    engine::Ref<engine::Object> _buyTab, _upgradeTab;
    engine::Color _activeTabColor, _unactiveTabColor;
    int _activeTabSpriteIndex = 0, _unactiveTabSpriteIndex = 0;
    engine::Ref<engine::widgets::Label> _currentUpgradeSpeedLevelText, _nextUpgradeSpeedLevelText,
        _upgradeSpeedCostText, _takeMoneyUpgradeCostText, _takeMoneyUpgradeAdText;
    engine::Ref<engine::Object> _upgradeSpeedMaxIcon, _upgradeSpeedArrowIcon;
    /// Shown while the speed can still rise.
    std::vector<engine::Ref<engine::Object>> _upgradeSpeedMaxButtons;
    engine::Ref<engine::Object> _takeMoneySpeedMaxIcon;
    /// Shown while the staff do not collect cash yet.
    std::vector<engine::Ref<engine::Object>> _takeMoneySpeedMaxButtons;
    engine::Ref<UIButtonTrigger> _moneyUpgradeSpeedLevelButton, _adUpgradeSpeedLevelButton,
        _moneyTakeMoneyButton, _adUpgradeTakeMoneyButton;

    void ShowPanel(const std::string& roomName);
    void HidePanel() { Hide(); }
    /// 0 is the hire tab, anything else the upgrade tab.
    void ActivateTab(int index);
    void UpdateTexts();
    void OnAssistantBought(int id);
    void OnUpgradeSpeedBought(bool fromAd);
    void OnTakeMoneyBought(bool fromAd);
    /// Gives every block its price for the shown room.
    void UpdateAssistantsCosts();

    const std::string& ActiveRoom() const { return _activeRoom; }
    AssistantsManager* ActiveAssistantsManager() const { return _activeAssistantsManager.Get(); }

protected:
    void InitializePanel() override;

private:
    void Start() override;
    void OnDestroy() override;

    std::string _activeRoom;
    engine::Ref<AssistantsManager> _activeAssistantsManager;
};

}  // namespace Kelvane
