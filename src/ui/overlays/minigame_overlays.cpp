/*
 * Loops hand gestures as hints over a minigame. The overlay merely switches hint objects on and
 * off; enabling one starts its animation if animateOnEnable is set, and disabling it stops the
 * tweens. Each StartAnimation first calls RestingHand, so a gesture begins from the same pose
 * however the last one was cut off.
 */
#include "ui/overlays/minigame_overlays.h"

#include "engine/animation/tweens.h"
#include "engine/scene/object.h"

namespace {
constexpr double kPressSeconds = .6, kHoldSeconds = .6, kTapSeconds = .25, kDragSeconds = .9;
constexpr float kPressScale = .8f, kTapScale = .75f;
constexpr float kDragReach = 150;
}  // namespace

void UniversalActionTutor::OnEnable() {
    if (animateOnEnable) StartAnimation();
}

void UniversalActionTutor::OnDisable() {
    StopAnimation();
}

engine::Object* UniversalActionTutor::RestingHand() {
    engine::Object* target = hand.Get();
    if (!target) return nullptr;
    // The resting place is read once, before a gesture has moved the hand. Reading it on later
    // starts could pick up a position in mid-drag, and the hand would drift.
    if (!_startKnown) {
        _startKnown = true;
        _handStart = target->LocalPosition();
    }
    // Killed before the pose is reset, since a running tween would overwrite it.
    engine::tweens::Kill(*target);
    target->SetLocalPosition(_handStart);
    target->SetLocalScale(1);
    return target;
}

void UniversalActionTutor::StartAnimation() {
    if (engine::Object* target = RestingHand())
        engine::tweens::LocalScale(*target, glm::vec3(kTapScale), kTapSeconds)
            .SetEase(engine::Ease::OutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo);
}

// One cycle lasts 2.1 s: .6 down, .6 held, .6 up and .3 at rest. It ends at scale 1, where it
// began, so the loop does not jump.
void PressAndHoldActionTutor::StartAnimation() {
    engine::Object* target = RestingHand();
    if (!target) return;
    // Down, a hold as long as the press, then up: one press a cycle.
    engine::tweens::NewSequence(target)
        .Append(engine::tweens::LocalScale(*target, glm::vec3(kPressScale), kPressSeconds)
                    .SetEase(engine::Ease::InOutSine))
        .AppendInterval(kHoldSeconds)
        .Append(
            engine::tweens::LocalScale(*target, glm::vec3(1), kPressSeconds).SetEase(engine::Ease::InOutSine))
        .AppendInterval(kHoldSeconds * .5)
        .Handle()
        .SetLoops(-1);
}

void DragToMoveActionTutor::StartAnimation() {
    engine::Object* target = RestingHand();
    if (!target) return;
    // The drag is centred on the resting place: a hand resting at x 20 swings between -130 and
    // 170.
    target->SetLocalPosition(HandStart() - glm::vec3(kDragReach, 0, 0));
    engine::tweens::LocalMove(*target, HandStart() + glm::vec3(kDragReach, 0, 0), kDragSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void UniversalActionTutor::StopAnimation() {
    if (engine::Object* target = hand.Get()) engine::tweens::Kill(*target);
}

void ActionTutorOverlay::Awake() {
    HideTutors();
}

void ActionTutorOverlay::ShowTutor(TutorialType type) {
    // Adds its hints to those shown: a step's hint stays until the overlay hides.
    bool any = false;
    for (const engine::Ref<UniversalActionTutor>& tutor : tutors)
        if (tutor && tutor->tutorialType == type) {
            tutor->GetObject().SetActive(true);
            any = true;
        }
    // Only hints of the requested gesture count here; others still shown from an earlier call do
    // not keep the overlay open.
    if (!any) Hide();
}

void ActionTutorOverlay::HideTutors() {
    for (const engine::Ref<UniversalActionTutor>& tutor : tutors)
        if (tutor) tutor->GetObject().SetActive(false);
}

void ActionTutorOverlay::OnStartHide() {
    HideTutors();
}
