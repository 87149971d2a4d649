/*
 * Each animation builder here packs a getter, a setter and a target function and hands them to one
 * coroutine, Animate, which does the stepping, the blending and the checks for destroyed objects.
 * The builders are plain functions that return Animate's routine, so nothing is animated until a
 * caller starts it. Values reached through engine references are read and written without a check
 * in the accessors, which rely on Animate testing its list of tracked objects first. Delayed
 * actions are separate small coroutines, and RenewCoroutine swaps the routine held in a caller's
 * slot.
 */
#include "framework/utils/coroutines_helper.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace {

using engine::Object;
using engine::Ref;
using engine::Routine;
using engine::Tracked;

// World position and rotation blended as one value, so that a single Animate run moves and turns
// an object with the same progress.
struct Pose {
    glm::vec3 position;
    glm::quat rotation;
};

// Plain linear blend, where k = 0 gives a and k = 1 gives b. With a = 2, b = 10 and k = 0.25 the
// result is 2 + 8 * 0.25 = 4.
template <class V>
V Mix(const V& a, const V& b, float k) {
    return a + (b - a) * k;
}
// Rotations need a spherical blend, since mixing the components linearly would not keep the
// quaternion at unit length. The specialisations must stay above the code that uses them: the Pose
// one calls this one, and Animate picks them by value type.
template <>
glm::quat Mix(const glm::quat& a, const glm::quat& b, float k) {
    return glm::slerp(a, b, k);
}
template <>
Pose Mix(const Pose& a, const Pose& b, float k) {
    return {Mix(a.position, b.position, k), Mix(a.rotation, b.rotation, k)};
}
template <>
engine::Color Mix(const engine::Color& a, const engine::Color& b, float k) {
    return engine::Color::Lerp(a, b, k);
}

// An empty reference counts as gone, so a builder given a null object yields a routine that ends
// at once without its callback.
bool AnyGone(const std::vector<Ref<Tracked>>& alive) {
    return std::any_of(alive.begin(), alive.end(), [](const Ref<Tracked>& r) { return !r; });
}

// A constant target in the shape Animate expects; the start value passed in is ignored.
template <class V>
std::function<V(const V&)> Fixed(V target) {
    return [target](const V&) { return target; };
}

/// A moving target: its value read every step.
template <class V>
std::function<V(const V&)> Following(std::function<V()> current) {
    return [current](const V&) { return current(); };
}

// Accessors of an object's transform values.
std::function<glm::vec3()> GetPosition(Ref<Object> o) {
    // The reference is captured by value and dereferenced unchecked. Whoever uses these accessors
    // must also put the object in Animate's alive list, as the builders below do.
    return [o] { return o->Position(); };
}
std::function<void(const glm::vec3&)> SetPosition(Ref<Object> o) {
    return [o](const glm::vec3& p) { o->SetPosition(p); };
}
std::function<glm::vec3()> GetLocalPosition(Ref<Object> o) {
    return [o] { return o->LocalPosition(); };
}
std::function<void(const glm::vec3&)> SetLocalPosition(Ref<Object> o) {
    return [o](const glm::vec3& p) { o->SetLocalPosition(p); };
}
std::function<Pose()> GetPose(Ref<Object> o) {
    return [o] { return Pose{o->Position(), o->Rotation()}; };
}
std::function<void(const Pose&)> SetPose(Ref<Object> o) {
    return [o](const Pose& p) {
        o->SetPosition(p.position);
        o->SetRotation(p.rotation);
    };
}

}  // namespace

// Parameters are taken by value because they must live in the coroutine's frame across
// suspensions, long after the builder has returned. The start value is read once and kept, so
// progress is measured from it and not from the value's current state. When an object is gone the
// routine ends with the value left as it is and the callback not called.
template <class V>
Routine CoroutinesHelper::Animate(std::vector<Ref<Tracked>> alive, std::function<V()> get,
                                  std::function<void(const V&)> set, std::function<V(const V& start)> target,
                                  float duration, Callback callback, bool physicsStep) {
    if (AnyGone(alive)) co_return;
    const V start = get();
    float t = 0;
    // For a duration of 1 and frames of 0.4, the blend is set at 0, 0.4 and 0.8; then t reaches
    // 1.2, the loop ends and the exact target is set below. A duration of zero or less skips the
    // loop, so there is no division by zero and the target is set without waiting.
    while (t < duration) {
        set(Mix(start, target(start), std::clamp(t / duration, 0.f, 1.f)));
        if (physicsStep)
            co_await engine::NextFixedStep();
        else
            co_await engine::NextFrame();
        // The objects may have been destroyed while the routine was suspended, so this test has to
        // come before the next use of set or target, including the final one after the loop.
        if (AnyGone(alive)) co_return;
        const engine::Time& time = engine::World::Current().GetTime();
        // The fixed step is multiplied by the time scale here, so at a scale of 0.5 a
        // physics-stepped animation takes twice as many steps, and at 0 it holds its place.
        t += static_cast<float>(physicsStep ? engine::Time::kFixedStep * time.timeScale : time.deltaTime);
    }
    set(target(start));
    // Called last, when the value already stands at its target.
    if (callback) callback();
}

