#pragma once
// The small widgets of the template HUD and debriefing, in the game's look, for the views that carry them.

#include <glm/vec2.hpp>

namespace engine {
class Object;
}
namespace Kelvane {
class CashBar;
class ButtonsBar;
class DropButton;
class CrossChair;
class RollerEnlarger;
}  // namespace Kelvane

namespace Kelvane::looks {

/// A dark pill with a coin and the count.
Kelvane::CashBar& CashCounter(engine::Object& parent, glm::vec2 at, int depth);
/// A round restart button on its own bar.
Kelvane::ButtonsBar& RestartBar(engine::Object& parent, glm::vec2 at, int depth);
/// A round button with an open hand.
Kelvane::DropButton& DropHandsButton(engine::Object& parent, glm::vec2 at, int depth);
/// Four white ticks about a point, thrown out at a shot.
Kelvane::CrossChair& Crosshair(engine::Object& parent, glm::vec2 at, int depth);
/// An arc of coloured zones, each with its multiplier, and the needle that swings over them.
Kelvane::RollerEnlarger& MultiplierNeedle(engine::Object& parent, glm::vec2 at, int depth);

}  // namespace Kelvane::looks
