#pragma once
// A room's staff desk: the buy zone that opens the room's staff screen, priced by the economy.

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

class BuyableTriggerZone;

class AssistantsStand : public engine::Behaviour {
public:
    // Set by the scene.
    std::string roomName;
    engine::Ref<BuyableTriggerZone> buyableZone;

    int BasicCost() const { return _basicCost; }
    /// Wired to the buy zone's bought event.
    void OnUnlock();

private:
    void Start() override;
    void OnDestroy() override;
    void ApplyCost();

    int _basicCost = 0;
};
