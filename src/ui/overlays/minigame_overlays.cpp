#include "ui/overlays/minigame_overlays.h"

#include "engine/animation/tweens.h"
#include "engine/scene/object.h"

namespace {
constexpr double kPressSeconds = .6, kTapSeconds = .25, kDragSeconds = .9;
constexpr float kPressScale = .8f, kTapScale = .75f;
constexpr float kDragReach = 150;
}  // namespace

void UniversalActionTutor::OnEnable() {
    if (animateOnEnable) StartAnimation();
}

void UniversalActionTutor::OnDisable() {
    StopAnimation();
}

void UniversalActionTutor::StartAnimation() {
    engine::Object* target = hand.Get();
    if (!target) return;
    if (!_startKnown) {
        _startKnown = true;
        _handStart = target->LocalPosition();
    }
    engine::tweens::Kill(*target);
    target->SetLocalPosition(_handStart);
    target->SetLocalScale(1);
    switch (tutorialType) {
        case TutorialType::PressAndHold:
            engine::tweens::LocalScale(*target, glm::vec3(kPressScale), kPressSeconds)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo);
            break;
        case TutorialType::Tap:
            engine::tweens::LocalScale(*target, glm::vec3(kTapScale), kTapSeconds)
                .SetEase(engine::Ease::OutQuad)
                .SetLoops(-1, engine::LoopType::Yoyo);
            break;
        case TutorialType::DragToMove:
            target->SetLocalPosition(_handStart - glm::vec3(kDragReach, 0, 0));
            engine::tweens::LocalMove(*target, _handStart + glm::vec3(kDragReach, 0, 0), kDragSeconds)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo);
            break;
        case TutorialType::None:
            break;
    }
}

void UniversalActionTutor::StopAnimation() {
    if (engine::Object* target = hand.Get()) engine::tweens::Kill(*target);
}

void ActionTutorOverlay::Awake() {
    HideTutors();
}

void ActionTutorOverlay::ShowTutor(TutorialType type) {
    // One gesture at a time: the hint of the step before gives way.
    HideTutors();
    bool any = false;
    for (const engine::Ref<UniversalActionTutor>& tutor : tutors)
        if (tutor && tutor->tutorialType == type) {
            tutor->GetObject().SetActive(true);
            any = true;
        }
    if (!any) Hide();
}

void ActionTutorOverlay::HideTutors() {
    for (const engine::Ref<UniversalActionTutor>& tutor : tutors)
        if (tutor) tutor->GetObject().SetActive(false);
}

void ActionTutorOverlay::OnStartHide() {
    HideTutors();
}
