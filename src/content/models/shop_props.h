#pragma once
// The hall's shop stalls and the rooms' cash machines.

#include "content/models/shapes.h"

namespace content::models {

/// A stall with a counter, a striped awning on two posts and a sign board over it; it faces +Z.
Model ShopStall(Color body, Color awning);
/// A cash machine, an idle station: a rounded cabinet with a screen, a slot and a stack of cash; it faces +Z.
Model CashMachine(Color trim);

/// The stall's sign board: its centre and size, for the icon laid on it.
inline constexpr glm::vec3 kStallSign{0, 2.55f, .28f};
/// The cash machine's top, for the counter over it.
inline constexpr float kCashMachineHeight = 1.55f;

}  // namespace content::models
