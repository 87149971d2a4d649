#pragma once
// The level's camera rig. It follows the doctor with a smoothed lag; the tutorial can queue targets, and the
// rig then flies to each in turn, holds there, and flies back to the doctor, who cannot act meanwhile. The
// camera (the shell's main one unless the rig names its own) copies a point on the rig after every frame.

#include <deque>
#include <glm/vec3.hpp>

#include "engine/scene/behaviour.h"

namespace engine {
class Camera;
}
class PlayerMovement;

class CameraMotion : public engine::Behaviour {
public:
    // Set by the scene.
    /// The pose the camera copies.
    engine::Ref<engine::Object> cameraPoint;
    float smoothDamp = 0.125f;
    float rotationSpeed = 5;
    /// Added to every target position.
    glm::vec3 targetOffset{0};
    /// Hold time at each reached target.
    float waitTimeForStartMoveToNewTarget = 1;
    /// Time limit of one leg.
    float maxScenarioFlyDuration = 3;
    /// Null: the screen manager's main camera.
    engine::Ref<engine::Camera> camera;

    /// Queues a flight to the target, before the return to the doctor.
    void AddScenarioTarget(engine::Object& target);
    engine::Camera* Camera() const;
    /// Stops following the doctor.
    void ResetTarget() { _target.Reset(); }

    void UpdateWithPlayerTarget();
    void UpdateWithScenarioTarget();
    void MoveToTarget(engine::Object& target, float dampingFactor);
    void CheckScenarioTargetDistantion();
    void MoveCameraWithScenarioTarget();
    void RemoveScenarioTarget();

    int ScenarioTargetCount() const { return static_cast<int>(_scenarioTargets.size()); }

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void ResolveCamera();
    void PlaceCamera();
    PlayerMovement* Movement();

    engine::Ref<engine::Object> _target;
    std::deque<engine::Ref<engine::Object>> _scenarioTargets;
    engine::Ref<engine::Object> _removedTarget;
    double _lastTimeChangeTarget = -1e9;
    double _startScenarioFlyTime = 0;
    float _distanceTargetSpeedMultiplier = 1;
    glm::vec3 _velocity{0};
    engine::Ref<PlayerMovement> _playerMovement;
};
