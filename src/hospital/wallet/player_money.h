#pragma once
// The player's money: one balance for the whole run, with a change event and a saved entry "Player_money".
// Everything that pays the player adds to it; everything that sells spends from it. The behaviour in the
// first scene loads the balance when it starts and keeps the disk up to date.

#include "engine/core/event.h"
#include "hospital/wallet/wallet_balance.h"

class PlayerMoney : public WalletBehaviour {
public:
    static constexpr const char* kSaveKey = "Player_money";

    // Set by the scene.
    /// Spending more than the balance is refused; off, the balance may go below 0.
    bool checkBalanceBeforeUseMoney = true;
    /// The balance of a new player.
    int startMoney = 0;

    static engine::Event<>& onUpdateMoney();
    static int Money();
    /// Every change goes through here.
    static void SetMoney(int money);
    /// Adds, saturating; once the first level has started, plays the money haptic.
    static void AddMoney(int amount);
    /// False, changing nothing, when the check is on and the balance is smaller than the amount.
    static bool TrySpendMoney(int amount);

private:
    WalletBalance& Balance() const override;
    void LoadBalance() override;
};
