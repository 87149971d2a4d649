/*
 * Drives a progress value between 0 and 1 and draws it as a ring. The trigger callbacks record
 * whether the player is inside, and each Update turns that, the owner's permission and the shared
 * switches into a step up or down. Every step goes through SetProgressState, which raises the take
 * event when a step reaches 1. Timer mode uses the same value for a countdown and keeps its ring
 * fully shown, so the fading is skipped.
 */
#include "hospital/zones/takeable_item_trigger_zone.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/core/run_state.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "hospital/player/player_movement.h"
#include "shell/level/level_link_hub.h"
#include "shell/parameters/game_parameters_hub.h"

namespace {
/// Share of the remaining way the ring's scale moves each frame while it fades.
constexpr float kScaleStep = 0.05f;
/// A hidden zone's ring fades out this many times faster.
constexpr float kForcedHideRate = 0.01f;

// Kept in the run state, so one change reaches every zone at once.
struct Switches {
    bool interactable = true;
    float fillMultiplier = 1;
};
}  // namespace

bool& TakeableItemTriggerZone::interactable() {
    return engine::RunState<Switches>().interactable;
}

float& TakeableItemTriggerZone::fillMultiplier() {
    return engine::RunState<Switches>().fillMultiplier;
}

// Both durations start at 0 and are divisors in Update, so a zone that is not a timer needs this
// call before its ring is driven.
void TakeableItemTriggerZone::Initialize(float takeDuration, float hideShowDuration) {
    _fillDuration = takeDuration;
    _hideShowDuration = hideShowDuration;
}

// Leaves _readyForTakeNextTime alone: a one-take zone that has just fired still waits for the
// doctor to leave.
void TakeableItemTriggerZone::ResetAll() {
    _activatedState = false;
    _progressState = 0;
    RedrawRing();
}

// Restarts the count but leaves timerTrigger as it is. The completion step needs that collider
// disabled, which OnTriggerEnter does.
void TakeableItemTriggerZone::ResetTimer() {
    timerActive = true;
    _timerAccumulatedTime = 0;
}

// Takes the steps of a countdown that ran out, without waiting. The accumulated time stays where
// it was until ResetTimer clears it.
void TakeableItemTriggerZone::SkipTime() {
    SetProgressState(1);
    if (timerTrigger) timerTrigger->SetEnabled(true);
    onTimerComplete.Raise();
    timerActive = false;
}

void TakeableItemTriggerZone::Unlock() {
    _canTake = true;
    onUnlocked.Raise();
}

bool TakeableItemTriggerZone::CanTake() const {
    PlayerMovement* movement = Movement();
    return _canTake && movement && movement->Enabled();
}

float TakeableItemTriggerZone::RingAlpha() const {
    return canvasGroup ? canvasGroup->alpha : 0;
}

PlayerMovement* TakeableItemTriggerZone::Movement() const {
    // The reference from Start is used while it lives; otherwise the hub is asked again, which
    // covers a player module that was not there at Start.
    if (PlayerMovement* movement = _playerMovement.Get()) return movement;
    LevelLinkHub* hub = LevelLinkHub::i();
    return hub ? hub->GetModule<PlayerMovement>() : nullptr;
}

// In take mode 1 is not stored: from 0.98, a step of 0.05 gives 1.03, which fires and leaves 0,
// the extra 0.03 being dropped. A drain from 0.02 by 0.05 gives -0.03 and stops at 0.
void TakeableItemTriggerZone::SetProgressState(float value) {
    if (value >= 1) {
        if (actAsTimer) {
            _progressState = 1;
        } else if (_progressState < 1) {
            // Raised before the reset, so a listener still reads the last value below 1, and any
            // progress it sets is overwritten with 0.
            onTakeEvent.Raise();
            // Locks a one-take zone until OnTriggerExit arms it again; otherwise it would refill
            // while the doctor stays.
            if (!canTakeManyTimes) _readyForTakeNextTime = false;
            _progressState = 0;
        }
    } else if (value < 0) {
        if (_progressState > 0) _progressState = 0;
    } else {
        _progressState = value;
    }
    RedrawRing();
}

void TakeableItemTriggerZone::RedrawRing() {
    if (progressBar) progressBar->fillAmount = _progressState;
}

