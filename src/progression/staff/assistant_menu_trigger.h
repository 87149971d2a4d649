#pragma once
// A room's staff desk: stepping onto it opens the room's staff screen, stepping off closes it.

#include <string>

#include "engine/scene/behaviour.h"

class AssistantMenuTrigger : public engine::Behaviour {
public:
    /// A call of OpenUI this soon after a level loads opens nothing.
    static constexpr double kOpenDelay = 2;

    // Set by the scene.
    std::string _roomKey;

    /// Opens the staff screen for the room, once the level has been up for a moment.
    void OpenUI();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Open();
};
