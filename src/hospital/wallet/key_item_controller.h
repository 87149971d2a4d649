#pragma once
// A key lying in the world. The scene wires its pickup events: a collected key flies to the HUD's keys
// counter and counts when it lands; one collected while the game pauses counts at once.

#include "engine/scene/behaviour.h"

class KeyItemController : public engine::Behaviour {
public:
    void OnCollect();
    void InstantCollect();
};
