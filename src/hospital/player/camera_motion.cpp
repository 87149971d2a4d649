/*
 * Smooths the rig toward one target a frame, then copies cameraPoint's pose to the camera. While
 * scenario targets are queued, LateUpdate first checks whether the current leg is over and then
 * moves along the queue; otherwise it follows the object tagged Player that Awake found. The queue
 * ends with that same object, so the flight back is an ordinary leg, and its end gives the doctor
 * movement back. Following and flying share one velocity, which carries the speed over from one to
 * the other.
 */
#include "hospital/player/camera_motion.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "hospital/player/player_movement.h"
#include "shell/level/level_link_hub.h"
#include "ui/screens/tkgui.h"

namespace {
/// A leg ends when the rig comes this near its target.
constexpr float kArrivalDistance = 0.01f;
/// A leg's smoothing time grows by smoothDamp for every this many units of its start distance.
constexpr float kDistancePerSmoothDamp = 5;
constexpr float kLegDampingScale = 2.5f;

/// Critically damped smoothing toward target, keeping velocity between calls; no speed limit.
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float dt) {
    // A leg that starts right on its target has a damping factor of 0; the floor keeps the
    // division below finite.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec3 change = current - target;
    const glm::vec3 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    glm::vec3 result = target + (change + temp) * exp;
    // Never overshoot.
    if (glm::dot(target - current, result - target) > 0) {
        result = target;
        // The result already equals the target here, so the velocity becomes zero and the next
        // step starts from rest.
        velocity = (result - target) / std::max(dt, 1e-6f);
    }
    return result;
}

// The first match in scene and tree order wins; null when no loaded scene has the tag.
engine::Object* FindTagged(engine::World& world, std::string_view tag) {
    engine::Object* found = nullptr;
    for (const auto& scene : world.Scenes().Loaded())
        for (int i = 0; i < scene->RootCount() && !found; ++i)
            scene->Root(i)->ForEachInTree([&](engine::Object& o) {
                if (!found && o.CompareTag(tag)) found = &o;
            });
    return found;
}
}  // namespace

engine::Camera* CameraMotion::Camera() const {
    return camera.Get();
}

PlayerMovement* CameraMotion::Movement() {
    if (!_playerMovement)
        if (LevelLinkHub* hub = LevelLinkHub::i()) _playerMovement = hub->GetModule<PlayerMovement>();
    return _playerMovement.Get();
}

// Tried in Awake and again in Start, in case the screen manager or its camera is not there yet the
// first time. A camera already set is kept.
void CameraMotion::ResolveCamera() {
    if (camera) return;
    if (auto* screens = Torvik::UI::TKGUI::i(); screens && screens->mainCamera)
        camera = screens->mainCamera->GetComponent<engine::Camera>();
}

void CameraMotion::PlaceCamera() {
    engine::Camera* c = camera.Get();
    engine::Object* point = cameraPoint.Get();
    if (!c || !point) return;
    c->GetObject().SetPosition(point->Position());
    c->GetObject().SetRotation(point->Rotation());
}

void CameraMotion::Awake() {
    _target = FindTagged(GetWorld(), "Player");
    ResolveCamera();
    PlaceCamera();
}

void CameraMotion::Start() {
    ResolveCamera();
    PlaceCamera();
}

void CameraMotion::LateUpdate() {
    if (!_scenarioTargets.empty()) {
        // The check may remove the last target, so the move after it has to cope with an empty
        // queue.
        CheckScenarioTargetDistantion();
        MoveCameraWithScenarioTarget();
    } else {
        UpdateWithPlayerTarget();
    }
    PlaceCamera();
}

void CameraMotion::UpdateWithPlayerTarget() {
    if (engine::Object* target = _target.Get()) MoveToTarget(*target, 1);
}

void CameraMotion::UpdateWithScenarioTarget() {
    if (_scenarioTargets.empty()) return;
    CheckScenarioTargetDistantion();
    MoveCameraWithScenarioTarget();
}

