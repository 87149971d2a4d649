/*
 * Flips the doors between open and closed on a timer, squeezing each door along x to open it. The
 * obstacle goes up as closing begins but comes down only when an opening tween finishes, so
 * navigation stays blocked meanwhile. A new change kills the running tweens first.
 */
#include "hospital/props/elevator_doors_controller.h"

#include "engine/animation/tweens.h"
#include "engine/scene/world.h"

void ElevatorDoorsController::Start() {
    engine::World& world = GetWorld();
    _lastChangeStatusTime = world.GetTime().time;
    // Pushes the first change back, so elevators started together fall out of step: with a delay
    // of 5 it comes 5.5 to 15 seconds after start.
    if (useRandomOffset) _lastChangeStatusTime += world.Rules().Range(kMinRandomOffset, kMaxRandomOffset);
}

void ElevatorDoorsController::Update() {
    const double now = GetWorld().GetTime().time;
    if (now <= _lastChangeStatusTime + changeStatusDelay) return;
    _lastChangeStatusTime = now;
    SetIsOpened(!_isOpened);
}

void ElevatorDoorsController::SetIsOpened(bool opened) {
    _isOpened = opened;
    if (!opened && navMeshObstacle) navMeshObstacle->SetActive(true);
    const engine::Ref<ElevatorDoorsController> self(this);
    for (const auto& door : doors) {
        engine::Object* d = door.Get();
        if (!d) continue;
        engine::tweens::Kill(*d);
        glm::vec3 scale = d->LocalScale();
        scale.x = opened ? kOpenScaleX : 1;
        engine::tweens::LocalScale(*d, scale, animationDuration).OnComplete([self] {
            ElevatorDoorsController* elevator = self.Get();
            if (elevator && elevator->_isOpened && elevator->navMeshObstacle)
                elevator->navMeshObstacle->SetActive(false);
        });
    }
}
