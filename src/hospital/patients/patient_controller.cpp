/*
 * Runs a patient's visit as a state machine, from the walk in, through the seat, the doctor's
 * hands and the bunk, to the walk out and back to the spawner. SetState runs the entry actions of
 * the new state once, and these switch the agent, the body collider and the take zone; Update
 * handles arrivals and the search for a seat. Medicines are struck off by RemoveStatus, and the
 * last one sends the patient away, which pays out cash and loot. FirstInitialization has to come
 * before Initialize, which draws the ailment and starts the walk.
 */
#include "hospital/patients/patient_controller.h"

#include "hospital/chunks/chunk.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "framework/utils/coroutines_helper.h"
#include "hospital/cash/cash_generator.h"
#include "hospital/config/game_level_config.h"
#include "hospital/effects/confetti_generator.h"
#include "hospital/patients/drop_items_generator.h"
#include "hospital/patients/movement_management.h"
#include "hospital/patients/patient_ill_visual_controller.h"
#include "hospital/patients/patient_spawn_manager.h"
#include "hospital/player/player_inventory.h"
#include "hospital/staff/assistants_manager.h"
#include "hospital/zones/takeable_item_trigger_zone.h"
#include "progression/boosters/in_game_bonuses.h"
#include "progression/tutorial/tutorial_target_controller.h"
#include "services/analytics/resource_events_manager.h"
#include "shell/level/level_link_hub.h"
#include "shell/parameters/game_parameters_hub.h"

using engine::Object;
using engine::Ref;

namespace {

constexpr float kSpeedSmoothing = 0.75f;
constexpr float kArrivalDistance = 0.1f;
constexpr float kExitArrivalDistance = 0.2f;
constexpr double kSitTurnSeconds = 1;
// A dropped patient walks back after this, and can be taken again after the second.
constexpr float kDropWalkBackSeconds = 0.3f;
constexpr float kDropTakeAgainSeconds = 1;

// One set of events for all patients, kept in the run's state and not in a patient, so a single
// raise reaches every subscriber.
struct PatientStatics {
    engine::Event<> recalculateSpeed;
    engine::Event<bool> onChangeShowStatus;
};

PatientStatics& Statics() {
    return engine::RunState<PatientStatics>();
}

// Null when there is no level hub; callers test the result before using it.
template <class T>
T* Module() {
    LevelLinkHub* hub = LevelLinkHub::i();
    return hub ? hub->GetModule<T>() : nullptr;
}

}  // namespace

engine::Event<>& PatientController::recalculateSpeed() {
    return Statics().recalculateSpeed;
}

engine::Event<bool>& PatientController::onChangeShowStatus() {
    return Statics().onChangeShowStatus;
}

void PatientController::ChangeTakeableShowStatusAtAllPatients(bool show) {
    onChangeShowStatus().Raise(show);
}

// A repeated request is dropped, so entry actions with lasting effects, such as the cash of
// GoAway, do not run twice in a row.
void PatientController::SetState(PatientState state) {
    if (state == _state) return;
    _state = state;
    RunEntryActions();
}

void PatientController::FirstInitialization(Ref<PatientSpawnManager> spawnManager, std::string waitPoint,
                                            std::string sitPoint, std::string exitPoint,
                                            const std::vector<MedicineType>& availableStatuses,
                                            bool useAvailableStatuses) {
    _attachedSpawner = spawnManager;
    _waitPointName = std::move(waitPoint);
    _sitPointName = std::move(sitPoint);
    _exitPointName = std::move(exitPoint);
    // Without the given list the choice shrinks to the patient's own _illStatus, so the random
    // draw in Initialize can only yield that one.
    _availableStatuses = useAvailableStatuses ? availableStatuses : std::vector<MedicineType>{_illStatus};
}

