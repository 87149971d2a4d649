/*
 * Moves a progress factor between 0 and 1 each frame, shapes it by the curve or ease, and hands it
 * to the subclass's Apply, which writes the position, scale or alpha.
 */
#include "engine/widgets/tweeners.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/widgets/widget.h"

namespace engine::widgets {

// The factor is kept, so reversing halfway continues from where the value stands.
void Tweener::Play(bool forward) {
    _forward = forward;
    _delayLeft = startDelay;
    SetEnabled(true);
}

void Tweener::ResetToBeginning() {
    _factor = _forward ? 0.f : 1.f;
    _delayLeft = startDelay;
    Sample(_factor);
}

void Tweener::Restart() {
    ResetToBeginning();
    Play(_forward);
}

void Tweener::Sample(float factor) {
    const float t = std::clamp(factor, 0.f, 1.f);
    Apply(curve ? curve->Evaluate(t) : Evaluate(ease, t));
}

void Tweener::Start() {
    if (!_started) _delayLeft = startDelay;
    _started = true;
}

void Tweener::Update() {
    const Time& time = GetWorld().GetTime();
    double dt = ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
    if (_delayLeft > 0) {
        _delayLeft -= dt;
        if (_delayLeft > 0) return;
        // Time beyond the delay goes into the movement: 0.01 left and a frame of 0.03 moves it by
        // 0.02.
        dt = -_delayLeft;
        _delayLeft = 0;
    }
    const float step = duration > 0 ? static_cast<float>(dt / duration) : 1.f;
    _factor += _forward ? step : -step;
    bool finished = false;
    switch (style) {
        case TweenStyle::Once:
            finished = _forward ? _factor >= 1 : _factor <= 0;
            _factor = std::clamp(_factor, 0.f, 1.f);
            break;
        case TweenStyle::Loop:
            // Wraps both ways: 1.25 becomes 0.25, and -0.25 becomes 0.75.
            _factor -= std::floor(_factor);
            break;
        case TweenStyle::PingPong:
            // Each pass reflects at one end and turns round, and a long step may need several:
            // 2.25 becomes -0.25, then 0.25.
            while (_factor > 1 || _factor < 0) {
                _factor = _factor > 1 ? 2 - _factor : -_factor;
                _forward = !_forward;
            }
            break;
    }
    Sample(_factor);
    if (!finished) return;
    // Disabled before the event, so a listener that plays the tween again leaves it enabled.
    SetEnabled(false);
    onFinished.Raise();
}

void PositionTween::Apply(float eased) {
    GetObject().SetLocalPosition(At(eased));
}

void ScaleTween::Apply(float eased) {
    GetObject().SetLocalScale(At(eased));
}

void AlphaTween::Apply(float eased) {
    if (auto* widget = GetObject().GetComponent<Widget>()) widget->SetAlpha(At(eased));
}

}  // namespace engine::widgets
