#pragma once
// A room's door set: held shut and blocking navigation while the room is locked; once it is bought the doors
// swing on their hinges and agents pass.

#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {
class NavObstacle;
class RigidBody;
}  // namespace engine

class DoorsController : public engine::Behaviour {
public:
    // Set by the scene.
    bool startLockStatus = true;
    std::vector<engine::Ref<engine::RigidBody>> rigidbodies;

    bool ActualLockState() const { return _actualLockState; }
    void SetActualLockState(bool locked);

private:
    void Awake() override;
    void Apply();

    bool _actualLockState = true;
    engine::Ref<engine::NavObstacle> _navMeshObstacle;
};
