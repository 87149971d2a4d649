#include "template/runner/player_movement.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "template/core/menu.h"
#include "template/health_bars/health_bar_controller.h"
#include "template/in_game/in_game_controller.h"
#include "template/touch_stick/touch_stick_controller.h"

namespace Kelvane {

namespace {
constexpr float kFullHealth = 100;
}  // namespace

void PlayerMovement::Awake() {
    _body = GetComponent<engine::RigidBody>();
}

void PlayerMovement::Start() {
    // Without the menu the runner stands where it is, with no bar and no progress to feed.
    _controller = FindController<TouchStickController>();
    _ingame = FindController<InGameController>();
    _healthBarController = FindController<HealthBarController>();
    if (target) _totalDist = glm::distance(GetObject().Position(), target->Position());
    if (_healthBarController) _healthBarIndex = _healthBarController->RequestBar(HealthBarKind::Player);
}

void PlayerMovement::Update() {
    const glm::vec3 position = GetObject().Position();
    if (_healthBarController)
        _healthBarController->UpdateBarWorld(_healthBarIndex, _health / kFullHealth,
                                             position + healthBarOffset);

    const glm::vec2 d = _controller ? _controller->Direction() : glm::vec2(0);
    const engine::Camera* camera = engine::Camera::Main();
    const glm::vec3 v =
        camera ? camera->GetObject().Rotation() * glm::vec3(d.x, 0, d.y) : glm::vec3(d.x, 0, d.y);
    // The turned vector's vertical part is dropped, not made up for: a pitched camera slows the runner.
    if (_body) _body->SetVelocity({v.x * movementSpeed, 0, v.z * movementSpeed});

    if (_ingame && target && _totalDist > 0)
        _ingame->SetProgress(
            std::clamp(1 - glm::distance(position, target->Position()) / _totalDist, 0.f, 1.f));
}

void PlayerMovement::OnDestroy() {
    if (_healthBarController) _healthBarController->ReleaseBar(_healthBarIndex);
}

}  // namespace Kelvane
