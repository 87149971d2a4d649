/*
 * Runs an assistant as a state machine. SetAssistantState stores a state and runs its entry
 * action, while ManagedUpdate polls the manager's lists in the two states that wait for a patient
 * or a bunk. The walks belong to AssistantMovement, whose callbacks come back here on arrival or
 * failure and set the next state; AssistantInventory holds the patient and the needs still to
 * fetch. An entry action or a walk may change the state again before it returns, so code that
 * starts a walk sets its state first.
 */
#include "hospital/staff/assistant_controller.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/world.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/medicine/medicine_stand_controller.h"
#include "hospital/patients/patient_controller.h"
#include "hospital/staff/assistant_inventory.h"
#include "hospital/staff/assistant_movement.h"
#include "hospital/staff/assistants_manager.h"

using engine::Ref;

namespace {
// The list must not be empty: the three callers test that first. The result refers into the list,
// so they copy it before a later step can change the list.
template <class T>
const T& Pick(const std::vector<T>& from) {
    return from[static_cast<size_t>(
        engine::World::Current().Rules().Range(0, static_cast<int>(from.size())))];
}
}  // namespace

void AssistantController::Initialize(AssistantsManager& manager) {
    _assistantsManager = &manager;
}

AssistantsManager* AssistantController::Manager() const {
    return _assistantsManager.Get();
}

AssistantMovement* AssistantController::Movement() const {
    return _assistantMovement ? _assistantMovement.Get() : GetObject().GetComponent<AssistantMovement>();
}

AssistantInventory* AssistantController::Inventory() const {
    return _assistantInventory ? _assistantInventory.Get() : GetObject().GetComponent<AssistantInventory>();
}

PatientController* AssistantController::Target() const {
    return _target.Get();
}

bool AssistantController::UseMagnet() const {
    return _assistantsManager && _assistantsManager->AssistantsCanTakeMoney();
}

// Looks up only what is still missing. State entries call it as well as Start, so a state set
// before Start finds its components too.
void AssistantController::FindComponents() {
    if (!_assistantMovement) _assistantMovement = GetObject().GetComponent<AssistantMovement>();
    if (!_assistantInventory) _assistantInventory = GetObject().GetComponent<AssistantInventory>();
    if (!_animator) _animator = GetObject().GetComponentInChildren<engine::Animator>(true);
}

void AssistantController::Start() {
    FindComponents();
    // The name has to be in place before the state change below, which already begins the walk to
    // the waiting point.
    if (_assistantMovement && _assistantsManager)
        _assistantMovement->waitPointName = _assistantsManager->AssistantWaitPointName();
    SetAssistantState(AssistantState::WaitingForPatients);
}

// Setting the current state again does nothing. The new state is stored before its entry action
// because that action may set another: entering WaitingForPatients with a wish to be lazy ends in
// Lazy, which a late store would overwrite.
void AssistantController::SetAssistantState(AssistantState state) {
    if (state == _assistantState) return;
    _assistantState = state;
    RunEntryActions();
}

void AssistantController::DeactivateAssitant() {
    if (_assistantState != AssistantState::Disable) SetAssistantState(AssistantState::Disable);
}

void AssistantController::RunEntryActions() {
    FindComponents();
    // A wait at a stand belongs to the fetching it was part of.
    StopRoutine(_waitForItem);
    switch (_assistantState) {
        case AssistantState::Disable:
            if (_assistantMovement) _assistantMovement->FreeTargetPoint();
            GetObject().SetActive(false);
            break;
        case AssistantState::WaitingForPatients:
            EnterWaitingForPatients();
            break;
        case AssistantState::GoingToMedicineItems:
            FetchNextMedicine();
            break;
        case AssistantState::GoingToPatientWithMedicine:
            ReturnToPatient();
            break;
        case AssistantState::Lazy:
            EnterLazy();
            break;
        // No entry work: SearchPatient and SearchBunk start the walks for the first and last of
        // these themselves, and ManagedUpdate polls in WaitingForFreeBunk.
        case AssistantState::GoingToFreePatient:
        case AssistantState::WaitingForFreeBunk:
        case AssistantState::GoingWithPatientToBunk:
            break;
    }
}

void AssistantController::EnterWaitingForPatients() {
    // Undoes the rest first: OnLazyArrived switched the agent off, and the walk started below
    // gives no destination to a disabled agent.
    SetAnimatorBool("isLazy", false);
    if (engine::NavAgent* agent = _assistantMovement ? _assistantMovement->Agent() : nullptr)
        agent->SetEnabled(true);
    if (playerColliderForLazyState) playerColliderForLazyState->SetActive(false);
    // The wish is honoured here, between errands. EnterLazy empties the hands and starts its own
    // walk, so the rest of this method is skipped.
    if (_wantToBeLazy) {
        SetAssistantState(AssistantState::Lazy);
        return;
    }
    if (_assistantInventory) _assistantInventory->TryDropAllFromHands();
    if (_assistantMovement) _assistantMovement->GoToWaitStand(nullptr);
    onStartWaitingForPatients.Raise();
}

