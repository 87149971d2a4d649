/*
 * Keeps the holder that woke last reachable through the run state, and copies remote daily-reward
 * values into its level configuration.
 */
#include "hospital/config/game_configs.h"

#include "engine/core/run_state.h"
#include "hospital/config/game_level_config.h"
#include "shell/parameters/remote_economy.h"

namespace {
struct Instance {
    engine::Ref<GameConfigs> configs;
};
}  // namespace

GameConfigs* GameConfigs::i() {
    return engine::RunState<Instance>().configs.Get();
}

void GameConfigs::ApplyRemoteDailyRewards() const {
    const auto& digits = RemoteEconomy::Current().dailyRewards;
    // Both sides must be present, or the configuration keeps its own values.
    if (!digits || !gameConfig) return;
    gameConfig->dailyRewardsEnabled = digits->enabled;
    gameConfig->dailyRewardsShowNextRewards = digits->showNextRewards;
    gameConfig->dailyRewardsBaseRvMultiplier = digits->baseRvMultiplier;
}

void GameConfigs::Awake() {
    engine::RunState<Instance>().configs = this;
}

void GameConfigs::OnDestroy() {
    auto& instance = engine::RunState<Instance>().configs;
    // If A wakes, then B, destroying A must leave B registered.
    if (instance.Get() == this) instance = nullptr;
}
