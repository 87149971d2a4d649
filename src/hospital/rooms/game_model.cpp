/*
 * Answers questions about the whole world by putting them to each level and merging the answers.
 * Lists are joined in level order and counts are added up, so a count needs no list built here.
 * Opened rooms are different: they are filtered from the full room list by whether each is bought.
 */
#include "hospital/rooms/game_model.h"

using model_lists::Gather;
using model_lists::Own;
using model_lists::Sum;

// The pointers lead into the levels vector itself, so they hold only until it is reallocated or
// destroyed.
std::vector<const LevelModel*> GameModel::Levels() const { return Own(levels); }

std::vector<const RoomModel*> GameModel::Rooms() const {
    return Gather(levels, [](const LevelModel& c) { return c.Rooms(); });
}
// Levels of 4 and 6 rooms give 10; no levels give 0.
int GameModel::RoomsCount() const {
    return Sum(levels, [](const LevelModel& c) { return c.RoomsCount(); });
}

std::vector<const LineModel*> GameModel::Lines() const {
    return Gather(levels, [](const LevelModel& c) { return c.Lines(); });
}
int GameModel::LinesCount() const {
    return Sum(levels, [](const LevelModel& c) { return c.LinesCount(); });
}

std::vector<const BunkModel*> GameModel::Bunks() const {
    return Gather(levels, [](const LevelModel& c) { return c.Bunks(); });
}
int GameModel::BunksCount() const {
    return Sum(levels, [](const LevelModel& c) { return c.BunksCount(); });
}

std::vector<const MinigameModel*> GameModel::Minigames() const {
    return Gather(levels, [](const LevelModel& c) { return c.Minigames(); });
}
int GameModel::MinigamesCount() const {
    return Sum(levels, [](const LevelModel& c) { return c.MinigamesCount(); });
}

std::vector<const IdlePointModel*> GameModel::IdlePoints() const {
    return Gather(levels, [](const LevelModel& c) { return c.IdlePoints(); });
}
int GameModel::IdlePointsCount() const {
    return Sum(levels, [](const LevelModel& c) { return c.IdlePointsCount(); });
}

std::vector<const TeleportModel*> GameModel::Teleports() const {
    return Gather(levels, [](const LevelModel& c) { return c.Teleports(); });
}
int GameModel::TeleportsCount() const {
    return Sum(levels, [](const LevelModel& c) { return c.TeleportsCount(); });
}

std::vector<const TransitionModel*> GameModel::Transitions() const {
    return Gather(levels, [](const LevelModel& c) { return c.Transitions(); });
}
int GameModel::TransitionsCount() const {
    return Sum(levels, [](const LevelModel& c) { return c.TransitionsCount(); });
}

std::vector<const VipAssistantStandModel*> GameModel::VipAssistants() const {
    return Gather(levels, [](const LevelModel& c) { return c.VipAssistants(); });
}
int GameModel::VipAssistantsCount() const {
    return Sum(levels, [](const LevelModel& c) { return c.VipAssistantsCount(); });
}

// One more than the number of bought rooms: none bought gives 1, three bought give 4.
int GameModel::OpenedRoomsCount() const {
    return 1 + static_cast<int>(OpenedRooms().size());
}

// The bought state is read on each call, so a purchase shows in the next list; the order stays
// that of Rooms().
std::vector<const RoomModel*> GameModel::OpenedRooms() const {
    std::vector<const RoomModel*> opened;
    for (const RoomModel* room : Rooms())
        if (room->IsBought()) opened.push_back(room);
    return opened;
}
