/*
 * Walks an assistant to a place and reports the outcome through callbacks. Each GoTo method stops
 * the walk in progress, then Begin starts a routine that polls the distance and ends in Finish or,
 * for an errand, possibly in Fail. A waiting point taken from MovementManagement stays in _target
 * after arrival until FreeTargetPoint gives it back. The agent's speed is recomputed from a fixed
 * base and separate factors for carrying, upgrades and the VIP day.
 */
#include "hospital/staff/assistant_movement.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/world.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/medicine/medicine_stand_controller.h"
#include "hospital/patients/movement_management.h"
#include "hospital/patients/patient_controller.h"
#include "progression/boosters/in_game_bonuses.h"
#include "shell/level/level_link_hub.h"
#include "shell/parameters/game_parameters_hub.h"

using engine::Ref;

namespace {
MovementManagement* Points() {
    LevelLinkHub* hub = LevelLinkHub::i();
    return hub ? hub->GetModule<MovementManagement>() : nullptr;
}
}  // namespace

void AssistantMovement::Awake() {
    InitializeParameters();
}

void AssistantMovement::Start() {
    SetIsSlowed(false);
}

void AssistantMovement::InitializeParameters() {
    // The base may be read just once: if a base of 4 had been halved to 2, a second reading would
    // make 2 the base and the next halving would give 1.
    if (_isParametersInitialized) return;
    _isParametersInitialized = true;
    _navMeshAgent = GetObject().GetComponent<engine::NavAgent>();
    // The base speed is the agent's own, taken before any factor has touched it; the staff manager may
    // recompute a VIP assistant's speed before this object has woken.
    if (_navMeshAgent) _defaultMovementSpeed = _navMeshAgent->speed;
    _animator = GetObject().GetComponentInChildren<engine::Animator>(true);
    _lastPosition = GetObject().Position();
}

float AssistantMovement::DefaultMovementSpeed() {
    InitializeParameters();
    return _defaultMovementSpeed;
}

engine::NavAgent* AssistantMovement::Agent() {
    if (!_navMeshAgent) _navMeshAgent = GetObject().GetComponent<engine::NavAgent>();
    return _navMeshAgent.Get();
}

void AssistantMovement::Update() {
    const float dt = static_cast<float>(GetWorld().GetTime().deltaTime);
    const glm::vec3 position = GetObject().Position();
    // A frame without elapsed time is skipped to avoid dividing by zero. Otherwise the value moves
    // a fixed share towards the measured speed: from 2 towards 4 with a share of 0.25 gives 2.5. A
    // NaN is cleared because it would survive the later sums.
    if (dt > 0) {
        _speed += (glm::distance(position, _lastPosition) / dt - _speed) * kSpeedSmoothing;
        if (std::isnan(_speed)) _speed = 0;
    }
    _lastPosition = position;
    // A carrying assistant steps slower as well as moving slower.
    if (engine::Animator* animator = _animator.Get()) animator->SetFloat("speed", _speedMultilpier * _speed);
}

void AssistantMovement::SetIsSlowed(bool slowed) {
    _isSlowed = slowed;
    _speedMultilpier = slowed ? slowMultiplier : 1.f;
    if (GetObject().ActiveInHierarchy()) UpdateMaxSpeed(false);
}

void AssistantMovement::UpdateMaxSpeed(bool useVipDayMultiplier) {
    engine::NavAgent* agent = Agent();
    if (!agent) return;
    // Starts from the base, not from the agent's current speed, so repeated calls do not pile up:
    // 4 with a carrying factor of 0.5 and an upgrade of 1.5 gives 3 however often it runs.
    float speed = DefaultMovementSpeed() * _speedMultilpier * _speedUpgradeMultilpier;
    if (useVipDayMultiplier && InGameBonuses::IsRunning(InGameBonuses::kVipDay))
        speed *= GameParametersHub::Values().ingameBonus_vipDay_speedMultiplier;
    agent->speed = speed;
}

void AssistantMovement::UpdateMultiplier(float movementMultiplier) {
    _speedUpgradeMultilpier = movementMultiplier;
    UpdateMaxSpeed(false);
}

void AssistantMovement::Initialize(Ref<engine::Object> stand, StandsTable stands) {
    waitStand = stand;
    medicineStands = std::move(stands);
}

void AssistantMovement::InitializeWaitPoint(std::string name) {
    waitPointName = std::move(name);
}

void AssistantMovement::UpdateDestinationWithForceDelay(const glm::vec3& destination) {
    const double now = GetWorld().GetTime().time;
    // Requests inside the delay are discarded, not queued, and do not restart it. With a delay of
    // 0.5 and a request accepted at 10.0, one at 10.3 is dropped and one at 10.6 gets through.
    if (now - _lastTimeUsedUpdateDestination <= forceUpdateDestinationDelay) return;
    _lastTimeUsedUpdateDestination = now;
    if (engine::NavAgent* agent = Agent()) agent->SetDestination(destination);
}

bool AssistantMovement::IsMoving() const {
    return IsRoutineRunning(_movementCallBackCoroutine);
}

void AssistantMovement::StopCurrentMove() {
    StopRoutine(_movementCallBackCoroutine);
    // Standing still means a destination at its own position. That also lets the next errand take
    // effect at once, because RetargetWhenReached sets a target only when the current destination
    // is near.
    engine::NavAgent* agent = Agent();
    if (agent && agent->Enabled() && GetObject().ActiveInHierarchy())
        agent->SetDestination(GetObject().Position());
}

