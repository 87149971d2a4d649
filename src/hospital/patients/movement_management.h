#pragma once
// Named groups of waypoints of a level (a room's spawn point, waiting point, seats, exit, the staff's
// stands), handed out first-free or at random. With the busy system on a point can be reserved, so that two
// patients never sit on one seat; the taker releases it when it leaves.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}

struct MovementPointData {
    std::string key;
    std::vector<engine::Ref<engine::Object>> points;
};

class IMovementManagement {
public:
    virtual ~IMovementManagement() = default;
    /// A point of the group, or null; reserved when asked and the busy system is on.
    virtual engine::Ref<engine::Object> GetPoint(const std::string& groupName, bool reserve) = 0;
    virtual engine::Ref<engine::Object> GetRandomPoint(const std::string& groupName, bool reserve) = 0;
    virtual engine::Ref<engine::Object> GetFirstPoint(const std::string& groupName, bool reserve) = 0;
};

/// A level module.
class MovementManagement : public engine::Behaviour, public IMovementManagement {
public:
    // Set by the scene.
    bool useRandomForGetPoints = false;
    bool useBusySystem = false;
    std::vector<MovementPointData> movementPoints;

    engine::Ref<engine::Object> GetPoint(const std::string& groupName, bool reserve) override;
    engine::Ref<engine::Object> GetRandomPoint(const std::string& groupName, bool reserve) override;
    engine::Ref<engine::Object> GetFirstPoint(const std::string& groupName, bool reserve) override;

    /// Reserves the point once more, even when it is reserved already.
    void BlockPoint(engine::Ref<engine::Object> point);
    /// Releases one reservation of the point, if it has any.
    void UnblockPoint(engine::Ref<engine::Object> point);
    /// Every reservation held, a point once for each.
    const std::vector<engine::Ref<engine::Object>>& ReservedPoints() const { return _usedPoints; }

private:
    const MovementPointData* FindGroup(const std::string& groupName) const;
    bool IsBlocked(const engine::Ref<engine::Object>& point) const;

    std::vector<engine::Ref<engine::Object>> _usedPoints;
};
