/*
 * Drives a companion through its visit as a state machine. A state's entry actions set up the
 * agent, the parent and the target point once, while Update watches the distance to that target
 * and moves on to the next state. The way in runs from the waiting point through the search for a
 * free seat to the turn on it, and ends in WaitDoctor. From there the state changes only through
 * SetState calls from outside. FirstInitialization must come before Initialize, because the first
 * entry action already looks up a point by name.
 */
#include "hospital/patients/patient_companion_controller.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/world.h"
#include "hospital/patients/movement_management.h"
#include "hospital/patients/patient_spawn_manager.h"
#include "shell/level/level_link_hub.h"

using engine::Object;
using engine::Ref;

namespace {
// The share of the gap to the measured speed closed in each frame, whatever the frame's length.
constexpr float kSpeedSmoothing = 0.75f;
constexpr float kArrivalDistance = 0.1f;
// A companion leaves the scene as soon as it is near the exit.
constexpr float kExitArrivalDistance = 2;
constexpr double kSitTurnSeconds = 1;

MovementManagement* Points() {
    LevelLinkHub* hub = LevelLinkHub::i();
    return hub ? hub->GetModule<MovementManagement>() : nullptr;
}
}  // namespace

// Keeps the group names only; the points are looked up when a state needs them. The medicines and
// the flag are ignored, as a companion has no ailment.
void PatientCompanionController::FirstInitialization(Ref<PatientSpawnManager> spawnManager,
                                                     std::string waitPoint, std::string sitPoint,
                                                     std::string exitPoint, const std::vector<MedicineType>&,
                                                     bool) {
    _attachedSpawner = spawnManager;
    _waitPointName = std::move(waitPoint);
    _sitPointName = std::move(sitPoint);
    _exitPointName = std::move(exitPoint);
}

// The spawn point must not be null. The state is assigned directly, because SetState would skip
// the entry actions if the companion were already in WalkToStartPoint.
void PatientCompanionController::Initialize(Ref<Object> spawnPoint) {
    InitializeLinks();
    Object& self = GetObject();
    self.SetPosition(spawnPoint->Position());
    self.SetRotation(spawnPoint->Rotation());
    if (_navMeshAgent) _navMeshAgent->Warp(spawnPoint->Position());
    _state = PatientCompanionState::WalkToStartPoint;
    RunEntryAction();
}

// Asking for the current state does nothing, so a repeated call does not restart a walk or a turn.
// An entry action may itself call this, as WantToSit does when it has no target.
void PatientCompanionController::SetState(PatientCompanionState state) {
    if (state == _state) return;
    _state = state;
    RunEntryAction();
}

void PatientCompanionController::Start() {
    InitializeLinks();
}

// Runs once, from Start or Initialize, whichever comes first.
void PatientCompanionController::InitializeLinks() {
    if (_linksInitialized) return;
    _linksInitialized = true;
    _navMeshAgent = GetObject().GetComponent<engine::NavAgent>();
}

void PatientCompanionController::RunEntryAction() {
    // The animators receive the enum's number, so changing a value in PatientCompanionState
    // changes what they see.
    for (const Ref<engine::Animator>& animator : animators)
        if (animator && animator->GetObject().ActiveInHierarchy())
            animator->SetInteger("PatientState", static_cast<int>(_state));
    switch (_state) {
        case PatientCompanionState::Disabled:
            GetObject().SetActive(false);
            break;
        case PatientCompanionState::WaitPatient:
            if (_navMeshAgent) _navMeshAgent->SetEnabled(false);
            ReparentToSpawner();
            break;
        case PatientCompanionState::GoAway:
            ReparentToSpawner();
            // The agent must be enabled before SendTo, which skips a disabled one.
            if (_navMeshAgent) _navMeshAgent->SetEnabled(true);
            _moveTarget = FetchPoint(_exitPointName, false);
            SendTo(_moveTarget);
            break;
        case PatientCompanionState::WantToSit: {
            if (_navMeshAgent) _navMeshAgent->SetEnabled(false);
            // With no seat to turn to, the companion counts as seated at once.
            if (!_moveTarget) {
                FinishSitting();
                break;
            }
            Object& self = GetObject();
            // The tween works on the local rotation, so the seat's world rotation is converted by
            // the inverse of the parent's. With the parent turned 90 degrees and the seat 120
            // about the same axis, the local goal is 30.
            const glm::quat parent = self.Parent() ? self.Parent()->Rotation() : glm::quat(1, 0, 0, 0);
            Ref<PatientCompanionController> me(this);
            engine::tweens::LocalRotate(self, glm::inverse(parent) * _moveTarget->Rotation(), kSitTurnSeconds)
                .OnComplete([me] {
                    if (me) me->FinishSitting();
                });
            break;
        }
        case PatientCompanionState::GoToWaitPatientPoint:
            // A turn still running has to be stopped, as its completion would switch the companion
            // to WaitDoctor.
            engine::tweens::Kill(GetObject());
            // The seat is released before the next lookup overwrites _moveTarget, which is the
            // only record of it.
            ReleaseSeat();
            if (_navMeshAgent) _navMeshAgent->SetEnabled(true);
            _moveTarget = FetchPoint(patientWaitPointName, false);
            SendTo(_moveTarget);
            break;
        case PatientCompanionState::WalkToSitPoint:
            SendTo(_moveTarget);
            break;
        case PatientCompanionState::WalkToStartPoint:
            if (_navMeshAgent) _navMeshAgent->SetEnabled(true);
            _moveTarget = FetchPoint(_waitPointName, false);
            SendTo(_moveTarget);
            break;
        default:
            break;
    }
}