Routine CoroutinesHelper::AnimatePosition(ObjectRef transform, glm::vec3 target, float duration,
                                          Callback callback) {
    return Animate<glm::vec3>({transform}, GetPosition(transform), SetPosition(transform), Fixed(target),
                              duration, std::move(callback), false);
}

// The target is in the alive list too, so losing it ends the movement midway. The blend runs from
// the original start to wherever the target is now: at half the duration the object is midway
// between those two points.
Routine CoroutinesHelper::AnimatePosition(ObjectRef transform, ObjectRef target, float duration,
                                          Callback callback) {
    return Animate<glm::vec3>({transform, target}, GetPosition(transform), SetPosition(transform),
                              Following(GetPosition(target)), duration, std::move(callback), false);
}

Routine CoroutinesHelper::AnimateLocalPosition(ObjectRef transform, glm::vec3 target, float duration,
                                               Callback callback) {
    return Animate<glm::vec3>({transform}, GetLocalPosition(transform), SetLocalPosition(transform),
                              Fixed(target), duration, std::move(callback), false);
}

// Local positions are copied without conversion between parents, so the two objects meet in the
// world only if their parents' transforms agree.
Routine CoroutinesHelper::AnimateLocalPosition(ObjectRef transform, ObjectRef target, float duration,
                                               Callback callback) {
    return Animate<glm::vec3>({transform, target}, GetLocalPosition(transform), SetLocalPosition(transform),
                              Following(GetLocalPosition(target)), duration, std::move(callback), false);
}

// With physicsStep both the waiting and the time added per step switch to the fixed step.
Routine CoroutinesHelper::AnimatePositionAndRotation(ObjectRef transform, ObjectRef target, float duration,
                                                     Callback callback, bool physicsStep) {
    return Animate<Pose>({transform, target}, GetPose(transform), SetPose(transform),
                         Following(GetPose(target)), duration, std::move(callback), physicsStep);
}

Routine CoroutinesHelper::AnimatePositionAndRotation(ObjectRef transform, glm::vec3 targetPosition,
                                                     glm::quat targetRotation, float duration,
                                                     Callback callback) {
    return Animate<Pose>({transform}, GetPose(transform), SetPose(transform),
                         Fixed(Pose{targetPosition, targetRotation}), duration, std::move(callback), false);
}

Routine CoroutinesHelper::AnimateLocalScale(ObjectRef transform, glm::vec3 target, float duration,
                                            Callback callback) {
    return Animate<glm::vec3>(
        {transform}, [transform] { return transform->LocalScale(); },
        [transform](const glm::vec3& s) { transform->SetLocalScale(s); }, Fixed(target), duration,
        std::move(callback), false);
}

Routine CoroutinesHelper::AnimateSizeDelta(Ref<Tracked> owner, std::function<glm::vec2()> get,
                                           std::function<void(const glm::vec2&)> set, glm::vec2 target,
                                           float duration, Callback callback) {
    return Animate<glm::vec2>({owner}, std::move(get), std::move(set), Fixed(target), duration,
                              std::move(callback), false);
}

Routine CoroutinesHelper::AnimateAlpha(Ref<Tracked> owner, std::function<float()> get,
                                       std::function<void(const float&)> set, float target, float duration,
                                       Callback callback) {
    return Animate<float>({owner}, std::move(get), std::move(set), Fixed(target), duration,
                          std::move(callback), false);
}

