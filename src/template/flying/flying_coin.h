#pragma once
// One coin of a burst: it waits a moment, shows, scatters from the start, pauses, and flies to the target.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "template/core/ui_element.h"

namespace Kelvane {

class FlyingCoin : public UIElement {
public:
    enum class State { Delay = 0, Spawn = 1, Wait = 2, Fly = 3, Finish = 4 };

    // Set by the scene.
    /// A uniform scale drawn between x and y.
    glm::vec2 randomScale{0.5f, 1};
    float spawnDelay = 0.15f;
    float spawnRandomness = 0.1f;
    /// The scatter goes in a direction drawn from 0 to this many degrees.
    float spawnAngle = 360;
    /// The scatter's length drawn between x and y, in units.
    glm::vec2 spawnDistance{5, 20};
    float spawnDuration = 1;
    engine::AnimationCurve spawnCurve;
    float waitTime = 0.25f;
    float waitTimeRandomness = 0.2f;
    float flyingDuration = 5;
    engine::AnimationCurve flyCurve;

    /// Starts a flight from the start to the target, points of the coins' container.
    void Spawn(glm::vec3 aPosition, glm::vec3 aTarget);
    void UpdateLogic(float aDeltaTime);
    /// Hides the coin and gives it back to the pool.
    void Free();

    bool IsFree() const { return _isFree; }
    State CurrentState() const { return _state; }
    State PrevState() const { return _prevState; }
    void SetPrevState(State state) { _prevState = state; }

protected:
    void Awake() override;

private:
    float _delay = 0;
    glm::vec3 _initialPos{0};
    glm::vec3 _targetPlace{0};
    glm::vec3 _waitPlace{0};
    float _waitTime = 0;
    float _spawnTime = 0;
    float _flyTime = 0;
    bool _isFree = true;
    State _state = State::Delay;
    State _prevState = State::Delay;
    engine::Tween _tweenAlpha;
};

}  // namespace Kelvane
