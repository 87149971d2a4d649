/*
 * Follows one finger at a time. Update looks for a new touch whose ray hits the object, keeps its
 * id in _pointer, and from then on watches only that finger until it ends; -1 means that none is
 * held.
 */
#include "progression/widgets/physics_button.h"

#include "engine/canvas/event_system.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace {
constexpr float kReach = 200;
}  // namespace

void PhysicsButton::SetIsPressed(bool pressed) {
    // Leaves _pointer alone, so a finger still down stays tracked and onPointerUp is still raised
    // when it lifts.
    _pressed = pressed;
}

bool PhysicsButton::Hits(glm::vec2 screen) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    const engine::Ray ray = camera->ScreenPointToRay(screen);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray.origin, ray.direction, kReach, hit) || !hit.collider) return false;
    const engine::Object& struck = hit.collider->GetObject();
    // Colliders on child objects count as the button's own.
    return &struck == &GetObject() || struck.IsChildOf(&GetObject());
}

void PhysicsButton::Update() {
    const engine::Input& input = GetWorld().GetInput();
    if (_pointer >= 0) {
        const engine::Pointer* held = input.Find(_pointer);
        // A finger missing from the input counts as lifted, so the press cannot stay stuck.
        if (!held || held->phase == engine::PointerPhase::Ended) {
            _pointer = -1;
            _pressed = false;
            onPointerUp.Raise();
        }
        return;
    }
    for (const engine::Pointer& pointer : input.Pointers()) {
        // Only a touch that begins on the object presses it; sliding onto it does not.
        if (pointer.phase != engine::PointerPhase::Began) continue;
        if (engine::EventSystem::Get().IsPointerOverUI(pointer.id)) continue;
        if (!Hits(pointer.position)) continue;
        _pointer = pointer.id;
        _pressed = true;
        onPointerDown.Raise();
        return;
    }
}

// Drops the press without raising onPointerUp.
void PhysicsButton::OnDisable() {
    _pointer = -1;
    _pressed = false;
}
