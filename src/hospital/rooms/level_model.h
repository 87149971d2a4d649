/*
 * Sits between the world model and the rooms: it stores its rooms by value and derives everything
 * else from them on request. Nothing is cached, so a change in the rooms shows in the next call.
 * Each list is a new vector of const pointers that own nothing.
 */
#pragma once
// A level scene and its rooms; every other list and count gathers over the rooms in order.

#include <string>
#include <vector>

#include "hospital/rooms/container_models.h"
#include "hospital/rooms/room_model.h"

class LevelModel : public IRoomsContainerModel,
                   public ILinesContainerModel,
                   public IBunksContainerModel,
                   public IMinigamesContainerModel,
                   public IIdlePointsContainerModel,
                   public ITeleportsContainerModel,
                   public ITransitionsContainerModel,
                   public IVipAssistantContainerModel {
public:
    std::string identifier;
    int sceneIndex = 0;
    // The order here is the order of all gathered lists. Adding or removing rooms can invalidate
    // pointers from earlier calls, including those to lines and bunks inside a room.
    std::vector<RoomModel> rooms;

    std::vector<const RoomModel*> Rooms() const override;
    int RoomsCount() const override { return static_cast<int>(rooms.size()); }
    std::vector<const LineModel*> Lines() const override;
    int LinesCount() const override;
    std::vector<const BunkModel*> Bunks() const override;
    int BunksCount() const override;
    std::vector<const MinigameModel*> Minigames() const override;
    int MinigamesCount() const override;
    std::vector<const IdlePointModel*> IdlePoints() const override;
    int IdlePointsCount() const override;
    std::vector<const TeleportModel*> Teleports() const override;
    int TeleportsCount() const override;
    std::vector<const TransitionModel*> Transitions() const override;
    int TransitionsCount() const override;
    std::vector<const VipAssistantStandModel*> VipAssistants() const override;
    int VipAssistantsCount() const override;
};
