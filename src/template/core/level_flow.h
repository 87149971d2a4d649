#pragma once
// Every level load of the template interface happens behind the transition screen: once the screen is in,
// the load starts, and when the level has loaded the screen goes and the lobby comes back.

#include <functional>

#include "shell/save/save_box.h"

class LevelManager;

namespace Kelvane {

/// Shows the transition screen after the delay and, when it is in, runs the load on the level manager.
void LoadBehindTransition(LevelManager& levels, float aDelay, std::function<void(LevelManager&)> load);

/// Loads the level at the index, or a random one from the last level of the list on; a clamped index is
/// written to the profile.
void LoadLevelOrRandom(LevelManager& levels, SaveBox& box);

}  // namespace Kelvane
