#pragma once
// The shop entry in the hall: it opens the upgrade or the skin shop, and can shut while the roller skates
// run (they start after their advert has paid, so a skipped advert never leaves it shut).

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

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
};
