#pragma once
// Small fixes that designers put on objects.

#include <vector>

#include "engine/scene/behaviour.h"

/// Keeps its object active: when it is disabled, it activates the object again.
class GameObjEnabler : public engine::Behaviour {
private:
    void OnDisable() override;
};

/// Gives a model's skeleton one scale, for models imported at another.
class BonesFixer : public engine::Behaviour {
public:
    // Set by the scene.
    float scale = 1;

    /// Scales the first direct child whose name holds "rig" or "armature" (in any case) and everything below
    /// it; without such a child nothing changes.
    void FixBones();
};

namespace engine {
class RigidBody;
namespace widgets {
class Tweener;
}
}  // namespace engine

/// Keeps the rigid body on its object awake every frame, so that it never sleeps.
class RigidbodyAwaker : public engine::Behaviour {
public:
    engine::Ref<engine::RigidBody> rb;

private:
    void Awake() override;
    void Update() override;
};

/// Plays its tweens again from the start each time its object is switched on: those with the id "0".
class ReenableTweensOnGOEnable : public engine::Behaviour {
public:
    // Set by the scene.
    std::vector<engine::Ref<engine::widgets::Tweener>> tweens;

private:
    void OnEnable() override;
};
