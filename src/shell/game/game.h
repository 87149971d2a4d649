#pragma once
// The bootstrapper of the first scene: it registers the shell's singletons, starts the game (the saved level,
// the loading and lobby screens) and drives the framework's engine every frame and physics step.

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "framework/inject/zel_inject.h"
#include "framework/logger/z.h"

class GameConfigs;
class LevelManager;
class PlayerShopsManager;
namespace engine::widgets {
class UiRoot;
}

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
    /// The retained-mode UI root under which the template interface's views are made; the running game
    /// sets none.
    engine::widgets::UiRoot* GetUiRoot() const;
    void SetUiRoot(engine::widgets::UiRoot* root);

    /// Raised once, when the first touch takes the lobby away and the level is played.
    engine::Event<> onPlayStarted;
    bool PlayStarted() const { return _playStarted; }

    /// Turns the remote keys into game parameters, with the values available now, and hands the economy and
    /// the daily-reward switches on. A malformed value of a strictly read key is reported and keeps that
    /// key's previous values; the other keys apply.
    void ApplyRemoteParameters();

protected:
    void Configure(Zelmora::Inject::IInjectContainer& container) override;
    /// Hooks for a game that builds its own systems and interface at start; this one builds both in its
    /// scenes.
    virtual void InitializeSystems() {}
    virtual void InitializeUI() {}

private:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void StartCallback();
    /// The first arrival of the remote configuration; later ones are not applied.
    void UpdateConfigHandler();

    engine::Ref<LevelManager> _levelManager;
    engine::Ref<engine::widgets::UiRoot> _uiRoot;
    bool _playStarted = false;
};

}  // namespace Kelvane
