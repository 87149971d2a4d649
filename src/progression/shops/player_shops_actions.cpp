/*
 * Looks up the given level in the current level's tuning lists and writes the result into the
 * shared GameParametersHub values. The handlers assign instead of multiplying, so raising levels
 * 0, 1 and 2 in turn ends on entry 2. An empty list leaves its multiplier unchanged, except that
 * cash is still cut to a whole number.
 */
#include "progression/shops/player_shops_actions.h"

#include <algorithm>
#include <vector>

#include "hospital/config/game_level_config.h"
#include "shell/parameters/game_parameters_hub.h"

float ValueAtLevel(const std::vector<float>& values, int level, float fallback) {
    if (values.empty()) return fallback;
    // With three values, level 5 reads index 2 and level -1 reads index 0.
    return values[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(values.size()) - 1))];
}

void PlayerShopsActions::OnExtraMoney(int level) {
    // The cast drops the fraction: 2.7 becomes 2.
    float& multiplier = GameParametersHub::Values().moneyMultiplier;
    // Whole piles only.
    multiplier = static_cast<float>(
        static_cast<int>(ValueAtLevel(LevelConfig().cashMultipliersByLevels, level, multiplier)));
}

void PlayerShopsActions::OnMagnetForce(int level) {
    float& multiplier = GameParametersHub::Values().magnetForceMultiplier;
    multiplier = ValueAtLevel(LevelConfig().magnetForceMultipliersByLevels, level, multiplier);
}

void PlayerShopsActions::OnPlayerSpeed(int level) {
    float& multiplier = GameParametersHub::Values().playerSpeedMultiplier;
    multiplier = ValueAtLevel(LevelConfig().playerSpeedMultipliersByLevels, level, multiplier);
}

void PlayerShopsActions::OnPickingSpeed(int level) {
    float& multiplier = GameParametersHub::Values().pickupSpeedMultiplier;
    multiplier = ValueAtLevel(LevelConfig().pickingItemsSpeedMultipliersByLevels, level, multiplier);
}
