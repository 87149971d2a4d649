/*
 * Forwards every keys operation to one WalletBalance held in the run's state, so the static calls
 * and the scene behaviour share the same balance.
 */
#include "hospital/wallet/player_keys.h"

#include "engine/core/run_state.h"
#include "hospital/wallet/wallet_balance.h"

namespace {
struct KeysWallet {
    WalletBalance balance{PlayerKeys::kSaveKey};
};
WalletBalance& KeysBalance() {
    return engine::RunState<KeysWallet>().balance;
}
}  // namespace

engine::Event<>& PlayerKeys::onUpdateKeys() {
    return KeysBalance().OnUpdate();
}

int PlayerKeys::Keys() {
    return KeysBalance().Value();
}

void PlayerKeys::SetKeys(int keys) {
    KeysBalance().Set(keys);
}

void PlayerKeys::AddKeys(int amount) {
    KeysBalance().Add(amount);
    WalletBalance::PlayMoneyHaptic();
}

bool PlayerKeys::TrySpendKeys(int amount) {
    return KeysBalance().TrySpend(amount);
}

WalletBalance& PlayerKeys::Balance() const {
    return KeysBalance();
}

void PlayerKeys::LoadBalance() {
    // The loaded balance replaces startKeys: with 5 set, 12 saved and 3 earned before the load,
    // the field ends at 15.
    startKeys = KeysBalance().Load(startKeys, checkBalanceBeforeUseKeys);
}
