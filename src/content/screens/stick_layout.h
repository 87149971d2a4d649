#pragma once
// Where the stick rests, shared by the stick and the lobby's hint that points at it.

#include <glm/vec2.hpp>

namespace content::screens::stick {

/// The centre of the resting stick, from the bottom centre of the screen.
constexpr glm::vec2 kRest{0, 330};
constexpr float kRing = 300;
constexpr float kKnob = 130;
/// The stick takes touches in this share of the screen, from the bottom.
constexpr float kAreaHeight = 0.55f;

}  // namespace content::screens::stick
