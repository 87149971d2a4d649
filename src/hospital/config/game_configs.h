#pragma once
// The shell's holder of the tuning assets, for what lives outside a level: the player calendar, the daily
// quests, the bootstrapper (which writes the daily-reward switches into its level configuration) and the room
// model's price. Registered with the injection container by the bootstrapper.

#include <memory>

#include "engine/scene/behaviour.h"

class CostsConfig;
class GameLevelConfig;
class ModelContainer;

class GameConfigs : public engine::Behaviour {
public:
    // Set by the scene.
    std::shared_ptr<CostsConfig> costsConfig;
    std::shared_ptr<GameLevelConfig> gameConfig;
    std::shared_ptr<ModelContainer> gameModel;

    /// The instance that woke last, or null.
    static GameConfigs* i();

    CostsConfig* GetCostsConfig() const { return costsConfig.get(); }
    GameLevelConfig* GetGameConfig() const { return gameConfig.get(); }
    ModelContainer* GetGameModel() const { return gameModel.get(); }

    /// Writes the remote daily-reward digits, when there are any, into the level configuration.
    void ApplyRemoteDailyRewards() const;

private:
    void Awake() override;
    void OnDestroy() override;
};