// Also used for a patient that comes back from the pool. Without random statuses, the activated
// ones and their listeners are left as they are. The spawn point must not be null.
void PatientController::Initialize(Ref<Object> spawnPoint, int cost, bool generateRandomStatuses) {
    InitializeLinks();
    if (generateRandomStatuses) {
        _activatedStatuses.clear();
        onUpdateStatuses.Clear();  // a bunk's icons from an earlier visit no longer listen
        if (!_availableStatuses.empty()) {
            engine::Random& random = GetWorld().Rules();
            // The upper bound is exclusive: three available statuses give an index of 0, 1 or 2.
            const MedicineType status = _availableStatuses[static_cast<size_t>(
                random.Range(0, static_cast<int>(_availableStatuses.size())))];
            _activatedStatuses.push_back(status);
            if (_illVisualsController) _illVisualsController->ActivateIll(status);
        }
    }
    Object& self = GetObject();
    self.SetPosition(spawnPoint->Position());
    self.SetRotation(spawnPoint->Rotation());
    if (engine::NavAgent* agent = Agent()) agent->Warp(spawnPoint->Position());
    // Without this the jump to the spawn point would be measured as a burst of speed in the next
    // Update.
    _lastPosition = self.Position();
    _speed = 0;
    // A patient back from the pool starts with an empty ring, whoever stood in it last time.
    if (TakeableItemTriggerZone* zone = TakeZone()) zone->ResetAll();
    // Assigned directly and not through SetState, so the entry actions run whatever state the
    // patient was left in.
    _state = PatientState::WalkToStartPoint;
    RunEntryActions();
    _money = cost;
}

// Adds to the list, but the visual shown is that of the first status, however many follow.
void PatientController::InitializeStatus(MedicineType status) {
    _activatedStatuses.push_back(status);
    if (_illVisualsController) _illVisualsController->ActivateIll(_activatedStatuses.front());
}

// Removes one entry at a time, so a medicine listed twice has to be given twice. With Pill and
// Syringe active, giving Pill leaves the patient in place and giving Syringe then sends it away. A
// medicine it does not need changes nothing and raises no event.
void PatientController::RemoveStatus(MedicineType status) {
    auto it = std::find(_activatedStatuses.begin(), _activatedStatuses.end(), status);
    if (it == _activatedStatuses.end()) return;
    _activatedStatuses.erase(it);
    // Raised after the erase, so listeners see the shortened list.
    onUpdateStatuses.Raise();
    if (_illVisualsController) _illVisualsController->DeactivateVisual(status);
    if (_activatedStatuses.empty() && _state != PatientState::GoAway) SetState(PatientState::GoAway);
}

void PatientController::TryTakePatient() {
    // Nobody lifts a patient on its way through the tube or back in the pool.
    if (_state == PatientState::ManualControl || _state == PatientState::Disabled) return;
    if (PlayerInventory* inventory = Module<PlayerInventory>()) inventory->TakePatient(*this);
}

void PatientController::RemoveFromReserved() {
    // The room's staff manager keeps the only claim on a patient; a room without staff has none to clear.
    if (!_attachedSpawner) return;
    if (AssistantsManager* staff = _attachedSpawner->AttachedAssistantManager()) staff->RemoveReserved(*this);
}

// Clearing the target along with the reservation means a second call releases nothing, which
// matters because one point can hold several reservations.
void PatientController::UnlockMovePoint() {
    if (_moveTarget)
        if (MovementManagement* points = Module<MovementManagement>()) points->UnblockPoint(_moveTarget);
    _moveTarget.Reset();
}

void PatientController::UpdateMaxSpeed() {
    engine::NavAgent* agent = Agent();
    if (!agent) return;
    if (_startMaxSpeed == 0) _startMaxSpeed = agent->speed;
    const float vipDay = GameParametersHub::Values().ingameBonus_vipDay_patientsSpeedMultiplier;
    // Computed from the stored base speed and not from the current one, so repeated calls do not
    // add up. With a base of 3 and a multiplier of 1.5 the result stays 4.5 during the bonus, and
    // the next call after it gives 3 again.
    agent->speed =
        InGameBonuses::IsRunning(InGameBonuses::kVipDay) ? _startMaxSpeed * vipDay : _startMaxSpeed;
}

void PatientController::ChangeMeshRenderersState(bool enabled) {
    for (const Ref<engine::MeshRenderer>& renderer : meshRenderers)
        if (renderer) renderer->SetEnabled(enabled);
}

void PatientController::ChangeTakeableZoneShowStatus(bool show) {
    if (TakeableItemTriggerZone* zone = TakeZone()) zone->SetForceHideWithLock(show);
}

CashGenerator* PatientController::GetCashGenerator() const {
    return _cashGenerator.Get();
}

TakeableItemTriggerZone* PatientController::TakeZone() const {
    return _takeableZone.Get();
}

engine::NavAgent* PatientController::Agent() const {
    return _navMeshAgent.Get();
}

