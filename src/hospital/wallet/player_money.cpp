#include "hospital/wallet/player_money.h"

#include <limits>

#include "engine/core/run_state.h"

namespace {
struct Wallet {
    int money = 0;
    engine::Event<> onUpdateMoney;
};
}  // namespace

engine::Event<>& PlayerMoney::onUpdateMoney() {
    return engine::RunState<Wallet>().onUpdateMoney;
}

int PlayerMoney::Money() {
    return engine::RunState<Wallet>().money;
}

void PlayerMoney::SetMoney(int money) {
    engine::RunState<Wallet>().money = money;
    onUpdateMoney().Raise();
}

void PlayerMoney::AddMoney(int amount) {
    const long long sum = static_cast<long long>(Money()) + amount;
    SetMoney(static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

bool PlayerMoney::TrySpendMoney(int amount) {
    if (Money() < amount) return false;
    SetMoney(Money() - amount);
    return true;
}
