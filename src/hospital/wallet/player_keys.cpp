#include "hospital/wallet/player_keys.h"

#include <algorithm>
#include <limits>

#include "engine/core/run_state.h"

namespace {
struct KeyWallet {
    int keys = 0;
    engine::Event<> onUpdateKeys;
};
}  // namespace

engine::Event<>& PlayerKeys::onUpdateKeys() {
    return engine::RunState<KeyWallet>().onUpdateKeys;
}

int PlayerKeys::Keys() {
    return engine::RunState<KeyWallet>().keys;
}

void PlayerKeys::SetKeys(int keys) {
    engine::RunState<KeyWallet>().keys = keys;
    onUpdateKeys().Raise();
}

void PlayerKeys::AddKeys(int amount) {
    const long long sum = static_cast<long long>(Keys()) + amount;
    SetKeys(static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

bool PlayerKeys::TrySpendKeys(int amount) {
    if (Keys() < amount) return false;
    SetKeys(Keys() - amount);
    return true;
}
