#include "template/hints/tutorial_tap_to_play.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/tasks/zel_task_manager.h"

namespace Kelvane {

namespace {
constexpr float kRest = 0.5f;

/// The rotation between two Euler angles at t, which may lie beyond 0 to 1 where the curve overshoots.
glm::quat Between(glm::vec3 from, glm::vec3 to, float t) {
    const glm::quat a = engine::EulerToQuat(from);
    glm::quat b = engine::EulerToQuat(to);
    if (glm::dot(a, b) < 0) b = -b;
    return glm::normalize(a + (b - a) * t);
}
}  // namespace

void TutorialTapToPlay::Start() {
    // Steps of the sequence reach the hint through a reference that goes null with it.
    engine::Ref<TutorialTapToPlay> self(this);
    const auto rotate = [self] { return !self || self->DoRotateHand(); };
    const auto reset = [self] { return !self || self->DoResetRotateAndScale(); };
    _sequence = Zelmora::Tasks::ZelTaskManager::Do(true);
    _sequence->Task(rotate).Task(reset).Delay(kRest);
}

void TutorialTapToPlay::OnDestroy() {
    // The sequence would cycle on for ever after the hint: it ends with it.
    if (_sequence) _sequence->Kill();
    _sequence.reset();
}

bool TutorialTapToPlay::IsCycling() const {
    return _sequence && _sequence->IsStarted();
}

float TutorialTapToPlay::Advance() {
    _time += static_cast<float>(engine::World::Current().GetTime().Delta());
    return rotationCurve.Evaluate(rotationDuration > 0 ? _time / rotationDuration : 1);
}

bool TutorialTapToPlay::EndOfHalf() {
    if (_time < rotationDuration) return false;
    _time = 0;
    return true;
}

bool TutorialTapToPlay::DoRotateHand() {
    const float c = Advance();
    if (handPivot) handPivot->SetLocalRotation(Between(fromRotation, toRotation, c));
    return EndOfHalf();
}

bool TutorialTapToPlay::DoResetRotateAndScale() {
    const float c = Advance();
    if (handPivot) handPivot->SetLocalRotation(Between(toRotation, fromRotation, c));
    if (engine::widgets::SpriteWidget* wave = handWave.Get()) {
        wave->GetObject().SetLocalScale(fromScale + (toScale - fromScale) * c);
        wave->SetAlpha(1 - c);
    }
    return EndOfHalf();
}

}  // namespace Kelvane
