#include "hospital/wallet/player_keys.h"

#include "engine/core/run_state.h"
#include "hospital/wallet/wallet_balance.h"

namespace {
struct KeysWallet {
    WalletBalance balance{PlayerKeys::kSaveKey};
};
WalletBalance& Balance() {
    return engine::RunState<KeysWallet>().balance;
}
}  // namespace

engine::Event<>& PlayerKeys::onUpdateKeys() {
    return Balance().OnUpdate();
}

int PlayerKeys::Keys() {
    return Balance().Value();
}

void PlayerKeys::SetKeys(int keys) {
    Balance().Set(keys);
}

void PlayerKeys::AddKeys(int amount) {
    Balance().Add(amount);
    WalletBalance::PlayMoneyHaptic();
}

bool PlayerKeys::TrySpendKeys(int amount) {
    return Balance().TrySpend(amount);
}

void PlayerKeys::Start() {
    startKeys = Balance().Load(startKeys, checkBalanceBeforeUseKeys);
}

void PlayerKeys::Update() {
    Balance().Tick();
}

void PlayerKeys::OnDestroy() {
    Balance().SaveNow();
}

void PlayerKeys::OnApplicationPause(bool) {
    Balance().SaveNow();
}

void PlayerKeys::OnApplicationQuit() {
    Balance().SaveNow();
}
