#pragma once
// Small frame-stepped routines: each moves, turns, scales, resizes or fades one value linearly to a target
// over a duration of game time, lands exactly on the target and then calls back. The builders return routines
// not yet started; the caller starts them on a behaviour, and they stop with it. A routine whose object is
// gone ends quietly.

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {
class RectTransform;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

class CoroutinesHelper {
public:
    using Callback = std::function<void()>;
    using ObjectRef = engine::Ref<engine::Object>;

    static engine::Routine AnimatePosition(ObjectRef transform, glm::vec3 target, float duration,
                                           Callback callback = {});
    /// Follows the target's position, read every step.
    static engine::Routine AnimatePosition(ObjectRef transform, ObjectRef target, float duration,
                                           Callback callback = {});
    static engine::Routine AnimateLocalPosition(ObjectRef transform, glm::vec3 target, float duration,
                                                Callback callback = {});
    static engine::Routine AnimateLocalPosition(ObjectRef transform, ObjectRef target, float duration,
                                                Callback callback = {});
    /// Follows the target's pose; with physicsStep it advances once per physics step instead of per frame.
    static engine::Routine AnimatePositionAndRotation(ObjectRef transform, ObjectRef target, float duration,
                                                      Callback callback = {}, bool physicsStep = false);
    static engine::Routine AnimatePositionAndRotation(ObjectRef transform, glm::vec3 targetPosition,
                                                      glm::quat targetRotation, float duration,
                                                      Callback callback = {});
    static engine::Routine AnimateLocalScale(ObjectRef transform, glm::vec3 target, float duration,
                                             Callback callback = {});

    // Values of interface elements, reached through accessors; owner is what the value belongs to.

    /// A rectangle's size delta.
    static engine::Routine AnimateSizeDelta(engine::Ref<engine::Tracked> owner,
                                            std::function<glm::vec2()> get,
                                            std::function<void(const glm::vec2&)> set, glm::vec2 target,
                                            float duration, Callback callback = {});
    /// A plain alpha, such as a canvas group's.
    static engine::Routine AnimateAlpha(engine::Ref<engine::Tracked> owner, std::function<float()> get,
                                        std::function<void(const float&)> set, float target, float duration,
                                        Callback callback = {});
    /// The alpha of a colour (an image's, a sprite's, a text's); red, green and blue stay as they were at the
    /// start, whatever else changes them meanwhile.
    static engine::Routine AnimateColorAlpha(engine::Ref<engine::Tracked> owner,
                                             std::function<engine::Color()> get,
                                             std::function<void(const engine::Color&)> set, float target,
                                             float duration, Callback callback = {});

    // The same for the canvas's own elements.
    static engine::Routine AnimateSizeDelta(engine::RectTransform& rect, glm::vec2 target, float duration,
                                            Callback callback = {});
    /// Follows the target's size delta; with moveToTarget the rectangle is first put where the target is.
    static engine::Routine AnimateSizeDelta(engine::RectTransform& rect, engine::RectTransform& target,
                                            float duration, bool moveToTarget, Callback callback = {});
    static engine::Routine AnimateCanvasGroupAlpha(engine::CanvasGroup& group, float target, float duration,
                                                   Callback callback = {});
    static engine::Routine AnimateImageColorAlpha(engine::Image& image, float target, float duration,
                                                  Callback callback = {});
    static engine::Routine AnimateTextColorAlpha(engine::Text& text, float target, float duration,
                                                 Callback callback = {});

    /// Runs the action once, delay seconds of game time later.
    static engine::RoutineHandle DoDelayedAction(engine::Behaviour& behaviour, Callback action, float delay);
    /// Runs the action on the next frame, never in this one.
    static engine::RoutineHandle DoOnNextFrame(engine::Behaviour& behaviour, Callback action);
    static engine::Routine DelayedAction(Callback action, float delay);
    static engine::Routine DelayedAction(Callback action);
    /// Stops the routine in the slot; starts the new one, if valid, and keeps it in the slot.
    static void RenewCoroutine(engine::Behaviour& behaviour, engine::RoutineHandle& slot,
                               engine::Routine routine);

private:
    /// One animated value: its start is read on the first step; target is given the start value and, for a
    /// moving target, read every step.
    template <class V>
    static engine::Routine Animate(std::vector<engine::Ref<engine::Tracked>> alive, std::function<V()> get,
                                   std::function<void(const V&)> set, std::function<V(const V& start)> target,
                                   float duration, Callback callback, bool physicsStep);
};