// The target colour is built from the start colour, which is why Animate passes the start to its
// target function. The setter writes the whole colour at each step, not just the alpha.
Routine CoroutinesHelper::AnimateColorAlpha(Ref<Tracked> owner, std::function<engine::Color()> get,
                                            std::function<void(const engine::Color&)> set, float target,
                                            float duration, Callback callback) {
    return Animate<engine::Color>(
        {owner}, std::move(get), std::move(set),
        [target](const engine::Color& start) { return start.WithAlpha(target); }, duration,
        std::move(callback), false);
}

// The element is held through a tracked reference instead of the C++ reference, which could dangle
// once the routine outlives this call.
Routine CoroutinesHelper::AnimateSizeDelta(engine::RectTransform& rect, glm::vec2 target, float duration,
                                           Callback callback) {
    Ref<engine::RectTransform> r(&rect);
    return AnimateSizeDelta(
        Ref<Tracked>(&rect), [r] { return r->sizeDelta; }, [r](const glm::vec2& v) { r->sizeDelta = v; },
        target, duration, std::move(callback));
}

Routine CoroutinesHelper::AnimateSizeDelta(engine::RectTransform& rect, engine::RectTransform& target,
                                           float duration, bool moveToTarget, Callback callback) {
    // This happens during the call itself, before the routine is started, and only once;
    // afterwards just the size follows the target.
    if (moveToTarget) rect.SetScreenPosition(target.ScreenPosition());
    Ref<engine::RectTransform> r(&rect), t(&target);
    return Animate<glm::vec2>(
        {Ref<Tracked>(&rect), Ref<Tracked>(&target)}, [r] { return r->sizeDelta; },
        [r](const glm::vec2& v) { r->sizeDelta = v; }, [t](const glm::vec2&) { return t->sizeDelta; },
        duration, std::move(callback), false);
}

Routine CoroutinesHelper::AnimateCanvasGroupAlpha(engine::CanvasGroup& group, float target, float duration,
                                                  Callback callback) {
    Ref<engine::CanvasGroup> g(&group);
    return AnimateAlpha(
        Ref<Tracked>(&group), [g] { return g->alpha; }, [g](const float& a) { g->alpha = a; }, target,
        duration, std::move(callback));
}

Routine CoroutinesHelper::AnimateImageColorAlpha(engine::Image& image, float target, float duration,
                                                 Callback callback) {
    Ref<engine::Image> i(&image);
    return AnimateColorAlpha(
        Ref<Tracked>(&image), [i] { return i->color; }, [i](const engine::Color& c) { i->color = c; }, target,
        duration, std::move(callback));
}

Routine CoroutinesHelper::AnimateTextColorAlpha(engine::Text& text, float target, float duration,
                                                Callback callback) {
    Ref<engine::Text> t(&text);
    return AnimateColorAlpha(
        Ref<Tracked>(&text), [t] { return t->color; }, [t](const engine::Color& c) { t->color = c; }, target,
        duration, std::move(callback));
}

// The action is not tied to any tracked object, so whatever it captures must still be valid when
// it runs. An empty action is allowed.
Routine CoroutinesHelper::DelayedAction(Callback action, float delay) {
    co_await engine::Seconds(delay);
    if (action) action();
}

Routine CoroutinesHelper::DelayedAction(Callback action) {
    co_await engine::NextFrame();
    if (action) action();
}

// Passing a delay picks the timed overload; DoOnNextFrame passes none and gets the one that waits
// a frame.
engine::RoutineHandle CoroutinesHelper::DoDelayedAction(engine::Behaviour& behaviour, Callback action,
                                                        float delay) {
    return behaviour.StartRoutine(DelayedAction(std::move(action), delay));
}

engine::RoutineHandle CoroutinesHelper::DoOnNextFrame(engine::Behaviour& behaviour, Callback action) {
    return behaviour.StartRoutine(DelayedAction(std::move(action)));
}

// A filled slot does not prove that a routine is still running, as the handle stays after a stop.
void CoroutinesHelper::RenewCoroutine(engine::Behaviour& behaviour, engine::RoutineHandle& slot,
                                      engine::Routine routine) {
    if (slot) {
        // The slot keeps the stopped routine's handle when no new one follows; a stale handle is harmless.
        const engine::RoutineHandle stopped = slot;
        // The old routine is stopped before the new one starts, so that two of them never write
        // the same value in turn.
        behaviour.StopRoutine(slot);
        slot = stopped;
    }
    // An invalid routine makes this call a plain stop.
    if (routine.Valid()) slot = behaviour.StartRoutine(std::move(routine));
}
