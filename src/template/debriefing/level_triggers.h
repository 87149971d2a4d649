#pragma once
// The two ends of a template level, placed in it on trigger colliders: reaching the finish completes it,
// and the runner that has lost its health on an obstacle fails it. Either stops the controls and the HUD's
// bars, shows the leaderboard climbing or falling, and then the level-complete or the game-over screen.
// A level ends once, whichever trigger is entered and however often.

#include "engine/scene/behaviour.h"

namespace Kelvane {

class LevelEndTrigger : public engine::Behaviour {
protected:
    /// True the first time any trigger of this level asks.
    bool ClaimLevelEnd();
    /// Stops the stick and the HUD's bars, then after the delay shows the leaderboard with the range of
    /// places and, once it closes, the next screen.
    void EndLevel(float aDelay, int aFrom, int aTo, void (*showNext)());

private:
    bool _ended = false;
};

class LevelCompleteTrigger : public LevelEndTrigger {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};

class GameOverTrigger : public LevelEndTrigger {
public:
    /// What one entry costs the runner.
    static constexpr float kDamage = 25;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Kelvane
