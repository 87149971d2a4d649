#include "progression/widgets/physics_button.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace {
constexpr float kReach = 200;
}  // namespace

bool PhysicsButton::Hits(glm::vec2 screen) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    const engine::Ray ray = camera->ScreenPointToRay(screen);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray.origin, ray.direction, kReach, hit) || !hit.collider) return false;
    for (const engine::Object* at = &hit.collider->GetObject(); at; at = at->Parent())
        if (at == &GetObject()) return true;
    return false;
}

void PhysicsButton::Update() {
    const engine::Input& input = GetWorld().GetInput();
    if (_pressed) {
        const engine::Pointer* pointer = input.Find(_pointer);
        if (!pointer || pointer->phase == engine::PointerPhase::Ended) {
            _pressed = false;
            _pointer = -1;
            onPointerUp.Raise();
        }
        return;
    }
    for (const engine::Pointer& pointer : input.Pointers())
        if (pointer.phase == engine::PointerPhase::Began && Hits(pointer.position)) {
            _pressed = true;
            _pointer = pointer.id;
            onPointerDown.Raise();
            return;
        }
}

void PhysicsButton::OnDisable() {
    if (!_pressed) return;
    _pressed = false;
    _pointer = -1;
    onPointerUp.Raise();
}
