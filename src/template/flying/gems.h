#pragma once
// A runner level's gems: they bob and swing where they stand, and one that is run into shows a coin label
// over the runner and goes.

#include "engine/scene/behaviour.h"

namespace Kelvane {

/// Bobs its object up and down and swings it about the vertical, each on its own cosine.
class GemRotator : public engine::Behaviour {
public:
    struct AnimItem {
        float speed = 0;
        /// How far the cosine swings either way.
        float size = 0;
        float offset = 1;
    };
    // Set by the scene.
    AnimItem levitation;
    AnimItem rotation;

private:
    void Awake() override;
    void Update() override;

    float _time = 0;
};

/// On the gem's trigger: whatever enters it collects the gem. Without the menu there is no label to show,
/// and the gem still goes.
class GemTrigger : public engine::Behaviour {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Kelvane
