/*
 * Drives the seam and syringe games as per-frame routines that begin when the intro completes and
 * end by calling StopGame themselves. Input reaches the seam routine through the press button and
 * a tap flag, and the syringe routine through the joystick overlay. A win sets _giveReward before
 * StopGame, because the reward is decided at the end of the outro. Closing a game early goes
 * through the same StopGame, which stops the routine wherever it stands and puts the props back.
 * SyringeObject does the sensing: its Update refreshes syringeInRightPlace, and the syringe
 * routine reads that flag to choose between injecting and withdrawing.
 */
#include "progression/minigames/treatment_minigames.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/animation/tweens.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/widgets/joystick.h"
#include "progression/widgets/physics_button.h"
#include "ui/overlays/live_overlays.h"
#include "ui/overlays/minigame_overlays.h"
#include "ui/screens/tkgui.h"

namespace {
constexpr double kHappyPause = 2;
constexpr double kPullSlack = .1;
constexpr float kPulledThread = .5f;
constexpr double kReturnSeconds = 1;
constexpr double kStopReturnSeconds = .3;
/// The syringe's tilt falls off with the distance from the centre as 1 / sqrt(d² / kTiltFalloff).
constexpr float kTiltFalloff = 10;
constexpr float kRayLength = 1;

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (object) object->SetActive(active);
}

// Both lambdas hold a Ref and test it, so a tween that outlives its group does nothing. The group
// is also the tween's owner, which is what ShowSeam passes to Kill.
engine::Tween FadeGroup(engine::CanvasGroup& group, float to, double seconds) {
    engine::Ref<engine::CanvasGroup> target(&group);
    return engine::tweens::Float(
        group, [target] { return target ? target->alpha : 0.f; },
        [target](const float& a) {
            if (target) target->alpha = a;
        },
        to, seconds);
}
}  // namespace

// None matches no face, so it hides all three.
void Emotions::Set(EmotionType emotion) const {
    SetActive(happy, emotion == EmotionType::Happy);
    SetActive(fear, emotion == EmotionType::Fear);
    SetActive(hurt, emotion == EmotionType::Hurt);
}

// Seams.

SeamsMinigame::SeamsMinigame() {
    tutorialType = TutorialType::PressAndHold;
}

// The scale is read here, before a pull has squashed the seam, because ShowSeam restores it and
// SeamRoutine derives the pulled scale from it.
void SeamsMinigame::OnWake() {
    if (seamAnimator) _seamScale = seamAnimator->LocalScale();
    if (PhysicsButton* button = physicsButton.Get()) {
        button->onPointerDown.Subscribe(this, &SeamsMinigame::OnPointerDown);
        button->onPointerUp.Subscribe(this, &SeamsMinigame::OnPointerUp);
    }
}

void SeamsMinigame::PlayIntro(Callback callback) {
    SetEmotion(EmotionType::Fear);
    Minigame::PlayIntro(std::move(callback));
}

void SeamsMinigame::OnIntroComplete() {
    Minigame::OnIntroComplete();
    StartRoutine(SeamRoutine());
}

// The last pull leaves the seam squashed and perhaps still tweening, so running tweens are killed
// before the scale and alpha are set; otherwise they could overwrite the fresh values.
void SeamsMinigame::ShowSeam() {
    if (seamAnimator) {
        engine::tweens::Kill(*seamAnimator);
        seamAnimator->SetLocalScale(_seamScale);
        seamAnimator->SetActive(true);
    }
    if (seamCanvasGroup) {
        engine::tweens::Kill(*seamCanvasGroup);
        seamCanvasGroup->alpha = 0;
        FadeGroup(*seamCanvasGroup, 1, showSeamFadeDuration);
    }
    _seamShowed = true;
}

// SeamRoutine tweens the scale on the thread's object and the alpha on the image itself, so both
// owners have to be killed before the values are restored.
void SeamsMinigame::ResetThreads() {
    for (const engine::Ref<engine::Image>& thread : {threadSprite1, threadSprite2}) {
        if (!thread) continue;
        engine::tweens::Kill(thread->GetObject());
        engine::tweens::Kill(*thread);
        thread->GetObject().SetActive(true);
        thread->fillAmount = 0;
        thread->GetObject().SetLocalScale(1);
        thread->color.a = 1;
    }
}

