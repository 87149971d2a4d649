#include "hospital/props/doors_controller.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/rigid_body.h"

void DoorsController::Awake() {
    _navMeshObstacle = GetComponent<engine::NavObstacle>();
    _actualLockState = startLockStatus;
    Apply();
}

void DoorsController::SetActualLockState(bool locked) {
    _actualLockState = locked;
    Apply();
}

void DoorsController::Apply() {
    // A locked door is held as a static body, which nothing pushes; unlocked, it swings on its hinge.
    for (const auto& body : rigidbodies)
        if (engine::RigidBody* b = body.Get()) b->SetKinematic(_actualLockState);
    if (engine::NavObstacle* obstacle = _navMeshObstacle.Get()) obstacle->SetEnabled(_actualLockState);
}
