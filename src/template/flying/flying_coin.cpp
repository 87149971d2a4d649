/*
 * Runs one coin's flight as a small state machine that advances at most one state per UpdateLogic
 * call. Spawn draws the random values for a flight, then UpdateLogic steps from Delay through
 * Spawn, Wait and Fly to Finish. The coin rests in Finish until its owner calls Free, which hides
 * it and marks it reusable.
 */
#include "template/flying/flying_coin.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/scene/object.h"
#include "framework/utils/zel_math.h"
#include "template/widgets/tween_extensions.h"

namespace Kelvane {

using Zelmora::Utils::ZelMath;
using Zelmora::Utils::ZelRandom;

namespace {
constexpr float kShowSeconds = 0.25f;

glm::vec3 Between(glm::vec3 from, glm::vec3 to, float t) {
    return {ZelMath::Lerp(from.x, to.x, t), ZelMath::Lerp(from.y, to.y, t), 0};
}
}  // namespace

void FlyingCoin::Awake() {
    UIElement::Awake();
    Free();
}

void FlyingCoin::Free() {
    GetObject().SetActive(false);
    _isFree = true;
}

void FlyingCoin::Spawn(glm::vec3 aPosition, glm::vec3 aTarget) {
    GetObject().SetActive(true);
    _initialPos = aPosition;
    _targetPlace = aTarget;
    GetObject().SetLocalPosition(aPosition);
    GetObject().SetLocalScale(ZelRandom::Range(randomScale));
    _isFree = false;
    // With the defaults 0.15 and 0.1 the delay falls between 0.05 and 0.25 s, so coins spawned
    // together appear at different moments.
    _delay = spawnDelay + ZelRandom::Range(-spawnRandomness, spawnRandomness);
    const float angle = glm::radians(ZelRandom::Range(0.f, spawnAngle));
    const float distance = ZelRandom::Range(spawnDistance);
    _waitPlace = aPosition + distance * glm::vec3(std::cos(angle), std::sin(angle), 0);
    _waitPlace.z = 0;
    _waitTime = waitTime + ZelRandom::Range(-waitTimeRandomness, waitTimeRandomness);
    // Resetting the previous state to Delay lets the controller see the change to Spawn as new on
    // each flight, reused coins included.
    _state = _prevState = State::Delay;
    SetAlpha(0);
    _spawnTime = _flyTime = 0;
}

void FlyingCoin::UpdateLogic(float aDeltaTime) {
    switch (_state) {
        case State::Delay:
            _delay -= aDeltaTime;
            if (_delay > 0) return;
            _state = State::Spawn;
            _tweenAlpha.Kill();
            _tweenAlpha =
                UIWidgetExtension::DoAlpha(*GetWidget(), 1, kShowSeconds).SetEase(engine::Ease::OutSine);
            return;
        case State::Spawn:
            _spawnTime += aDeltaTime;
            GetObject().SetLocalPosition(
                Between(_initialPos, _waitPlace, spawnCurve.Evaluate(_spawnTime / spawnDuration)));
            // The time is tested after the move, so the last step evaluates the curve slightly
            // past 1 before the coin goes on to Wait.
            if (_spawnTime > spawnDuration) _state = State::Wait;
            return;
        case State::Wait:
            _waitTime -= aDeltaTime;
            if (_waitTime <= 0) _state = State::Fly;
            return;
        case State::Fly:
            _flyTime += aDeltaTime;
            GetObject().SetLocalPosition(
                Between(_waitPlace, _targetPlace, flyCurve.Evaluate(_flyTime / flyingDuration)));
            if (_flyTime > flyingDuration) _state = State::Finish;
            return;
        case State::Finish:
            return;
    }
}

}  // namespace Kelvane
