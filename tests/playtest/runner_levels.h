#pragma once
// Three short runner levels for the second interface's host: a lane through a meadow with barriers to dodge,
// gems to pick up and a finish arch. They are test support, never part of the game's level list.

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "shell/level/levels_preset.h"

namespace engine {
class World;
}

namespace playtest::runner {

/// Where things stand on a level's lane: x along it from the start line, z across it (negative is to the
/// runner's right).
struct LevelPlan {
    std::string scene;
    float length = 14;
    std::vector<glm::vec2> barriers;
    std::vector<glm::vec2> gems;
};

/// The lane is this wide; the barriers of the middle line stand at z = 0.
inline constexpr float kLaneWidth = 6;
/// A runner who keeps to this side line passes every barrier.
inline constexpr float kClearLine = -2.1f;

const std::vector<LevelPlan>& Plans();

/// Registers the three scenes and returns their list, in play order.
std::shared_ptr<LevelsPreset> RegisterLevels(engine::World& world);

}  // namespace playtest::runner
