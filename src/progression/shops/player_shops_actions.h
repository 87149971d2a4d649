#pragma once
// What the upgrades do: each handler takes the level an upgrade had before its purchase and writes the
// shop multiplier of that level from the current level's tuning. Wired to the upgrades' bought events.

#include <vector>

#include "engine/scene/behaviour.h"

class PlayerShopsActions : public engine::Behaviour {
public:
    /// Extra cash piles of every cure.
    void OnExtraMoney(int level);
    void OnMagnetForce(int level);
    void OnPlayerSpeed(int level);
    void OnPickingSpeed(int level);
};

/// Entry `level` of a list of values by level, clamped to the list; `fallback` for an empty list.
float ValueAtLevel(const std::vector<float>& values, int level, float fallback);
