#pragma once
// Tween components: a behaviour that moves one value of its object from a start to an end over a duration,
// once, in a loop or back and forth, while it is enabled. Playing enables it; a tween played once disables
// itself at its end and raises onFinished.

#include <glm/vec3.hpp>
#include <optional>
#include <string>

#include "engine/animation/curve.h"
#include "engine/animation/ease.h"
#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace engine::widgets {

enum class TweenStyle { Once, Loop, PingPong };

class Tweener : public Behaviour {
public:
    // Set by the scene.
    TweenStyle style = TweenStyle::Once;
    Ease ease = Ease::Linear;
    /// Shapes the progress instead of the ease when set.
    std::optional<AnimationCurve> curve;
    float duration = 1;
    /// Seconds after each play before it moves.
    float startDelay = 0;
    bool ignoreTimeScale = false;
    /// The name a restart by id looks for.
    std::string id;
    Event<> onFinished;

    /// Progress through the tween, 0 at the start and 1 at the end.
    float Factor() const { return _factor; }
    bool IsForward() const { return _forward; }
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// Back to the start of the way it plays, shown at once.
    void ResetToBeginning();
    /// Back to the start and playing again the way it last played.
    void Restart();
    /// Shows the value at a progress.
    void Sample(float factor);

protected:
    /// Shows the value at an eased progress.
    virtual void Apply(float eased) = 0;

private:
    void Start() override;
    void Update() override;

    float _factor = 0;
    bool _forward = true;
    double _delayLeft = 0;
    bool _started = false;
};

/// A tween of one value between two ends.
template <class V>
class ValueTweener : public Tweener {
public:
    V from{};
    V to{};

protected:
    V At(float eased) const { return from + (to - from) * eased; }
};

/// The object's local position.
class PositionTween : public ValueTweener<glm::vec3> {
protected:
    void Apply(float eased) override;
};

/// The object's local scale.
class ScaleTween : public ValueTweener<glm::vec3> {
public:
    ScaleTween() { from = to = glm::vec3(1); }

protected:
    void Apply(float eased) override;
};

/// The alpha of the widget on the object.
class AlphaTween : public ValueTweener<float> {
public:
    AlphaTween() { from = to = 1; }

protected:
    void Apply(float eased) override;
};

}  // namespace engine::widgets
