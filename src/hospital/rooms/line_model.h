/*
 * Stores the records of a line by value and offers them through the same container interfaces as
 * the room and the level above it. Counts come straight from the vectors, and lists are built on
 * each call.
 */
#pragma once
// One line of bunks of a room, with what stands beside it.

#include <vector>

#include "hospital/rooms/container_models.h"
#include "hospital/rooms/model_records.h"

class LineModel : public IBunksContainerModel,
                  public IMinigamesContainerModel,
                  public IIdlePointsContainerModel,
                  public IVipAssistantContainerModel {
public:
    int id = 0;
    // Lists point at these records without owning them, so they are valid no longer than the line
    // and its unchanged vectors.
    std::vector<BunkModel> bunks;
    std::vector<MinigameModel> minigames;
    std::vector<IdlePointModel> idlePoints;
    std::vector<VipAssistantStandModel> vipAssistants;

    std::vector<const BunkModel*> Bunks() const override;
    int BunksCount() const override { return static_cast<int>(bunks.size()); }
    std::vector<const MinigameModel*> Minigames() const override;
    int MinigamesCount() const override { return static_cast<int>(minigames.size()); }
    std::vector<const IdlePointModel*> IdlePoints() const override;
    int IdlePointsCount() const override { return static_cast<int>(idlePoints.size()); }
    std::vector<const VipAssistantStandModel*> VipAssistants() const override;
    int VipAssistantsCount() const override { return static_cast<int>(vipAssistants.size()); }
};