void SeamsMinigame::SetThreads(float fill) {
    _threadProgress = fill;
    for (const engine::Ref<engine::Image>& thread : {threadSprite1, threadSprite2})
        if (thread) thread->fillAmount = fill;
}

// Runs one game in order: show the seam, draw the thread in while pressed, wait for a tap, pull
// tight, then stop as won. StopGame can end it at any wait, so nothing here may rely on the later
// steps being reached.
engine::Routine SeamsMinigame::SeamRoutine() {
    SetEmotion(EmotionType::Fear);
    ResetThreads();
    _threadProgress = 0;
    if (!_seamShowed) {
        ShowSeam();
        co_await engine::Seconds(showSeamFadeDuration);
    }
    PhysicsButton* button = physicsButton.Get();
    // Pressing draws the thread in; letting go pauses it.
    float held = 0;
    while (_threadProgress < 1) {
        if (button && button->IsPressed()) {
            held += static_cast<float>(GetWorld().GetTime().deltaTime);
            // The fill comes from the total time held, not from one press: with a duration of 2,
            // presses of .5 s and .5 s give .5. The floor on the duration avoids a division by
            // zero.
            SetThreads(std::min(1.f, held / std::max(threadsAppearanceDuration, 1e-3f)));
            SetEmotion(EmotionType::Hurt);
        } else {
            SetEmotion(EmotionType::Fear);
        }
        co_await engine::NextFrame{};
    }
    // The press that finished the thread is not the tap that pulls it: only a finger that lands again is.
    if (button) button->SetIsPressed(false);
    // A finger still down from the hold has left this flag raised through OnPointerDown, and the
    // wait below would end at once.
    _playerTapOnRightPlace = false;
    SetEmotion(EmotionType::Fear);
    if (Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i())
        screens->ShowUI<ActionTutorOverlay>().ShowTutor(TutorialType::Tap);
    while (!_playerTapOnRightPlace) co_await engine::NextFrame{};
    _playerTapOnRightPlace = false;
    if (button) button->SetIsPressed(false);
    SetEmotion(EmotionType::Hurt);
    // The seam closes to a fifth of its height while both threads shrink to half their width; only
    // the first thread also fades.
    if (seamAnimator)
        engine::tweens::LocalScale(*seamAnimator, glm::vec3(_seamScale.x, _seamScale.y * .2f, _seamScale.z),
                                   seamAnimationDuration)
            .SetEase(engine::Ease::InQuint);
    if (threadSprite1) {
        engine::Ref<engine::Image> first = threadSprite1;
        engine::tweens::Float(
            *first, [first] { return first ? first->color.a : 0.f; },
            [first](const float& a) {
                if (first) first->color.a = a;
            },
            0.f, seamAnimationDuration);
    }
    for (const engine::Ref<engine::Image>& thread : {threadSprite1, threadSprite2})
        if (thread)
            engine::tweens::LocalScale(thread->GetObject(), {kPulledThread, 1, 1}, seamAnimationDuration)
                .SetEase(engine::Ease::InQuint);
    // The slack lets the tweens finish before the seam is hidden: with the default duration of 2
    // the wait is 2.1 s.
    co_await engine::Seconds(seamAnimationDuration + kPullSlack);
    SetActive(seamAnimator, false);
    _seamShowed = false;
    SetEmotion(EmotionType::Happy);
    co_await engine::Seconds(kHappyPause);
    // This has to be set before StopGame, which stops all routines, this one included, so no step
    // may follow it.
    _giveReward = true;
    StopGame();
}

// The phase test comes first because the cleanup below must not run for an idle game or a second
// time during the outro.
void SeamsMinigame::StopGame() {
    if (CurrentPhase() != Phase::Intro && CurrentPhase() != Phase::Playing) return;
    // What the game left half done goes with it, so that the next game starts afresh: the seam shows again
    // and the thread is drawn from nothing.
    StopAllRoutines();
    Minigame::StopGame();
    SetEmotion(EmotionType::None);
    for (const engine::Ref<engine::Image>& thread : {threadSprite1, threadSprite2})
        if (thread) thread->GetObject().SetActive(false);
    SetActive(seamAnimator, false);
    _seamShowed = false;
    _playerTapOnRightPlace = false;
    if (PhysicsButton* button = physicsButton.Get()) button->SetIsPressed(false);
}