void AssistantController::EnterLazy() {
    _wantToBeLazy = false;
    if (engine::NavAgent* agent = _assistantMovement ? _assistantMovement->Agent() : nullptr)
        agent->SetEnabled(true);
    if (AssistantInventory* inventory = _assistantInventory.Get()) {
        // Told to rest in the middle of an errand, it does not carry its patient off to rest with it.
        if (inventory->IsPatientOnHands()) inventory->DropPatientOnHands();
        inventory->TryDropAllFromHands();
    }
    if (_target && _assistantsManager) _assistantsManager->RemoveReserved(*_target);
    Ref<AssistantController> self(this);
    if (_assistantMovement)
        _assistantMovement->GoToWaitStand([self] {
            if (self) self->OnLazyArrived();
        });
}

void AssistantController::OnLazyArrived() {
    SetAnimatorBool("isLazy", _assistantState == AssistantState::Lazy);
    onStartLazy.Raise();
    if (engine::NavAgent* agent = _assistantMovement ? _assistantMovement->Agent() : nullptr)
        agent->SetEnabled(false);
    if (playerColliderForLazyState) playerColliderForLazyState->SetActive(true);
}

void AssistantController::ManagedUpdate() {
    if (!GetObject().ActiveInHierarchy()) return;
    if (_assistantState == AssistantState::WaitingForPatients)
        SearchPatient();
    else if (_assistantState == AssistantState::WaitingForFreeBunk)
        SearchBunk();
    if (!cashMagnet) return;
    if (_assistantState == AssistantState::Lazy)
        cashMagnet->SetActive(false);
    else if (UseMagnet())
        cashMagnet->SetActive(true);
}

// Makes one draw per call. With three patients listed and two of them reserved, a draw that lands
// on a reserved one ends the search for this frame, though a free one was there.
void AssistantController::SearchPatient() {
    AssistantsManager* manager = _assistantsManager.Get();
    if (!manager || manager->WaitingPatients().empty()) return;
    const Ref<PatientController> target = Pick(manager->WaitingPatients());
    _target = target;
    // Somebody claimed it first: another draw next frame.
    if (!target || manager->IsReserved(*target)) return;
    // Claimed before the walk, so that another assistant searching later in the same frame passes
    // it over.
    manager->Reserve(*target);
    Ref<AssistantController> self(this);
    switch (target->State()) {
        case PatientState::WaitDoctor:
        case PatientState::Dropped:
            // Set before GoToPatient because a patient already within reach can complete the
            // errand inside that call: the callback then moves on to WaitingForFreeBunk, which a
            // later assignment here would overwrite.
            SetAssistantState(AssistantState::GoingToFreePatient);
            _assistantMovement->GoToPatient(
                *target, PatientState::WaitDoctor, PatientState::Dropped,
                [self] {
                    if (self) self->OnReachedFreePatient();
                },
                [self] {
                    if (self) self->ToWaiting();
                });
            break;
        case PatientState::WaitMedicine:
            // A patient the doctor laid down: only listed while the staff see the doctor's patients.
            _assistantInventory->AttachPatient(*target);
            SetAssistantState(AssistantState::GoingToMedicineItems);
            break;
        default:
            _assistantInventory->TryDropAllFromHands();
            manager->RemoveReserved(*target);
            _target.Reset();
            break;
    }
}

// Checks the state again because the errand tests arrival before its keep condition, so arriving
// does not prove that the patient is still to be lifted.
void AssistantController::OnReachedFreePatient() {
    PatientController* patient = _target.Get();
    // Lifted by someone else, or taken to a bunk on the way: nothing to carry.
    if (!patient ||
        (patient->State() != PatientState::WaitDoctor && patient->State() != PatientState::Dropped)) {
        ToWaiting();
        return;
    }
    _assistantInventory->SetPatientOnHands(patient);
    SetAssistantState(AssistantState::WaitingForFreeBunk);
}

void AssistantController::SearchBunk() {
    AssistantsManager* manager = _assistantsManager.Get();
    if (!manager) return;
    if (manager->FreeBunksControllers().empty()) {
        _assistantInventory->DropPatientOnHands();
        SetAssistantState(AssistantState::WaitingForPatients);
        return;
    }
    const Ref<BunkController> bunk = Pick(manager->FreeBunksControllers());
    if (!bunk) return;
    _bunk = bunk;
    // The bunk itself is not claimed. If it fills up on the way, the failed callback returns to
    // WaitingForFreeBunk with the patient still in hand, and a later frame draws another.
    SetAssistantState(AssistantState::GoingWithPatientToBunk);
    Ref<AssistantController> self(this);
    _assistantMovement->GoToBunk(
        *bunk,
        [self] {
            if (self) self->OnReachedBunk();
        },
        [self] {
            if (self) self->ToWaitingForFreeBunk();
        });
}

