/*
 * Answers the level's questions by delegating to its rooms. Gather joins the lists the rooms
 * return and Sum adds up their counts, so each list and its count must ask the rooms for the same
 * kind of thing. Two rooms with 3 and 5 lines give 8 for LinesCount() and 8 pointers from Lines().
 */
#include "hospital/rooms/level_model.h"

using model_lists::Gather;
using model_lists::Own;
using model_lists::Sum;

// Rooms are held by the level itself, so no delegation is needed.
std::vector<const RoomModel*> LevelModel::Rooms() const { return Own(rooms); }

std::vector<const LineModel*> LevelModel::Lines() const {
    return Gather(rooms, [](const RoomModel& c) { return c.Lines(); });
}
int LevelModel::LinesCount() const {
    return Sum(rooms, [](const RoomModel& c) { return c.LinesCount(); });
}

// Bunks belong to lines, so each room gathers in turn over its own lines: two steps down from
// here.
std::vector<const BunkModel*> LevelModel::Bunks() const {
    return Gather(rooms, [](const RoomModel& c) { return c.Bunks(); });
}
int LevelModel::BunksCount() const {
    return Sum(rooms, [](const RoomModel& c) { return c.BunksCount(); });
}

std::vector<const MinigameModel*> LevelModel::Minigames() const {
    return Gather(rooms, [](const RoomModel& c) { return c.Minigames(); });
}
int LevelModel::MinigamesCount() const {
    return Sum(rooms, [](const RoomModel& c) { return c.MinigamesCount(); });
}

std::vector<const IdlePointModel*> LevelModel::IdlePoints() const {
    return Gather(rooms, [](const RoomModel& c) { return c.IdlePoints(); });
}
int LevelModel::IdlePointsCount() const {
    return Sum(rooms, [](const RoomModel& c) { return c.IdlePointsCount(); });
}

// Teleports, like transitions, hang on the room and not on a line, so this walk ends one step
// down.
std::vector<const TeleportModel*> LevelModel::Teleports() const {
    return Gather(rooms, [](const RoomModel& c) { return c.Teleports(); });
}
int LevelModel::TeleportsCount() const {
    return Sum(rooms, [](const RoomModel& c) { return c.TeleportsCount(); });
}

std::vector<const TransitionModel*> LevelModel::Transitions() const {
    return Gather(rooms, [](const RoomModel& c) { return c.Transitions(); });
}
int LevelModel::TransitionsCount() const {
    return Sum(rooms, [](const RoomModel& c) { return c.TransitionsCount(); });
}

std::vector<const VipAssistantStandModel*> LevelModel::VipAssistants() const {
    return Gather(rooms, [](const RoomModel& c) { return c.VipAssistants(); });
}
int LevelModel::VipAssistantsCount() const {
    return Sum(rooms, [](const RoomModel& c) { return c.VipAssistantsCount(); });
}
