#pragma once
// The reach of a minigame's spot: it tells when a collider of its tag (the doctor) steps inside. The spot's
// sign greets him with it.

#include <string>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

class MinigameTrigger : public engine::Behaviour {
public:
    // Set by the scene.
    engine::Event<> onTriggerEnter;
    std::string triggerTag = "Player";

    void OnTriggerEnter(engine::Collider& other) override;
};
