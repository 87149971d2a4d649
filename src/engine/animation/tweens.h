#pragma once
// Shortcuts for the tweens every screen and prop uses. Each tween's target is the object it moves.

#include "engine/animation/tween.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine::tweens {

TweenManager& Manager();

Tween LocalMove(Object& object, glm::vec3 to, double duration);
Tween Move(Object& object, glm::vec3 to, double duration);
Tween LocalScale(Object& object, glm::vec3 to, double duration);
Tween LocalRotate(Object& object, glm::quat to, double duration);
/// Turns by Euler degrees from wherever the rotation stands when the tween begins.
Tween LocalRotateBy(Object& object, glm::vec3 degrees, double duration);
Tween Float(const Tracked& target, std::function<float()> get, std::function<void(const float&)> set,
            float to, double duration);
SequenceBuilder NewSequence(const Tracked* target = nullptr);
int Kill(const Tracked& target, bool complete = false);

}  // namespace engine::tweens