void TakeableItemTriggerZone::Start() {
    if (canvasGroup) canvasGroup->alpha = 0;
    if (ringTransform) {
        // The scene's scale has to be read before it is zeroed, as it is the size the ring grows
        // back to.
        _startScale = ringTransform->LocalScale();
        ringTransform->SetLocalScale(glm::vec3(0));
    }
    if (LevelLinkHub* hub = LevelLinkHub::i()) _playerMovement = hub->GetModule<PlayerMovement>();
    if (actAsTimer) {
        if (ringTransform) ringTransform->SetLocalScale(_startScale);
        if (canvasGroup) canvasGroup->alpha = 1;
    }
}

void TakeableItemTriggerZone::Update() {
    // Adverts stop the countdown as well as the filling and fading.
    if (GameParametersHub::IsWatchingAd()) return;
    const auto dt = static_cast<float>(GetWorld().GetTime().deltaTime);
    UpdateProgress(dt);
    if (!actAsTimer) UpdateRing(dt);
}

void TakeableItemTriggerZone::UpdateProgress(float dt) {
    if (actAsTimer) {
        if (!interactable() || !timerActive) return;
        if (_timerAccumulatedTime < timerTargetTime) {
            _timerAccumulatedTime += dt;
            // With a target of 5, 4.99 plus a frame of 0.02 gives 5.01 and a ratio of 1.002,
            // stored as 1. The completion event follows on the next frame's pass below.
            SetProgressState(_timerAccumulatedTime / timerTargetTime);
            return;
        }
        _timerAccumulatedTime = timerTargetTime;
        // The disabled collider marks a countdown whose completion is still due; enabling it stops
        // the event from being raised again.
        if (timerTrigger && !timerTrigger->Enabled()) {
            SetProgressState(1);
            timerTrigger->SetEnabled(true);
            onTimerComplete.Raise();
            timerActive = false;
        }
        return;
    }
    const bool filling =
        interactable() && _activatedState && CanTake() && (canTakeManyTimes || _readyForTakeNextTime);
    // With a fill time of 2, both multipliers at 1 and frames of 0.02, each step is 0.01, so 100
    // frames fill the ring. When a condition fails it drains; a degradation multiplier of 3 makes
    // that take 6 seconds.
    if (filling)
        SetProgressState(_progressState + dt * GameParametersHub::Values().pickupSpeedMultiplier /
                                              (_fillDuration * fillMultiplier()));
    else
        SetProgressState(_progressState - dt / (_fillDuration * degradationMultiplier));
}

void TakeableItemTriggerZone::UpdateRing(float dt) {
    if (!canvasGroup) return;
    float& alpha = canvasGroup->alpha;
    const bool shown = interactable() && _activatedState && !ForceHide();
    engine::Object* ring = ringTransform.Get();
    if (shown && alpha < 1) {
        // Alpha grows evenly with time, 0.04 a frame for a fade time of 0.5 and frames of 0.02,
        // while the scale closes a share of the remaining gap each frame.
        alpha = std::min(1.f, alpha + dt / _hideShowDuration);
        if (ring) ring->SetLocalScale(ring->LocalScale() + (_startScale - ring->LocalScale()) * kScaleStep);
    } else if (!shown && alpha > 0) {
        // A forced hide turns a fade of 0.5 seconds into 0.005, less than a usual frame, and the
        // scale drops to zero with it.
        const float rate = ForceHide() ? kForcedHideRate : 1;
        alpha = std::max(0.f, alpha - dt / (_hideShowDuration * rate));
        if (ring) ring->SetLocalScale(ForceHide() ? glm::vec3(0) : ring->LocalScale() * (1 - kScaleStep));
    }
}

void TakeableItemTriggerZone::OnTriggerEnter(engine::Collider& other) {
    // An entry while hidden is not remembered: once the zone shows again, the doctor has to step
    // in anew.
    if (!other.GetObject().CompareTag("Player") || ForceHide()) return;
    onPlayerEnterEvent.Raise();
    if (actAsTimer) {
        onPlayerEnterActiveTimer.Raise();
        if (timerTrigger) timerTrigger->SetEnabled(false);
    } else {
        _activatedState = true;
    }
}

void TakeableItemTriggerZone::OnTriggerExit(engine::Collider& other) {
    // Unlike the entry, an exit counts while hidden too, so the zone does not go on believing the
    // doctor is inside.
    if (!other.GetObject().CompareTag("Player")) return;
    if (!canTakeManyTimes) _readyForTakeNextTime = true;
    _activatedState = false;
}