void AssistantMovement::FreeTargetPoint() {
    if (_target && usePointsForWaiting)
        if (MovementManagement* points = Points()) points->UnblockPoint(_target);
    _target.Reset();
}

void AssistantMovement::Begin(engine::Routine routine) {
    // An errand may end inside its first step, and its callback may begin the next one: that one is kept.
    const uint64_t errand = ++_errandsBegun;
    const engine::RoutineHandle handle = StartRoutine(std::move(routine));
    // Traced: errand 1 ends in its first step and its callback begins errand 2, which stores its
    // handle. Back here the counter is 2, not 1, so the finished handle does not replace the
    // running one.
    if (_errandsBegun == errand) _movementCallBackCoroutine = handle;
}

void AssistantMovement::GoToWaitStand(Callback callback) {
    StopCurrentMove();
    // A point reserved by an earlier wait is given back before another is taken.
    FreeTargetPoint();
    Begin(WaitStandRoutine(std::move(callback)));
}

void AssistantMovement::GoToPatient(PatientController& patient, PatientState goodStateForMove,
                                    PatientState goodStateForMove2, Callback callback,
                                    Callback failedCallback) {
    StopCurrentMove();
    FreeTargetPoint();
    Ref<PatientController> target(&patient);
    Keep keep = [target, goodStateForMove, goodStateForMove2] {
        return target && (target->State() == goodStateForMove || target->State() == goodStateForMove2);
    };
    Begin(Errand(Ref<engine::Object>(&patient.GetObject()), kPatientArrival, std::move(keep),
                 std::move(callback), std::move(failedCallback)));
}

void AssistantMovement::GoToBunk(BunkController& target, Callback callback, Callback failedCallback) {
    StopCurrentMove();
    Ref<BunkController> bunk(&target);
    Keep keep = [bunk] { return bunk && bunk->IsFree(); };
    Begin(Errand(Ref<engine::Object>(&target.GetObject()), kBunkArrival, std::move(keep), std::move(callback),
                 std::move(failedCallback)));
}

void AssistantMovement::GoToMedicineStand(MedicineType medicineType, PatientController* patient,
                                          Callback callback, Callback failedCallback) {
    StopCurrentMove();
    const auto it = medicineStands.find(medicineType);
    if (it == medicineStands.end() || !it->second || !patient) {
        // Reported before this method returns, so a caller has to set its state before the call.
        // Without a patient the keep condition has nothing to watch, hence the refusal.
        if (failedCallback) failedCallback();
        return;
    }
    Ref<PatientController> target(patient);
    Keep keep = [target] { return target && target->State() == PatientState::WaitMedicine; };
    Begin(Errand(Ref<engine::Object>(&it->second->GetObject()), kStandArrival, std::move(keep),
                 std::move(callback), std::move(failedCallback)));
}

bool AssistantMovement::RetargetWhenReached(const glm::vec3& target) {
    engine::NavAgent* agent = Agent();
    if (!agent || !agent->Enabled()) return false;
    // A target that moves is followed in legs: the agent first reaches the spot it was sent to,
    // then gets the new position.
    if (glm::distance(agent->Destination(), GetObject().Position()) > kErrandRetarget) return false;
    agent->SetDestination(target);
    return true;
}

bool AssistantMovement::Within(const glm::vec3& target, float radius) const {
    return glm::distance(target, GetObject().Position()) <= radius;
}

// Clearing the handle first keeps a GoTo call made by the callback from stopping the routine that
// is still running that callback.
void AssistantMovement::Finish(const Callback& callback) {
    // The routine is over; the callback may start the next errand.
    _movementCallBackCoroutine = {};
    if (callback) callback();
}

void AssistantMovement::Fail(const Callback& failedCallback) {
    // Stopped first, so that an errand the callback starts is not stopped with this one.
    StopCurrentMove();
    if (failedCallback) failedCallback();
}

engine::Routine AssistantMovement::WaitStandRoutine(Callback callback) {
    if (usePointsForWaiting)
        if (MovementManagement* points = Points()) _target = points->GetPoint(waitPointName, true);
    // A point from MovementManagement wins over waitStand. With neither, the loop is skipped and
    // the callback is not called.
    const Ref<engine::Object> place = _target ? _target : waitStand;
    while (place) {
        const glm::vec3 target = place->Position();
        bool retargeted = false;
        engine::NavAgent* agent = Agent();
        // Unlike an errand, this redirects the agent as soon as the place is too far from its
        // destination, without waiting for it to get there.
        if (agent && agent->Enabled() && glm::distance(agent->Destination(), target) > kWaitRetarget) {
            agent->SetDestination(target);
            retargeted = true;
        }
        if (Within(target, kWaitArrival)) {
            Finish(callback);
            co_return;
        }
        if (retargeted)
            co_await engine::NextFrame();
        else
            co_await engine::NextFixedStep();
    }
}

// The callbacks and the condition are taken by value because the routine outlives the call that
// made it. Arrival is tested before the condition, so a walk that arrives succeeds even if the
// condition has just lapsed. A lost target and a lapsed condition both end in failedCallback.
engine::Routine AssistantMovement::Errand(Ref<engine::Object> target, float arrival, Keep keep,
                                          Callback callback, Callback failedCallback) {
    // Arrival and the keep condition are tested on every pass, the one that re-targets too.
    while (target) {
        const glm::vec3 at = target->Position();
        const bool retargeted = RetargetWhenReached(at);
        if (Within(at, arrival)) {
            Finish(callback);
            co_return;
        }
        if (!keep()) break;
        if (retargeted)
            co_await engine::NextFrame();
        else
            co_await engine::NextFixedStep();
    }
    Fail(failedCallback);
}
