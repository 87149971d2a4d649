#pragma once
// The player's keys, kept like the money (see WalletBalance) under "Player_keys". Keys come from opened rooms
// and line drops and pay for the teleports onward.

#include "engine/core/event.h"
#include "hospital/wallet/wallet_balance.h"

class PlayerKeys : public WalletBehaviour {
public:
    static constexpr const char* kSaveKey = "Player_keys";

    // Set by the scene.
    bool checkBalanceBeforeUseKeys = true;
    int startKeys = 0;

    static engine::Event<>& onUpdateKeys();
    static int Keys();
    static void SetKeys(int keys);
    /// Adds, saturating; once the first level has started, plays the money haptic.
    static void AddKeys(int amount);
    static bool TrySpendKeys(int amount);

private:
    WalletBalance& Balance() const override;
    void LoadBalance() override;
};
