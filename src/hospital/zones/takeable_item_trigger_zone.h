#pragma once
// The hold-to-take zone of patients, medicine stands and income stations: while the doctor stands inside and
// the owner allows it, a small ring fills; when full it raises onTakeEvent and starts again from empty. The
// owner decides what is taken through CanTake and the two hide flags. In timer mode the ring is a countdown
// that fills on its own once started.

#include <glm/vec3.hpp>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Image;
class CanvasGroup;
class Collider;
}  // namespace engine
class PlayerMovement;

class TakeableItemTriggerZone : public engine::Behaviour {
public:
    /// Master switch of every zone: while false none fills, drains, shows or hides.
    static bool& interactable();
    /// Divides the fill rate of every zone; the VIP day speeds pickups through it.
    static float& fillMultiplier();

    // Set by the scene.
    /// The ring empties from full in the fill time times this.
    float degradationMultiplier = 0;
    bool canTakeManyTimes = true;
    engine::Event<> onTakeEvent;
    engine::Event<> onPlayerEnterEvent;
    engine::Event<> onUnlocked;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// The object whose local scale grows and shrinks with the ring (the canvas group's).
    engine::Ref<engine::Object> ringTransform;
    bool actAsTimer = false;
    bool timerActive = true;
    float timerTargetTime = 5;
    engine::Ref<engine::Collider> timerTrigger;
    engine::Event<> onTimerComplete;
    engine::Event<> onPlayerEnterActiveTimer;

    /// The owner passes the fill and fade times of its kind.
    void Initialize(float takeDuration, float hideShowDuration);
    /// Counts the doctor as outside and empties the ring without firing.
    void ResetAll();
    void ResetTimer();
    void SkipTime();
    void Unlock();

    float ProgressState() const { return _progressState; }
    void SetProgressState(float value);
    /// The owner allows taking and the doctor may act.
    bool CanTake() const;
    void SetCanTake(bool canTake) { _canTake = canTake; }
    bool ForceHide() const { return _forceHide || _lockForceHide; }
    void SetForceHide(bool hide) { _forceHide = hide; }
    void SetForceHideWithLock(bool hide) { _lockForceHide = hide; }
    /// The doctor is inside.
    bool ActivatedState() const { return _activatedState; }
    float RingAlpha() const;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Start() override;
    void Update() override;
    void UpdateProgress(float dt);
    void UpdateRing(float dt);
    void RedrawRing();
    PlayerMovement* Movement() const;

    bool _canTake = false;
    float _fillDuration = 0;
    float _hideShowDuration = 0;
    bool _activatedState = false;
    bool _forceHide = false;
    bool _lockForceHide = false;
    bool _readyForTakeNextTime = true;
    float _timerAccumulatedTime = 0;
    float _progressState = 0;
    glm::vec3 _startScale{1};
    engine::Ref<PlayerMovement> _playerMovement;
};