void CameraMotion::MoveToTarget(engine::Object& target, float dampingFactor) {
    engine::Object& rig = GetObject();
    const auto dt = static_cast<float>(GetWorld().GetTime().deltaTime);
    rig.SetPosition(SmoothDamp(rig.Position(), target.Position() + targetOffset, _velocity,
                               smoothDamp * dampingFactor, dt));
    // The share of the turn made in this frame: speed 5 and a step of 0.02 give 0.1. The clamp
    // stops a long frame from turning past the target.
    rig.SetRotation(glm::slerp(rig.Rotation(), target.Rotation(), std::clamp(rotationSpeed * dt, 0.f, 1.f)));
}

// The doctor's own target stays last: adding A and then B gives A, B, doctor. Only the first call
// starts the leg's clock and measures its distance, as later targets wait their turn.
void CameraMotion::AddScenarioTarget(engine::Object& target) {
    if (!_scenarioTargets.empty()) {
        _scenarioTargets.insert(_scenarioTargets.end() - 1, engine::Ref<engine::Object>(target));
    } else {
        _scenarioTargets.emplace_back(target);
        _scenarioTargets.push_back(_target);
        _startScenarioFlyTime = GetWorld().GetTime().time;
        _distanceTargetSpeedMultiplier =
            glm::distance(GetObject().Position(), target.Position()) / kDistancePerSmoothDamp;
    }
    if (PlayerMovement* movement = Movement()) movement->SetEnabled(false);
}

// Ends the current leg on arrival or on timeout and sets up the next one. A target that no longer
// exists counts as reached, so it cannot hold up the queue.
void CameraMotion::CheckScenarioTargetDistantion() {
    if (_scenarioTargets.empty()) return;
    const double now = GetWorld().GetTime().time;
    engine::Object* first = _scenarioTargets.front().Get();
    const bool arrived =
        !first || glm::distance(GetObject().Position(), first->Position() + targetOffset) < kArrivalDistance;
    if (!arrived && now <= _startScenarioFlyTime + maxScenarioFlyDuration) return;

    // The next leg's time limit counts from the end of the hold: a target reached at 10 s, with a
    // hold of 1 and a limit of 3, lets the next leg run until 14 s.
    _startScenarioFlyTime = now + waitTimeForStartMoveToNewTarget;
    // Tested before the removal, so more than one entry means another leg follows and a hold
    // begins. A single entry is the flight back, which ends without a hold and frees the doctor.
    if (_scenarioTargets.size() > 1) {
        _lastTimeChangeTarget = now;
    } else if (PlayerMovement* movement = Movement()) {
        movement->SetEnabled(true);
    }
    RemoveScenarioTarget();
    if (!_scenarioTargets.empty())
        if (engine::Object* next = _scenarioTargets.front().Get())
            _distanceTargetSpeedMultiplier =
                glm::distance(GetObject().Position(), next->Position()) / kDistancePerSmoothDamp;
}

void CameraMotion::RemoveScenarioTarget() {
    if (_scenarioTargets.empty()) return;
    // Remembered because the rig keeps settling on this target during the hold.
    _removedTarget = _scenarioTargets.front();
    _scenarioTargets.pop_front();
}

void CameraMotion::MoveCameraWithScenarioTarget() {
    // A leg that starts 20 units away has a multiplier of 4 and a factor of 10, so a smoothDamp of
    // 0.125 becomes a smoothing time of 1.25 s.
    const float factor = _distanceTargetSpeedMultiplier * kLegDampingScale;
    const double now = GetWorld().GetTime().time;
    if (now < _lastTimeChangeTarget + waitTimeForStartMoveToNewTarget && _removedTarget) {
        MoveToTarget(*_removedTarget, factor);
        return;
    }
    // The last leg has just ended and emptied the queue: the rig follows the doctor again.
    if (_scenarioTargets.empty()) {
        UpdateWithPlayerTarget();
        return;
    }
    if (engine::Object* next = _scenarioTargets.front().Get()) MoveToTarget(*next, factor);
}
