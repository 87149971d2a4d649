#pragma once
// The two hand hints in the game's look: a hand of the icon font on a pivot at its wrist, the tap hint
// with a pale ring that spreads from under its finger, the drag hint with the loop it sweeps round.

#include <glm/vec2.hpp>

namespace engine {
class Object;
}
namespace Kelvane {
class TutorialDragToMove;
class TutorialTapToPlay;
}  // namespace Kelvane

namespace Kelvane::looks {

/// A tap hint whose fingertip touches `at` of the parent's space.
Kelvane::TutorialTapToPlay& TapHint(engine::Object& parent, glm::vec2 at, int depth);
/// A drag hint sweeping a loop of `size` centred on `at`.
Kelvane::TutorialDragToMove& DragHint(engine::Object& parent, glm::vec2 at, glm::vec2 size, int depth);

}  // namespace Kelvane::looks
