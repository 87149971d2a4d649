#pragma once
// Relays the start and the end of the VIP day to the patients, who walk faster, and to the staff managers,
// who bring VIP-day staff.

#include "engine/scene/behaviour.h"

class VipDayEffectsController : public engine::Behaviour {
public:
    /// Wired to the VIP-day booster's start.
    void OnActivate();
    /// Wired to the VIP-day booster's end.
    void OnDeactivate();
};
