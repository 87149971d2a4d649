/*
 * Owns the tree of levels by value and answers each container interface with a pair: a list of
 * const pointers and a count. The pointers own nothing, so callers read through them and leave the
 * objects to this model. The opened rooms come as a separate pair that belongs to no interface
 * here.
 */
#pragma once
// The whole world: its levels, and the one question the running game asks of it, how many rooms are open.

#include <vector>

#include "hospital/rooms/container_models.h"
#include "hospital/rooms/level_model.h"

class GameModel : public ILevelsContainerModel,
                  public IRoomsContainerModel,
                  public ILinesContainerModel,
                  public ITeleportsContainerModel,
                  public ITransitionsContainerModel,
                  public IBunksContainerModel,
                  public IMinigamesContainerModel,
                  public IIdlePointsContainerModel,
                  public IVipAssistantContainerModel {
public:
    // Growing or reassigning this vector can move its elements, which leaves earlier pointers to
    // them dangling, so fill it before handing lists out.
    std::vector<LevelModel> levels;

    std::vector<const LevelModel*> Levels() const override;
    // Reads the size directly, so asking for the count builds no list.
    int LevelsCount() const override { return static_cast<int>(levels.size()); }
    std::vector<const RoomModel*> Rooms() const override;
    int RoomsCount() const override;
    std::vector<const LineModel*> Lines() const override;
    int LinesCount() const override;
    std::vector<const TeleportModel*> Teleports() const override;
    int TeleportsCount() const override;
    std::vector<const TransitionModel*> Transitions() const override;
    int TransitionsCount() const override;
    std::vector<const BunkModel*> Bunks() const override;
    int BunksCount() const override;
    std::vector<const MinigameModel*> Minigames() const override;
    int MinigamesCount() const override;
    std::vector<const IdlePointModel*> IdlePoints() const override;
    int IdlePointsCount() const override;
    std::vector<const VipAssistantStandModel*> VipAssistants() const override;
    int VipAssistantsCount() const override;

    /// 1 (Trauma, open from the start) plus the rooms bought, over every level.
    int OpenedRoomsCount() const;
    std::vector<const RoomModel*> OpenedRooms() const;
};
