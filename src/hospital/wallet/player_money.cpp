/*
 * A thin front over one run-wide WalletBalance: the static calls and the behaviour's own load,
 * tick and save reach the same object.
 */
#include "hospital/wallet/player_money.h"

#include "engine/core/run_state.h"
#include "hospital/wallet/wallet_balance.h"

namespace {
struct MoneyWallet {
    WalletBalance balance{PlayerMoney::kSaveKey};
};
WalletBalance& MoneyBalance() {
    return engine::RunState<MoneyWallet>().balance;
}
}  // namespace

engine::Event<>& PlayerMoney::onUpdateMoney() {
    return MoneyBalance().OnUpdate();
}

int PlayerMoney::Money() {
    return MoneyBalance().Value();
}

void PlayerMoney::SetMoney(int money) {
    MoneyBalance().Set(money);
}

void PlayerMoney::AddMoney(int amount) {
    MoneyBalance().Add(amount);
    // The haptic belongs to the gain and not to the balance change, so SetMoney, loading and
    // spending do not play it.
    WalletBalance::PlayMoneyHaptic();
}

bool PlayerMoney::TrySpendMoney(int amount) {
    return MoneyBalance().TrySpend(amount);
}

WalletBalance& PlayerMoney::Balance() const {
    return MoneyBalance();
}

void PlayerMoney::LoadBalance() {
    startMoney = MoneyBalance().Load(startMoney, checkBalanceBeforeUseMoney);
}
