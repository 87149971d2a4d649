#pragma once
// One per level scene. Its start is the moment the level began: it records the time (the origin of the rule
// that only purchases made in play report, haptics and economy events included), binds the HUD counters to
// the wallets and the tickets, and hides the loading overlay.

#include "engine/scene/behaviour.h"

class InGameScreen;

class LevelController : public engine::Behaviour {
public:
    /// Purchases replayed at load all come within this much game time of the level's start.
    static constexpr double kRestoreWindow = 2;

    // Set by the scene.
    /// The level scene's own interface event system, switched off at start.
    engine::Ref<engine::Object> sceneEventSystem;

    /// Game time at which the current level's controller started.
    static double SceneLoadTime();
    /// Set when the first level starts; never cleared.
    static bool IsZelEngineInjected();
    /// More than kRestoreWindow of game time has passed since the level started: a purchase now is made in
    /// play, not replayed from the saves. Every owner of a purchase asks this one question.
    static bool IsLivePurchase();

    void EnableMainSceneTechnology();
    void UpdateCash();
    void UpdateKeys();
    void UpdateTickets();

private:
    void Start() override;
    void OnDestroy() override;

    engine::Ref<InGameScreen> _inGameScreen;
};
