/*
 * Routes the public shortcuts to three helpers, one each for alpha, position and scale. A null
 * start pointer means the tween begins from the current value; otherwise the helper writes the
 * start value first. Position and scale act on the target's scene object, while alpha goes through
 * the target itself. The returned tween is the caller's handle for chaining and for killing it
 * later.
 */
#include "template/widgets/tween_extensions.h"

#include "engine/animation/tweens.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane {

using engine::Tween;
using engine::widgets::Widget;

namespace {

/// Alpha through the target's own getter and setter, so that a trigger initialises itself first.
template <class T>
Tween AlphaOf(T& target, const float* from, float to, float duration) {
    // Written right away, so a delay chained on afterwards already shows the start value.
    if (from) target.SetAlpha(*from);
    engine::Ref<T> ref(&target);
    return engine::tweens::Float(
        target, [ref] { return ref->Alpha(); }, [ref](const float& alpha) { ref->SetAlpha(alpha); }, to,
        duration);
}
Tween PositionOf(engine::Object& object, const glm::vec3* from, glm::vec3 to, float duration) {
    // Local space: positions are relative to the parent object, so moving the parent carries the
    // tweened object along.
    if (from) object.SetLocalPosition(*from);
    return engine::tweens::LocalMove(object, to, duration);
}
Tween ScaleOf(engine::Object& object, const glm::vec3* from, glm::vec3 to, float duration) {
    // As with the position, the start scale shows before the tween takes its first step.
    if (from) object.SetLocalScale(*from);
    return engine::tweens::LocalScale(object, to, duration);
}

}  // namespace

Tween UIWidgetExtension::DoAlpha(Widget& aTarget, float aAlpha, float aDuration) {
    return AlphaOf(aTarget, nullptr, aAlpha, aDuration);
}
// The number of arguments picks the overload: (w, 0, 0.25f) fades from the current alpha to 0 in a
// quarter second, while (w, 0, 1, 0.25f) jumps to 0 and fades to 1.
Tween UIWidgetExtension::DoAlpha(Widget& aTarget, float aFromAlpha, float aToAlpha, float aDuration) {
    return AlphaOf(aTarget, &aFromAlpha, aToAlpha, aDuration);
}
Tween UIWidgetExtension::DoPosition(Widget& aTarget, glm::vec3 aPosition, float aDuration) {
    return PositionOf(aTarget.GetObject(), nullptr, aPosition, aDuration);
}
Tween UIWidgetExtension::DoPosition(Widget& aTarget, glm::vec3 aFromPosition, glm::vec3 aToPosition,
                                    float aDuration) {
    // The address of a by-value parameter is enough here, since PositionOf reads it before it
    // returns and does not keep it.
    return PositionOf(aTarget.GetObject(), &aFromPosition, aToPosition, aDuration);
}
Tween UIWidgetExtension::DoScale(Widget& aTarget, glm::vec3 aScale, float aDuration) {
    return ScaleOf(aTarget.GetObject(), nullptr, aScale, aDuration);
}
Tween UIWidgetExtension::DoScale(Widget& aTarget, glm::vec3 aFromScale, glm::vec3 aToScale, float aDuration) {
    return ScaleOf(aTarget.GetObject(), &aFromScale, aToScale, aDuration);
}

Tween UIButtonTriggerExtension::DoAlpha(UIButtonTrigger& aTarget, float aAlpha, float aDuration) {
    // The helper is instantiated for the trigger's own type, so its Alpha and SetAlpha are the
    // ones called, not a plain widget's.
    return AlphaOf(aTarget, nullptr, aAlpha, aDuration);
}
Tween UIButtonTriggerExtension::DoAlpha(UIButtonTrigger& aTarget, float aFromAlpha, float aToAlpha,
                                        float aDuration) {
    return AlphaOf(aTarget, &aFromAlpha, aToAlpha, aDuration);
}
Tween UIButtonTriggerExtension::DoPosition(UIButtonTrigger& aTarget, glm::vec3 aPosition, float aDuration) {
    // Unlike the alpha, this goes past the trigger to its object, so none of the trigger's setters
    // takes part.
    return PositionOf(aTarget.GetObject(), nullptr, aPosition, aDuration);
}
Tween UIButtonTriggerExtension::DoPosition(UIButtonTrigger& aTarget, glm::vec3 aFromPosition,
                                           glm::vec3 aToPosition, float aDuration) {
    return PositionOf(aTarget.GetObject(), &aFromPosition, aToPosition, aDuration);
}
Tween UIButtonTriggerExtension::DoScale(UIButtonTrigger& aTarget, glm::vec3 aScale, float aDuration) {
    return ScaleOf(aTarget.GetObject(), nullptr, aScale, aDuration);
}
Tween UIButtonTriggerExtension::DoScale(UIButtonTrigger& aTarget, glm::vec3 aFromScale, glm::vec3 aToScale,
                                        float aDuration) {
    // To pop a button in, a start of (0, 0, 0) and an end of (1, 1, 1) shrink it to nothing at
    // once and then grow it to full size over aDuration.
    return ScaleOf(aTarget.GetObject(), &aFromScale, aToScale, aDuration);
}

}  // namespace Kelvane
