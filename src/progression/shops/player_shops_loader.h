#pragma once
// Replays the shop purchases when its level wakes, so that the multipliers follow that level's tuning.

#include "engine/scene/behaviour.h"

class PlayerShopsLoader : public engine::Behaviour {
private:
    void Awake() override;
};
