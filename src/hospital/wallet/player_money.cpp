#include "hospital/wallet/player_money.h"

#include "engine/core/run_state.h"
#include "hospital/wallet/wallet_balance.h"

namespace {
struct MoneyWallet {
    WalletBalance balance{PlayerMoney::kSaveKey};
};
WalletBalance& Balance() {
    return engine::RunState<MoneyWallet>().balance;
}
}  // namespace

engine::Event<>& PlayerMoney::onUpdateMoney() {
    return Balance().OnUpdate();
}

int PlayerMoney::Money() {
    return Balance().Value();
}

void PlayerMoney::SetMoney(int money) {
    Balance().Set(money);
}

void PlayerMoney::AddMoney(int amount) {
    Balance().Add(amount);
    WalletBalance::PlayMoneyHaptic();
}

bool PlayerMoney::TrySpendMoney(int amount) {
    return Balance().TrySpend(amount);
}

void PlayerMoney::Start() {
    startMoney = Balance().Load(startMoney, checkBalanceBeforeUseMoney);
}

void PlayerMoney::Update() {
    Balance().Tick();
}

void PlayerMoney::OnDestroy() {
    Balance().SaveNow();
}

void PlayerMoney::OnApplicationPause(bool) {
    Balance().SaveNow();
}

void PlayerMoney::OnApplicationQuit() {
    Balance().SaveNow();
}