// The syringe.

void SyringeObject::ResetPiston() {
    if (piston && pistonUpPoint) piston->SetLocalPosition(pistonUpPoint->LocalPosition());
}

// The clamp matters on the last frame, when the progress can step past 1; the piston then stops at
// its lowest point.
void SyringeObject::SetPistonValue(float value) {
    if (!piston || !pistonUpPoint || !pistonDownPoint) return;
    const float t = std::clamp(value, 0.f, 1.f);
    piston->SetLocalPosition(glm::mix(pistonUpPoint->LocalPosition(), pistonDownPoint->LocalPosition(), t));
}

// Moves only the visual part. Coming out, or going in without an injectionPos, leads to the local
// origin.
void SyringeObject::DoInjection(bool state) {
    if (!visualRoot) return;
    const glm::vec3 to = state && injectionPos ? injectionPos->LocalPosition() : glm::vec3(0);
    engine::tweens::LocalMove(*visualRoot, to, kInjectionSeconds);
}

// The flag is cleared first, so a missing origin, a miss or a hit on another tag all read as off
// target. A hit counts only within kRayLength along the needle's forward direction.
void SyringeObject::Update() {
    syringeInRightPlace = false;
    engine::Object* origin = raycastOrigin.Get();
    if (!origin) return;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(origin->Position(), origin->Forward(), kRayLength, hit, layerMask) &&
        hit.collider)
        syringeInRightPlace = hit.collider->GetObject().CompareTag(targetTag);
}

SyringeMinigame::SyringeMinigame() {
    tutorialType = TutorialType::DragToMove;
}

void SyringeMinigame::StartGame() {
    // The phase is read before the base call, which changes it. A call during a running game must
    // leave the progress alone.
    const bool idle = CurrentPhase() == Phase::Idle;
    Minigame::StartGame();
    if (idle) _gameProgress = 0;
}

void SyringeMinigame::OnIntroComplete() {
    Minigame::OnIntroComplete();
    ResetSyringe();
    if (syringeObject) syringeObject->GetObject().SetActive(true);
    StartRoutine(SyringeRoutine());
}

// The syringe stays visible while the camera flies back and is hidden only now.
void SyringeMinigame::OnOutroComplete() {
    Minigame::OnOutroComplete();
    if (syringeObject) syringeObject->GetObject().SetActive(false);
}

void SyringeMinigame::StopGame() {
    if (CurrentPhase() != Phase::Intro && CurrentPhase() != Phase::Playing) return;
    StopAllRoutines();
    if (SyringeObject* syringe = syringeObject.Get()) {
        // The needle is withdrawn and the root, not the syringe's own object, glides to the start
        // point; ResetSyringe undoes that offset before the next game.
        syringe->DoInjection(false);
        if (syringe->root && syringeStartPoint)
            engine::tweens::Move(*syringe->root, syringeStartPoint->Position(), kStopReturnSeconds);
    }
    _syringeDown = false;
    SetEmotion(EmotionType::None);
    Minigame::StopGame();
}

void SyringeMinigame::ResetSyringe() {
    SyringeObject* syringe = syringeObject.Get();
    if (!syringe) return;
    syringe->ResetPiston();
    engine::Object& body = syringe->GetObject();
    // A won game may have left the tween that carries the body home, and it would fight the new
    // position.
    engine::tweens::Kill(body);
    if (syringe->root) {
        engine::tweens::Kill(*syringe->root);
        syringe->root->SetLocalPosition(glm::vec3(0));
    }
    if (syringeStartPoint) body.SetPosition(syringeStartPoint->Position());
    // The aim starts where the body stands; an aim left from the last game would pull the syringe
    // away before any drag.
    _syringeTargetPosition = body.LocalPosition();
    _syringeDown = false;
    CalculateSyringeRotation();
}

