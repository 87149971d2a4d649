#pragma once
// Behaviours that keep an object moving, or hold it still, every frame.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/behaviour.h"

/// A pulse of scale, a swing about Z, and a steady turn about Z, each switched on its own.
class UIAnimation : public engine::Behaviour {
public:
    // Set by the scene.
    bool useScale = false;
    float defaultScale = 1;
    float scaleAmplitude = 0.1f;
    float scaleSpeed = 1;
    float scaleTimeOffset = 0;
    bool useRotation = false;
    float defaultZRotation = 0;
    float rotationAmplitude = 20;
    float rotationSpeed = 1;
    float rotationTimeOffset = 0;
    bool useContinousRotation = false;
    float continousRotationSpeed = 15;

private:
    void Update() override;
};

/// Turns by a fixed step of Euler degrees every frame, so a faster frame rate turns it faster.
class AutoRotation : public engine::Behaviour {
public:
    // Set by the scene.
    glm::vec3 rotationSpeed{0};

private:
    void Update() override;
};

/// Holds the world position it woke at (or the one forced) whatever its parent does.
class GlobalPositionLocker : public engine::Behaviour {
public:
    // Set by the scene.
    bool useForceStartPosition = false;
    glm::vec3 forceStartPosition{0};

private:
    void Awake() override;
    void Update() override;
    glm::vec3 _startPosition{0};
};

/// Holds the world rotation it woke with.
class GlobalRotationLocker : public engine::Behaviour {
private:
    void Awake() override;
    void Update() override;
    glm::quat _startRotation{1, 0, 0, 0};
};
