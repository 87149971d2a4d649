/*
 * Combines two sources: the fixed description, gathered from the room's lines or its own vectors,
 * and the player's progress, read from the preferences on each call. Progress keys are a prefix
 * followed by the identifier, so renaming a room cuts it off from its saved state. Nothing here
 * writes to the preferences.
 */
#include "hospital/rooms/room_model.h"

#include "engine/prefs/prefs_store.h"
#include "engine/scene/world.h"
#include "hospital/config/costs_config.h"
#include "hospital/config/game_configs.h"

using model_lists::Gather;
using model_lists::Own;
using model_lists::Sum;

namespace {
// The fallback stands in for an entry not saved yet, so each caller picks the value that means
// untouched.
int Entry(const std::string& prefix, const std::string& room, int fallback) {
    return engine::World::Current().Prefs().GetInt(prefix + room, fallback);
}
}  // namespace

std::vector<const LineModel*> RoomModel::Lines() const {
    return Own(lines);
}
std::vector<const TeleportModel*> RoomModel::Teleports() const {
    return Own(teleports);
}
std::vector<const TransitionModel*> RoomModel::Transitions() const {
    return Own(transitions);
}

std::vector<const BunkModel*> RoomModel::Bunks() const {
    return Gather(lines, [](const LineModel& l) { return l.Bunks(); });
}
int RoomModel::BunksCount() const {
    return Sum(lines, [](const LineModel& l) { return l.BunksCount(); });
}
std::vector<const MinigameModel*> RoomModel::Minigames() const {
    return Gather(lines, [](const LineModel& l) { return l.Minigames(); });
}
int RoomModel::MinigamesCount() const {
    return Sum(lines, [](const LineModel& l) { return l.MinigamesCount(); });
}
std::vector<const IdlePointModel*> RoomModel::IdlePoints() const {
    return Gather(lines, [](const LineModel& l) { return l.IdlePoints(); });
}
int RoomModel::IdlePointsCount() const {
    return Sum(lines, [](const LineModel& l) { return l.IdlePointsCount(); });
}
std::vector<const VipAssistantStandModel*> RoomModel::VipAssistants() const {
    return Gather(lines, [](const LineModel& l) { return l.VipAssistants(); });
}
int RoomModel::VipAssistantsCount() const {
    return Sum(lines, [](const LineModel& l) { return l.VipAssistantsCount(); });
}

bool RoomModel::IsBought() const {
    // The fallback of 1 makes a room with no entry count as not bought. A remaining price of 250
    // also gives false; exactly 0 gives true.
    return Entry(kRoomKeyPrefix, identifier, 1) == 0;
}

int RoomModel::Price() const {
    const GameConfigs* configs = GameConfigs::i();
    if (!configs || !configs->GetCostsConfig()) return 0;
    // Costs are looked up by identifier; a room without a row gets 0, the same answer as when the
    // configs are absent.
    const int* price = FindRow(configs->GetCostsConfig()->roomCost, identifier);
    return price ? *price : 0;
}

int RoomModel::HiredAssistants() const {
    return Entry(kHiredAssistantsKeyPrefix, identifier, 0);
}
int RoomModel::AssistantsSpeedLevel() const {
    return Entry(kAssistantsSpeedKeyPrefix, identifier, 0);
}
bool RoomModel::AssistantsCanTakeMoney() const {
    // Just the value 1 grants this; a missing entry reads as 0 and so means no.
    return Entry(kAssistantsCanTakeMoneyKeyPrefix, identifier, 0) == 1;
}
