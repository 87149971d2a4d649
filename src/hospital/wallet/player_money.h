#pragma once
// The player's money: one balance for the whole run, with a change event. Everything that pays the player
// adds to it; everything that sells spends from it.

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

class PlayerMoney : public engine::Behaviour {
public:
    // Set by the scene.
    /// The balance of a new player.
    int startMoney = 0;

    static engine::Event<>& onUpdateMoney();
    static int Money();
    static void SetMoney(int money);
    /// Adds, saturating.
    static void AddMoney(int amount);
    /// False, changing nothing, when the balance is smaller than the amount.
    static bool TrySpendMoney(int amount);
};
