#pragma once
// On a trigger of the doctor, beside the doors he walks through; the doors swing by physics alone, so walking
// into them asks nothing of it.

#include "engine/scene/behaviour.h"

class PlayerDoorsAwaker : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider&) override {}
};