void PatientController::Start() {
    InitializeLinks();
    recalculateSpeed().Subscribe(this, &PatientController::UpdateMaxSpeed);
}

// The event outlives a single patient, so the subscription made in Start has to be withdrawn here.
void PatientController::OnDestroy() {
    recalculateSpeed().Unsubscribe(this, &PatientController::UpdateMaxSpeed);
}

// Called from both Start and Initialize, since either may come first; later calls return at once.
// A patient reused from the pool keeps its links.
void PatientController::InitializeLinks() {
    if (_linksInitialized) return;
    _linksInitialized = true;
    Object& self = GetObject();
    _navMeshAgent = self.GetComponent<engine::NavAgent>();
    _takeableZone = self.GetComponentInChildren<TakeableItemTriggerZone>(true);
    _cashGenerator = self.GetComponentInChildren<CashGenerator>(true);
    _dropGenerator = self.GetComponentInChildren<DropItemsGenerator>(true);
    _illVisualsController = self.GetComponentInChildren<PatientIllVisualController>(true);
    // The base speed is read once, before anything multiplies it.
    if (_navMeshAgent) _startMaxSpeed = _navMeshAgent->speed;
    const GameLevelConfig& config = LevelConfig();
    if (_takeableZone)
        _takeableZone->Initialize(config.patientsTakeDuration, config.patientsTakeUIHideShowDuration);
}

// Runs after _state has been set, so a nested SetState from an entry action or an event listener
// starts from the new state. The animators get the state's number before anything else happens.
void PatientController::RunEntryActions() {
    SetAnimatorsInteger("PatientState", static_cast<int>(_state));
    switch (_state) {
        case PatientState::ManualControl:
            // Has to come before the agent is disabled, as StopAgent leaves a disabled agent
            // alone.
            StopAgent();
            SetAgentEnabled(false);
            if (_moveTarget)
                if (MovementManagement* points = Module<MovementManagement>())
                    points->UnblockPoint(_moveTarget);
            SetBodyCollider(true);
            // Shrunk in the tube, the patient is not to be lifted until it stands on the floor again.
            ShowTakeZone(false);
            break;
        case PatientState::WalkToStartPoint:
            // Not reserved, so many patients can share the waiting point. If none is found, Update
            // asks again.
            _moveTarget = FetchPoint(_waitPointName, false);
            SetAgentEnabled(true);
            if (_moveTarget) SetDestination(*_moveTarget);
            ShowTakeZone(true);
            SetAnimatorsBool("IsSitting", false);
            // A claim left over from before would otherwise still mark the patient as taken by an
            // assistant.
            RemoveFromReserved();
            onEnable.Raise();
            UpdateMaxSpeed();
            SetBodyCollider(true);
            break;
        // The search itself is done in Update, which asks for a seat in each frame.
        case PatientState::SearchFreeSitPoint:
            SetAnimatorsBool("IsSitting", false);
            break;
        case PatientState::WalkToSitPoint:
            // The target is the seat that Update reserved just before this state.
            if (_moveTarget) SetDestination(*_moveTarget);
            ShowTakeZone(true);
            SetAnimatorsBool("IsSitting", false);
            break;
        case PatientState::Disabled:
            if (TakeableItemTriggerZone* zone = TakeZone()) zone->SetForceHideWithLock(false);
            // Hands the patient back to its spawner.
            if (_attachedSpawner) _attachedSpawner->DeactivatePatient(*this);
            break;
        case PatientState::WaitDoctor:
            ShowTakeZone(true);
            RemoveFromReserved();
            break;
        case PatientState::OnDoctorHands:
            SetBodyCollider(false);
            // A patient can be lifted in the middle of its turn on the seat. If that tween
            // completed, FinishSitting would put it back in WaitDoctor while it is being carried.
            engine::tweens::Kill(GetObject());
            if (TutorialTargetController* marker = tutorialTarget.Get()) marker->DeactivateTarget();
            // Frees the seat for the next patient as soon as this one is lifted.
            UnlockMovePoint();
            SetAgentEnabled(false);
            ShowTakeZone(false);
            SetAnimatorsBool("IsSitting", false);
            break;
        case PatientState::WaitMedicine:
            ShowTakeZone(false);
            SetAgentEnabled(false);
            SetBodyCollider(false);
            SetAnimatorsBool("IsSitting", false);
            engine::tweens::Kill(GetObject());
            UnlockMovePoint();
            // Raised last, when the agent, the collider and the seat are already dealt with.
            onPutOnBunk.Raise();
            break;
        case PatientState::GoAway:
            EnterGoAway();
            break;
        case PatientState::WantToSit:
            EnterWantToSit();
            break;
        case PatientState::Dropped:
            EnterDropped();
            break;
    }
}

