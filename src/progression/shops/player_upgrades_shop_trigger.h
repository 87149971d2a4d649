#pragma once
// The shop entry in the hall: it opens the upgrade or the skin shop, and can shut while the roller skates
// run. It shuts when the level's skates start, not at the press of their button, so that a skipped advert
// never leaves it shut, and opens again when they end.

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

class InGameBonus;

class PlayerUpgradesShopTrigger : public engine::Behaviour {
public:
    // Set by the scene.
    bool disableOnRollers = false;
    engine::Event<> onEnabled;
    engine::Event<> onDisabled;

    void OpenUpgradesShopMenu();
    void OpenSkinShopMenu();
    void Enable() { onEnabled.Raise(); }
    void Disable() { onDisabled.Raise(); }

private:
    void Start() override;
    void OnDestroy() override;
    /// The level's roller skates, or null in a level without them.
    static InGameBonus* Skates();
};