void AssistantController::OnReachedBunk() {
    BunkController* bunk = _bunk.Get();
    if (!bunk || !bunk->IsFree()) {
        SetAssistantState(AssistantState::WaitingForFreeBunk);
        return;
    }
    // Laid down before the state change, because fetching starts inside that change and the walk
    // to a stand goes on only while the patient is in WaitMedicine.
    _assistantInventory->PutPatientOnBunk(*bunk);
    SetAssistantState(AssistantState::GoingToMedicineItems);
}

// One pass of the fetching loop. For two needs it walks to a stand, WaitForMedicineItem takes the
// item and calls back here with one need left, then again with none, and the empty list leads to
// the patient. The repeat is a direct call, since setting GoingToMedicineItems a second time would
// be ignored.
void AssistantController::FetchNextMedicine() {
    const std::vector<MedicineType>& needs = _assistantInventory->GetNotEquippedMedicine();
    if (needs.empty()) {
        SetAssistantState(AssistantState::GoingToPatientWithMedicine);
        return;
    }
    const MedicineType type = Pick(needs);
    Ref<AssistantController> self(this);
    _assistantMovement->GoToMedicineStand(
        type, _assistantInventory->PatientOnHands(),
        [self, type] {
            if (self) self->OnReachedStand(type);
        },
        [self] {
            if (self) self->OnPatientLost();
        });
}

void AssistantController::OnReachedStand(MedicineType type) {
    MedicineStandController* stand = _assistantsManager ? _assistantsManager->Stand(type) : nullptr;
    if (!stand) {
        OnPatientLost();
        return;
    }
    _waitForItem = StartRoutine(WaitForMedicineItem(Ref<MedicineStandController>(stand)));
}

engine::Routine AssistantController::WaitForMedicineItem(Ref<MedicineStandController> stand) {
    // A stand that is gone ends the wait as well, since its count can no longer be read.
    auto stocked = [stand] { return !stand || stand->CurrCount() > 0; };
    co_await engine::WaitUntil(stocked);
    if (!stand) co_return;
    stand->TryTakeItem(false);
    if (engine::Object* from = stand->ItemSpawnPosition())
        _assistantInventory->TakeMedicine(stand->GetMedicineType(), *from);
    else
        _assistantInventory->TakeMedicine(stand->GetMedicineType(), stand->GetObject());
    // Has to stay the last step: with no need left, the state change behind it reaches StopRoutine
    // for this very routine.
    FetchNextMedicine();
}

void AssistantController::ReturnToPatient() {
    PatientController* patient = _assistantInventory->PatientOnHands();
    if (!patient) {
        OnPatientLost();
        return;
    }
    Ref<AssistantController> self(this);
    _assistantMovement->GoToPatient(
        *patient, PatientState::WaitMedicine, PatientState::WaitMedicine,
        [self] {
            if (self) self->OnHandedOver();
        },
        [self] {
            if (self) self->OnPatientLost();
        });
}

// Order matters: the inventory removes a need only from the patient it still remembers, so the
// items go first and ForgetPatient follows. The local copy keeps the patient at hand for releasing
// the reservation.
void AssistantController::OnHandedOver() {
    const Ref<PatientController> patient(_assistantInventory->PatientOnHands());
    // Each matching item removes a need; the last one cures.
    _assistantInventory->TryDropAllFromHands();
    if (patient && _assistantsManager) _assistantsManager->RemoveReserved(*patient);
    _assistantInventory->ForgetPatient();
    SetAssistantState(AssistantState::WaitingForPatients);
}

void AssistantController::OnPatientLost() {
    // Forgotten before the items go, so that a pooled patient back in the hall gets none of them.
    const Ref<PatientController> patient(_assistantInventory->PatientOnHands());
    _assistantInventory->ForgetPatient();
    if (patient && _assistantsManager) _assistantsManager->RemoveReserved(*patient);
    _assistantInventory->TryDropAllFromHands();
    SetAssistantState(AssistantState::WaitingForPatients);
}

void AssistantController::ToWaiting() {
    SetAssistantState(AssistantState::WaitingForPatients);
}

void AssistantController::ToWaitingForFreeBunk() {
    SetAssistantState(AssistantState::WaitingForFreeBunk);
}

void AssistantController::SetAnimatorBool(const char* name, bool value) {
    if (engine::Animator* animator = _animator.Get()) animator->SetBool(name, value);
}