void PatientController::EnterGoAway() {
    SetBodyCollider(true);
    if (ConfettiGenerator* confetti = Module<ConfettiGenerator>())
        confetti->ActivateOnPosition(GetObject().Position());
    ReparentToSpawner();
    onGetOutOfBunk.Raise();
    // WaitMedicine switched the agent off, so it is enabled again before it gets a destination.
    SetAgentEnabled(true);
    _moveTarget = FetchPoint(_exitPointName, false);
    if (_moveTarget) SetDestination(*_moveTarget);
    const int piles = _money + static_cast<int>(GameParametersHub::Values().moneyMultiplier);
    if (_cashGenerator) _cashGenerator->GenerateCash(piles);
    ResourceEventsManager::RewardOnHeal(_money);
    // A VIP day pays in cash alone.
    if (_dropGenerator && !InGameBonuses::IsRunning(InGameBonuses::kVipDay)) _dropGenerator->GenerateDrop();
}

void PatientController::EnterWantToSit() {
    SetAgentEnabled(false);
    SetAnimatorsBool("IsSitting", false);
    // With nothing to turn to, the patient sits down at once.
    if (!_moveTarget) {
        FinishSitting();
        return;
    }
    Object& self = GetObject();
    const glm::quat parentRotation = self.Parent() ? self.Parent()->Rotation() : glm::quat(1, 0, 0, 0);
    // The seat's rotation as seen from the parent, since the tween turns the local rotation. A
    // parent at 30 degrees and a seat at 90 about the same axis give a turn to 60.
    const glm::quat seat = glm::inverse(parentRotation) * _moveTarget->Rotation();
    // The tween may outlast the patient, so its callback tests a Ref and does not rely on a bare
    // this.
    Ref<PatientController> me(this);
    engine::tweens::LocalRotate(self, seat, kSitTurnSeconds).OnComplete([me] {
        if (me) me->FinishSitting();
    });
}

// The one place that sets IsSitting to true. It comes after the state change, so the animators
// hear of WaitDoctor first.
void PatientController::FinishSitting() {
    if (_state != PatientState::WaitDoctor) SetState(PatientState::WaitDoctor);
    SetAnimatorsBool("IsSitting", true);
}

// Starts two delays that both count from the drop. A patient dropped at 5.0 seconds walks again at
// 5.3 and can be taken again at 6.0. Each callback checks the state, because the patient may have
// moved on by then.
void PatientController::EnterDropped() {
    SetBodyCollider(true);
    SetAgentEnabled(false);
    ReparentToSpawner();
    SetAnimatorsBool("IsSitting", false);
    RemoveFromReserved();
    Ref<PatientController> me(this);
    CoroutinesHelper::DoDelayedAction(
        *this,
        [me] {
            if (me) me->AfterDropSettled();
        },
        kDropWalkBackSeconds);
    ShowTakeZone(false);
    CoroutinesHelper::DoDelayedAction(
        *this,
        [me] {
            if (me) me->AfterDropShowZone();
        },
        kDropTakeAgainSeconds);
}

void PatientController::AfterDropSettled() {
    if (_state != PatientState::Dropped) return;
    SetState(PatientState::WalkToStartPoint);
    // Entering WalkToStartPoint has just opened the take zone, so it is closed again until the
    // longer delay runs out.
    ShowTakeZone(false);
}

void PatientController::AfterDropShowZone() {
    // Only the two states that can follow the drop without opening the zone themselves.
    // WalkToSitPoint and WaitDoctor open it on entry, and a patient in hands or on a bunk must
    // keep it closed.
    if (_state == PatientState::WalkToStartPoint || _state == PatientState::SearchFreeSitPoint)
        ShowTakeZone(true);
}

