#pragma once
// The runner of a template runner level: the menu's stick drives its rigid body across the ground as the
// camera sees it, the HUD's progress bar follows how much of the way to the finish is behind it, and a
// player's health bar floats over it. The level's obstacles take its health.

#include <glm/vec3.hpp>

#include "engine/physics/rigid_body.h"
#include "engine/scene/behaviour.h"
#include "template/core/screen_links.h"

namespace Kelvane {

class TouchStickController;
class InGameController;
class HealthBarController;

class PlayerMovement : public engine::Behaviour, public IRunnerHealth {
public:
    // Set by the scene.
    /// World units a second at full deflection of the stick.
    float movementSpeed = 2.8f;
    /// Where the health bar floats, from the runner's position.
    glm::vec3 healthBarOffset{0, 0.75f, 0};
    /// The finish.
    engine::Ref<engine::Object> target;

    float Health() const override { return _health; }
    void SetHealth(float aHealth) override { _health = aHealth; }
    /// The bar the runner holds, or -1 before its first frame or without the menu's bars.
    int HealthBarIndex() const { return _healthBarIndex; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    engine::Ref<engine::RigidBody> _body;
    std::shared_ptr<TouchStickController> _controller;
    std::shared_ptr<InGameController> _ingame;
    std::shared_ptr<HealthBarController> _healthBarController;
    float _totalDist = 0;
    int _healthBarIndex = -1;
    float _health = 100;
};

}  // namespace Kelvane
