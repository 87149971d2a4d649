#pragma once
// The level's list of room hubs; it wires every room's purchase chain when the level wakes.

#include <vector>

#include "engine/scene/behaviour.h"

class RoomLinkHub;

class HouseLinkHub : public engine::Behaviour {
public:
    // Set by the scene.
    std::vector<engine::Ref<RoomLinkHub>> sectors;

private:
    void Awake() override;
};
