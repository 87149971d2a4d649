#pragma once
// The staff screen of a room's desk: the first tab hires the room's assistants one by one (for cash, a
// ticket or an advert); the second raises the staff's walking speed and lets them collect cash. The staff
// manager does the hiring and saves it; this screen decides what is offered and at what price. It lets
// touches through and never stops the doctor: it closes when he steps off the desk.

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "ui/screens/ui_controller.h"

namespace engine {
class Image;
}
class AssistantsManager;
class UniversalShopBlock;

class AssistantsShopOverlay : public Torvik::UI::UIController {
public:
    static constexpr int kNoneToHire = 999;

    // Set by the scene.
    engine::Color _activeTabColor, _inactiveTabColor;
    engine::Ref<engine::Image> _tabHeader0;
    engine::Ref<engine::Object> _tabBody0;
    /// One per assistant of a room, in hiring order.
    std::vector<engine::Ref<UniversalShopBlock>> _doctorBlocks;
    engine::Ref<engine::Image> _tabHeader1;
    engine::Ref<engine::Object> _tabBody1;
    engine::Ref<UniversalShopBlock> _speedUpgradeBlock;
    engine::Ref<UniversalShopBlock> _takeMoneyUpgradeBlock;

    AssistantsShopOverlay& SetRoomName(const std::string& roomName);
    const std::string& ActiveRoom() const { return _activeRoom; }
    AssistantsManager* ActiveAssistantsManager() const;

    /// 0 is the hire tab, anything else the upgrade tab.
    void ActivateTab(int index);
    void UpdateTexts();
    /// The first assistant that may be hired now, kNoneToHire when none.
    int AvailableToBuy() const;

    void OnAssistantBuyTapped(int id);
    void OnAssistantAdTapped(int id);
    void OnSpeedUpgradeBuyTapped(int id);
    void OnSpeedUpgradeAdTapped(int id);
    void OnTakeMoneyUpgradeBuyTapped(int id);
    void OnTakeMoneyUpgradeAdTapped(int id);
    void ShowNotify(const std::string& text);

protected:
    void OnStartShow() override;
    void OnStartHide() override;

private:
    void Start() override;
    void OnDestroy() override;
    void OnLanguageChanged() { UpdateTexts(); }
    void BuyAssistant(int id);

    engine::Ref<AssistantsManager> _activeAssistantsManager;
    std::string _activeRoom;
};

/// The room's sector number from the level's names table; -1 with a warning when it lists none.
int SectorIndexOf(const std::string& roomName);
