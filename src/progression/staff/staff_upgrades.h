#pragma once
// What the staff screens sell besides hires: the staff's speed level and their cash collection, bought for
// cash or given as a reward, with the reports each makes. The live staff screen and the older staff panel
// both sell through here; they differ only in what they offer and where.

#include <string>
#include <vector>

#include "engine/core/ref.h"

class AssistantsManager;
class DoctorBlockController;

namespace staff_upgrades {

/// The next speed level for its price; false at the top level or when the wallet is short.
bool BuySpeedLevel(AssistantsManager& staff, const std::string& room);
/// The next speed level as a reward; nothing at the top level.
void GrantSpeedLevel(AssistantsManager& staff, const std::string& room);
/// Cash collection for its price; false once the staff collect, or when the wallet is short.
bool BuyCanTakeMoney(AssistantsManager& staff, const std::string& room);

/// "Lvl 3": a level label as the upgrade screens show it.
std::string LevelLabel(int level);

/// The staff manager of the room of that name in the current level, or null.
AssistantsManager* RoomStaff(const std::string& roomName);
/// Asks the level's milestones whether a purchase completed one.
void CheckHardEvents();

using HireBlocks = std::vector<engine::Ref<DoctorBlockController>>;
/// The hire blocks of the older panels: those before the first assistant on offer are bought, that one for
/// sale, the later ones not yet; all bought when nobody is on offer.
void SetHireStates(const HireBlocks& blocks, const AssistantsManager* staff);
/// After block id's hire: it is bought, the next one for sale and the later ones not yet.
void AdvanceHireStates(const HireBlocks& blocks, int id);

}  // namespace staff_upgrades