void PatientController::Update() {
    Object& self = GetObject();
    const float dt = static_cast<float>(GetWorld().GetTime().deltaTime);
    const glm::vec3 position = self.Position();
    // Skips frames of zero length, which would divide by zero.
    if (dt > 0) {
        // Each frame closes three quarters of the gap, which evens out jitter in the animation:
        // from 0 with a measured speed of 2 the value goes to 1.5 and then 1.875.
        _speed = _speed + (glm::distance(position, _lastPosition) / dt - _speed) * kSpeedSmoothing;
        // A NaN would otherwise carry over into each later frame.
        if (std::isnan(_speed)) _speed = 0;
    }
    _lastPosition = position;
    SetAnimatorsFloat("speed", _speed);

    switch (_state) {
        case PatientState::OnDoctorHands:
            // Set again in each frame, so that nothing else can shift the patient relative to its
            // carrier.
            self.SetLocalPosition(positionOnHand);
            break;
        case PatientState::GoAway:
            if (_moveTarget && DistanceToTarget() < kExitArrivalDistance) {
                // The target is cleared before the patient goes back to the spawner, so no old
                // exit point remains on it.
                UnlockMovePoint();
                StopAgent();
                SetState(PatientState::Disabled);
            }
            break;
        case PatientState::WalkToStartPoint:
            // Covers a waiting point that could not be found on entry.
            if (!_moveTarget) _moveTarget = FetchPoint(_waitPointName, false);
            if (_moveTarget && DistanceToTarget() < kArrivalDistance) {
                StopAgent();
                SetState(PatientState::SearchFreeSitPoint);
            }
            break;
        case PatientState::SearchFreeSitPoint:
            // Reserves the seat at once, so no other patient can be given it during the walk.
            // While all seats are taken the result is null and the patient stays in this state.
            _moveTarget = FetchPoint(_sitPointName, true);
            if (_moveTarget) SetState(PatientState::WalkToSitPoint);
            break;
        case PatientState::WalkToSitPoint:
            if (_moveTarget && DistanceToTarget() < kArrivalDistance) {
                StopAgent();
                SetState(PatientState::WantToSit);
            }
            break;
        default:
            break;
    }
}

// Visibility and taking are switched together, so a hidden zone cannot be used and a visible one
// can.
void PatientController::ShowTakeZone(bool show) {
    if (TakeableItemTriggerZone* zone = TakeZone()) {
        zone->SetForceHide(!show);
        zone->SetCanTake(show);
    }
}

void PatientController::SetBodyCollider(bool enabled) {
    if (physicCollider) physicCollider->SetEnabled(enabled);
}

void PatientController::SetAgentEnabled(bool enabled) {
    if (engine::NavAgent* agent = Agent()) agent->SetEnabled(enabled);
}

// Stops by making the current position the destination, which leaves the agent enabled for the
// next walk.
void PatientController::StopAgent() {
    engine::NavAgent* agent = Agent();
    if (agent && agent->Enabled()) agent->SetDestination(GetObject().Position());
}

void PatientController::SetDestination(const Object& target) {
    if (engine::NavAgent* agent = Agent()) agent->SetDestination(target.Position());
}

// Inactive animators are skipped and not updated later. The state's number is sent only on entry,
// so an animator activated afterwards gets it at the next state change.
void PatientController::SetAnimatorsInteger(const char* name, int value) {
    for (const Ref<engine::Animator>& animator : animators)
        if (animator && animator->GetObject().ActiveInHierarchy()) animator->SetInteger(name, value);
}

void PatientController::SetAnimatorsFloat(const char* name, float value) {
    for (const Ref<engine::Animator>& animator : animators)
        if (animator && animator->GetObject().ActiveInHierarchy()) animator->SetFloat(name, value);
}

void PatientController::SetAnimatorsBool(const char* name, bool value) {
    for (const Ref<engine::Animator>& animator : animators)
        if (animator && animator->GetObject().ActiveInHierarchy()) animator->SetBool(name, value);
}

void PatientController::ReparentToSpawner() {
    if (_attachedSpawner) GetObject().SetParent(&_attachedSpawner->GetObject(), true);
}

// The target must not be null; callers check it first.
float PatientController::DistanceToTarget() const {
    return glm::distance(GetObject().Position(), _moveTarget->Position());
}

// Null when the level has no waypoint module, the group is missing or empty, or its points are all
// reserved.
Ref<Object> PatientController::FetchPoint(const std::string& group, bool reserve) const {
    MovementManagement* points = Module<MovementManagement>();
    return points ? points->GetPoint(group, reserve) : nullptr;
}

void PatientController::RegisterInChunk(Chunk& chunk) {
    if (relatedChunk) return;  // the first chunk only
    relatedChunk = &chunk;
    chunk.RegisterPatient(*this);
}
