/*
 * Builds tweens from a getter, a setter, an end value and a duration, and hands them to the
 * current world's TweenManager. The object passed in doubles as the tween's target, which is the
 * key Kill later uses to find it. Because the manager is looked up on each call, a world has to be
 * current first.
 */
#include "engine/animation/tweens.h"

namespace engine::tweens {

TweenManager& Manager() {
    return World::Current().Tweens();
}

Tween LocalMove(Object& object, glm::vec3 to, double duration) {
    // Both lambdas hold their own copy of this Ref, so neither refers to the parameter after the
    // function returns.
    Ref<Object> o(&object);
    return Manager().To<glm::vec3>(
        &object, [o] { return o->LocalPosition(); }, [o](const glm::vec3& v) { o->SetLocalPosition(v); }, to,
        duration);
}

Tween Move(Object& object, glm::vec3 to, double duration) {
    Ref<Object> o(&object);
    return Manager().To<glm::vec3>(
        &object, [o] { return o->Position(); }, [o](const glm::vec3& v) { o->SetPosition(v); }, to, duration);
}

Tween LocalScale(Object& object, glm::vec3 to, double duration) {
    Ref<Object> o(&object);
    return Manager().To<glm::vec3>(
        &object, [o] { return o->LocalScale(); }, [o](const glm::vec3& v) { o->SetLocalScale(v); }, to,
        duration);
}

Tween LocalRotate(Object& object, glm::quat to, double duration) {
    Ref<Object> o(&object);
    return Manager().To<glm::quat>(
        &object, [o] { return o->LocalRotation(); }, [o](const glm::quat& q) { o->SetLocalRotation(q); }, to,
        duration);
}

Tween LocalRotateBy(Object& object, glm::vec3 degrees, double duration) {
    Tween t = LocalRotate(object, EulerToQuat(degrees), duration);
    // Turns the end value into an offset; without it the same call would rotate to the absolute
    // angles.
    t.SetRelative();
    return t;
}

Tween Float(const Tracked& target, std::function<float()> get, std::function<void(const float&)> set,
            float to, double duration) {
    return Manager().To<float>(&target, std::move(get), std::move(set), to, duration);
}

SequenceBuilder NewSequence(const Tracked* target) {
    return Manager().NewSequence(target);
}

int Kill(const Tracked& target, bool complete) {
    return Manager().KillTweensOf(&target, complete);
}

}  // namespace engine::tweens