// The drag moves an aim point, and the body follows by a share of the gap on each call. With a
// share of .1, a gap of 1 shrinks to .9 and then .81, so the pace of following depends on the
// frame rate.
void SyringeMinigame::MoveSyringe(glm::vec2 delta) {
    SyringeObject* syringe = syringeObject.Get();
    if (!syringe) return;
    const float dt = static_cast<float>(GetWorld().GetTime().deltaTime);
    _syringeTargetPosition.x += delta.x * dt * syringeMovingSpeed;
    _syringeTargetPosition.y += delta.y * dt * syringeMovingSpeed;
    if (bottomLeft && topRight) {
        // Taking the lower and higher value per axis lets the two corners be placed either way
        // round.
        const glm::vec3 low = bottomLeft->LocalPosition(), high = topRight->LocalPosition();
        _syringeTargetPosition.x =
            std::clamp(_syringeTargetPosition.x, std::min(low.x, high.x), std::max(low.x, high.x));
        _syringeTargetPosition.y =
            std::clamp(_syringeTargetPosition.y, std::min(low.y, high.y), std::max(low.y, high.y));
    }
    _syringeTargetPosition.z = 0;
    engine::Object& body = syringe->GetObject();
    const float share = std::clamp(syringeMovingSharpness, 0.f, 1.f);
    body.SetLocalPosition(glm::mix(body.LocalPosition(), _syringeTargetPosition, share));
    CalculateSyringeRotation();
}

void SyringeMinigame::CalculateSyringeRotation() {
    SyringeObject* syringe = syringeObject.Get();
    if (!syringe || !syringe->root || !centralPoint) return;
    const glm::vec3 v = syringe->root->Position() - centralPoint->Position();
    const float distance = glm::length(v);
    glm::vec3 tilt{0};
    // Exactly at the centre there is no direction to lean in, and no tilt.
    if (distance > 1e-5f) {
        // The direction is made unit length, so the tilt's size is k alone. With a multiplier of
        // 1, a distance of .5 gives about 6.3 degrees, and .05 would give about 63, which is cut
        // to the default limit of 45.
        const glm::vec3 w = engine::EulerToQuat({-90, 0, -90}) * (v / distance);
        const float k = rotationMultiplier / std::sqrt(distance * distance / kTiltFalloff);
        tilt = w * k;
        const float length = glm::length(tilt);
        if (length > maxRotationAngle) tilt *= maxRotationAngle / length;
    }
    syringe->root->SetLocalRotation(_syringeRotation * engine::EulerToQuat(tilt));
}

// Without the overlay or its stick the drag is zero, and the syringe just goes on easing toward
// its last aim.
glm::vec2 SyringeMinigame::DragDelta() const {
    Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i();
    JoystickOverlay* stick = nullptr;
    if (!screens || !screens->Get(stick) || !stick->joystick) return glm::vec2(0);
    return stick->joystick->DragDelta();
}

engine::Routine SyringeMinigame::SyringeRoutine() {
    _gameProgress = 0;
    _syringeRotation = glm::quat(1, 0, 0, 0);
    SyringeObject* syringe = syringeObject.Get();
    if (!syringe) co_return;
    while (_gameProgress < 1) {
        MoveSyringe(DragDelta());
        if (syringe->syringeInRightPlace) {
            SetEmotion(EmotionType::Hurt);
            if (_syringeDown) {
                // Progress is kept when the needle leaves the spot and resumes on return. At .1
                // per second, a .02 s frame adds .002.
                _gameProgress += progressSpeed * static_cast<float>(GetWorld().GetTime().deltaTime);
                syringe->SetPistonValue(_gameProgress);
            } else {
                // The first frame on the spot only puts the needle in.
                syringe->DoInjection(true);
                _syringeDown = true;
            }
        } else {
            SetEmotion(EmotionType::Fear);
            if (_syringeDown) syringe->DoInjection(false);
            _syringeDown = false;
        }
        co_await engine::NextFrame{};
    }
    SetEmotion(EmotionType::Happy);
    syringe->DoInjection(false);
    _syringeDown = false;
    // The return takes one second and the pause below two, so the syringe is home before StopGame
    // runs.
    if (syringeStartPoint)
        engine::tweens::LocalMove(syringe->GetObject(), syringeStartPoint->LocalPosition(), kReturnSeconds);
    co_await engine::Seconds(kHappyPause);
    _gameComplete = true;
    _giveReward = true;
    StopGame();
}
