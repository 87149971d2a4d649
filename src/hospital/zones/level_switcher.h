#pragma once
// A teleport: when the player walks into its trigger it shows the loading overlay, stops the doctor and swaps
// the level scene for another; a second later the game-wide level-changed event carries both indices. While a
// switch runs, IsSwitching is true, so that nothing else (an automatic advert) starts over it. The switch is
// over when the next level has loaded, and also when it can no longer get there: the teleport went before it
// handed the switch to the level manager, or the manager's load ended without completing.

#include "engine/scene/behaviour.h"
#include "framework/inject/inject_members.h"

namespace engine {
class Collider;
}
class LevelManager;

class LevelSwitcher : public engine::Behaviour {
public:
    static constexpr float kLevelChangedDelay = 1;

    // Set by the scene.
    int levelIndex = 0;

    // Injected.
    engine::Ref<LevelManager> levelManager;

    static void Describe(Zelmora::Inject::InjectMembers<LevelSwitcher>& inject) {
        inject.Field(&LevelSwitcher::levelManager);
    }

    /// From the moment a teleport fires until the next level has loaded, or the switch has failed.
    static bool IsSwitching();

    bool HasFired() const { return _flag; }

    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Start() override;
    engine::Routine Stop();

    bool _flag = false;
    engine::RoutineHandle _switching;
};
