/*
 * Rewrites an object's scale, rotation or position on each update: from the clock, by adding a
 * step, or from a stored value.
 */
#include "framework/behaviours/motion_behaviours.h"

#include <cmath>

#include "engine/scene/world.h"

void UIAnimation::Update() {
    const engine::Time& time = engine::World::Current().GetTime();
    const auto t = static_cast<float>(time.time);
    engine::Object& object = GetObject();
    // Computed from absolute time, so errors don't build up. With the default values the scale
    // runs between 0.9 and 1.1, one cycle in about 6.28 seconds.
    if (useScale)
        object.SetLocalScale(defaultScale + scaleAmplitude * std::sin((t + scaleTimeOffset) * scaleSpeed));
    if (useRotation) {
        const float z =
            defaultZRotation + rotationAmplitude * std::sin((t + rotationTimeOffset) * rotationSpeed);
        object.SetEuler({0, 0, z});
    }
    if (useContinousRotation) {
        // Builds on the current rotation: 15 degrees a second over a 0.02 second frame adds 0.3
        // degrees.
        const float step = continousRotationSpeed * static_cast<float>(time.deltaTime);
        object.SetLocalRotation(object.LocalRotation() * engine::EulerToQuat({0, 0, step}));
    }
}

void AutoRotation::Update() {
    engine::Object& object = GetObject();
    object.SetLocalRotation(object.LocalRotation() * engine::EulerToQuat(rotationSpeed));
}

void GlobalPositionLocker::Awake() {
    _startPosition = GetObject().Position();
}

void GlobalPositionLocker::Update() {
    GetObject().SetPosition(useForceStartPosition ? forceStartPosition : _startPosition);
}

void GlobalRotationLocker::Awake() {
    _startRotation = GetObject().Rotation();
}

void GlobalRotationLocker::Update() {
    GetObject().SetRotation(_startRotation);
}
