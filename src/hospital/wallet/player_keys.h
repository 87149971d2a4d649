#pragma once
// The player's keys: one balance for the whole run, with a change event, alike the money. Rooms and key loot
// give them; teleport zones take them.

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

class PlayerKeys : public engine::Behaviour {
public:
    static engine::Event<>& onUpdateKeys();
    static int Keys();
    static void SetKeys(int keys);
    /// Adds, saturating.
    static void AddKeys(int amount);
    /// False, changing nothing, when the balance is smaller than the amount.
    static bool TrySpendKeys(int amount);
};
