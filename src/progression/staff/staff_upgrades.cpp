/*
 * Sells and grants the staff's upgrades, and works out the hire blocks' states for the older
 * panels. The functions keep no state of their own: the manager passed in holds the levels, the
 * wallet holds the cash, and the room name serves only for lookup and reports. Purchases check the
 * offer first, then the payment, and only then change the manager.
 */
#include "progression/staff/staff_upgrades.h"

#include "engine/canvas/localization.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/staff/assistants_manager.h"
#include "hospital/wallet/player_money.h"
#include "progression/staff/assistants_shop_overlay.h"
#include "progression/staff/doctor_block_controller.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/resource_events_manager.h"
#include "services/analytics/stats_wrapper.h"
#include "shell/level/level_link_hub.h"

namespace staff_upgrades {

namespace {
// The room is sent as its sector number in text; a room missing from the names table is reported
// as -1.
void Report(const std::string& room, const char* type) {
    Kelvane::StatsWrapper::Track(Kelvane::TrackId::StaffUpgrade,
                                 {{"sector", std::to_string(SectorIndexOf(room))}, {"type", type}});
}
}  // namespace

bool BuySpeedLevel(AssistantsManager& staff, const std::string& room) {
    if (!staff.CanUpgradeSpeed()) return false;
    // The price is read once, before the level goes up, so the sum charged and the sum reported
    // are the same.
    const int price = staff.CurrentSpeedUpgradeCost();
    if (!PlayerMoney::TrySpendMoney(price)) return false;
    ResourceEventsManager::OnUnlockUpgradeAssistant(price);
    staff.UnlockSpeedLevel();
    Report(room, "speed");
    return true;
}

// Makes the same StaffUpgrade report as a purchase but no resource report, since no cash was
// spent. The check also covers a grant that arrives after the top level was reached.
void GrantSpeedLevel(AssistantsManager& staff, const std::string& room) {
    if (!staff.CanUpgradeSpeed()) return;
    staff.UnlockSpeedLevel();
    Report(room, "speed");
}

bool BuyCanTakeMoney(AssistantsManager& staff, const std::string& room) {
    // The upgrade is owned or not, with no levels, so this check keeps it from being paid for
    // twice.
    if (staff.AssistantsCanTakeMoney()) return false;
    const int price = staff.CanTakeMoneyUpgradeCost();
    if (!PlayerMoney::TrySpendMoney(price)) return false;
    ResourceEventsManager::OnUnlockUpgradeAssistant(price);
    Report(room, "collect");
    staff.UnlockCanTakeMoney();
    return true;
}

std::string LevelLabel(int level) {
    return engine::Localization::Translate("upgrMenu_lvl") + " " + std::to_string(level);
}

// Null comes back when no level hub exists or the hub has no room of that name, so callers must
// test the result before use.
AssistantsManager* RoomStaff(const std::string& roomName) {
    if (LevelLinkHub* hub = LevelLinkHub::i())
        if (RoomLinkHub* room = hub->GetMultitonInstance<RoomLinkHub>(roomName))
            return room->CoreAssistantManager();
    return nullptr;
}

void CheckHardEvents() {
    if (LevelLinkHub* hub = LevelLinkHub::i())
        if (auto* analytics = hub->GetModule<AnalyticsManager>()) analytics->CheckForHardEvents();
}

void SetHireStates(const HireBlocks& blocks, const AssistantsManager* staff) {
    // -1 stands for nobody on offer and also for a null staff, which skips the search; in both
    // cases all blocks end up bought.
    int available = -1;
    for (size_t i = 0; i < blocks.size() && staff; ++i)
        if (staff->IsAssistantAvailableToBuy(static_cast<int>(i))) {
            available = static_cast<int>(i);
            break;
        }
    for (size_t i = 0; i < blocks.size(); ++i) {
        DoctorBlockController* block = blocks[i].Get();
        if (!block) continue;
        const int index = static_cast<int>(i);
        // With four blocks and assistant 2 on offer, blocks 0 and 1 are bought, 2 is for sale and
        // 3 cannot be bought yet.
        block->UpdateState(available < 0 || index < available ? DoctorBlockState::Bought
                           : index == available               ? DoctorBlockState::CanBuy
                                                              : DoctorBlockState::CantBuy);
    }
}

// Works from the id alone without asking the manager. After id 1 of four, block 1 is bought, 2 for
// sale, 3 not yet, and block 0 keeps its state. After the last block's hire nothing is put up for
// sale.
void AdvanceHireStates(const HireBlocks& blocks, int id) {
    for (size_t i = 0; i < blocks.size(); ++i) {
        DoctorBlockController* block = blocks[i].Get();
        if (!block) continue;
        const int index = static_cast<int>(i);
        if (index == id)
            block->UpdateState(DoctorBlockState::Bought);
        else if (index == id + 1)
            block->UpdateState(DoctorBlockState::CanBuy);
        else if (index > id + 1)
            block->UpdateState(DoctorBlockState::CantBuy);
    }
}

}  // namespace staff_upgrades
