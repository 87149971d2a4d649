#pragma once
// Plays one confetti burst at a place: a purchase, a cure. Hidden for the level's first half second, so that
// the purchases replayed at load show none.

#include <glm/vec3.hpp>

#include "engine/scene/behaviour.h"

namespace engine {
class ParticleSystem;
}

class ConfettiGenerator : public engine::Behaviour {
public:
    static constexpr float kRestoreSeconds = 0.5f;
    /// Bursts play this far above the point asked for.
    static constexpr float kHeightAbovePoint = 2;

    // Set by the scene; on a child object.
    engine::Ref<engine::ParticleSystem> confetti;

    void ActivateOnPosition(glm::vec3 position);

private:
    void Start() override;
    engine::Routine StayHiddenDuringRestore();
};
