#pragma once
// Objects that appear with a springy scale-up, one at a time or all of a room's at once.

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

class ObjectEnablerWithBounceEffect : public engine::Behaviour {
public:
    // Set by the scene.
    glm::vec3 defaultScale{1, 1, 1};

    /// From scale 0, activates the object and grows it to the target scale.
    void EnableWithEffect(glm::vec3 targetScale, float duration);
    void EnableWithEffect(float duration) { EnableWithEffect(defaultScale, duration); }
};

class BounceEnablersManager : public engine::Behaviour {
public:
    static constexpr float kEnableSeconds = 1;

    // Set by the scene.
    std::vector<engine::Ref<ObjectEnablerWithBounceEffect>> controllers;

    /// Activates its own object, then every listed enabler in order.
    void EnableAllControllers();
};