void PatientCompanionController::FinishSitting() {
    SetState(PatientCompanionState::WaitDoctor);
}

void PatientCompanionController::Update() {
    Object& self = GetObject();
    const float dt = static_cast<float>(GetWorld().GetTime().deltaTime);
    const glm::vec3 position = self.Position();
    // A frame of zero length is skipped to avoid dividing by zero. The NaN check matters because
    // each value builds on the last, so one NaN would otherwise stay for good.
    if (dt > 0) {
        _speed = _speed + (glm::distance(position, _lastPosition) / dt - _speed) * kSpeedSmoothing;
        if (std::isnan(_speed)) _speed = 0;
    }
    _lastPosition = position;
    for (const Ref<engine::Animator>& animator : animators)
        if (animator && animator->GetObject().ActiveInHierarchy()) animator->SetFloat("speed", _speed);

    switch (_state) {
        case PatientCompanionState::GoAway:
            if (_moveTarget && DistanceToTarget() < kExitArrivalDistance)
                SetState(PatientCompanionState::Disabled);
            break;
        case PatientCompanionState::GoToWaitPatientPoint:
            if (_moveTarget && DistanceToTarget() < kArrivalDistance)
                SetState(PatientCompanionState::WaitPatient);
            break;
        case PatientCompanionState::WalkToStartPoint:
            // The lookup on entry may have found nothing, so it is repeated here. A point found
            // this late becomes the target, but SendTo is not called for it.
            if (!_moveTarget) _moveTarget = FetchPoint(_waitPointName, false);
            if (_moveTarget && DistanceToTarget() < kArrivalDistance)
                SetState(PatientCompanionState::SearchFreeSitPoint);
            break;
        case PatientCompanionState::SearchFreeSitPoint:
            // Asked again in each frame until a seat is free. Reserving it here keeps others off
            // it while the companion is still walking there.
            _moveTarget = FetchPoint(_sitPointName, true);
            if (_moveTarget) SetState(PatientCompanionState::WalkToSitPoint);
            break;
        case PatientCompanionState::WalkToSitPoint:
            if (_moveTarget && DistanceToTarget() < kArrivalDistance)
                SetState(PatientCompanionState::WantToSit);
            break;
        default:
            break;
    }
}

void PatientCompanionController::SendTo(const Ref<Object>& target) {
    if (target && _navMeshAgent && _navMeshAgent->Enabled())
        _navMeshAgent->SetDestination(target->Position());
}

void PatientCompanionController::ReparentToSpawner() {
    if (_attachedSpawner) GetObject().SetParent(&_attachedSpawner->GetObject(), true);
}

// Needs a target; callers test _moveTarget first.
float PatientCompanionController::DistanceToTarget() const {
    return glm::distance(GetObject().Position(), _moveTarget->Position());
}

Ref<Object> PatientCompanionController::FetchPoint(const std::string& group, bool reserve) const {
    MovementManagement* points = Points();
    return points ? points->GetPoint(group, reserve) : nullptr;
}

void PatientCompanionController::ReleaseSeat() {
    if (_moveTarget)
        if (MovementManagement* points = Points()) points->UnblockPoint(_moveTarget);
}
