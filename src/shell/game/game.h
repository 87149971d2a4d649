#pragma once
// The bootstrapper of the first scene: it registers the shell's singletons, starts the game (the saved level,
// the loading and lobby screens) and drives the framework's engine every frame and physics step.

#include "engine/scene/behaviour.h"
#include "framework/inject/zel_inject.h"
#include "framework/logger/z.h"

class GameConfigs;
class LevelManager;
class PlayerShopsManager;

namespace Kelvane {

class Game : public Zelmora::Inject::ZelAbstractBootstrapper {
public:
    // Set by the scene.
    Verbosity verbosity = Verbosity::None;
    bool stripHtmlTags = false;
    /// The holder of the tuning assets; its level configuration receives the daily-reward switches.
    engine::Ref<GameConfigs> gameConfigs;
    /// The shop registry, which screens and older panels have injected.
    engine::Ref<PlayerShopsManager> playerShops;

    LevelManager* GetLevelManager() const { return _levelManager.Get(); }

    /// Turns the remote keys into game parameters, with the values available now, and hands the economy and
    /// the daily-reward switches on. A malformed value of a strictly read key throws RemoteParameterError;
    /// the keys before it keep their new values.
    void ApplyRemoteParameters();

protected:
    void Configure(Zelmora::Inject::IInjectContainer& container) override;

private:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void StartCallback();
    /// The first arrival of the remote configuration; later ones are not applied.
    void UpdateConfigHandler();

    engine::Ref<LevelManager> _levelManager;
};

}  // namespace Kelvane
