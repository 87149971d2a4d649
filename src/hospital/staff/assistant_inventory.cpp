/*
 * Tracks what an assistant carries and passes medicine on to its patient. One reference stands for
 * the patient both while carried and while lying on a bunk; the patient's own state tells the two
 * apart and decides whether items may be taken and whether a used one removes a need. The needs
 * are copied when a patient is lifted or attached, so that has to happen before medicine is taken.
 */
#include "hospital/staff/assistant_inventory.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/medicine/item_stack.h"
#include "hospital/medicine/medicine_items_data.h"
#include "hospital/medicine/takeable_item_controller.h"
#include "hospital/patients/patient_controller.h"
#include "hospital/staff/assistant_movement.h"
#include "shell/level/level_link_hub.h"

void AssistantInventory::Awake() {
    _animator = GetObject().GetComponentInChildren<engine::Animator>(true);
    _assistantMovement = GetObject().GetComponent<AssistantMovement>();
}

PatientController* AssistantInventory::PatientOnHands() const {
    return _patientOnHands.Get();
}

void AssistantInventory::SetPatientOnHands(PatientController* patient) {
    _patientOnHands = patient;
    OnTakePatient();
}

bool AssistantInventory::IsPatientOnHands() const {
    return _patientOnHands && _patientOnHands->State() == PatientState::OnDoctorHands;
}

void AssistantInventory::AttachPatient(PatientController& patient) {
    _patientOnHands = &patient;
    _patientMedicineTypes = patient.ActivatedStatuses();
}

void AssistantInventory::OnTakePatient() {
    PatientController* patient = _patientOnHands.Get();
    _patientMedicineTypes = patient ? patient->ActivatedStatuses() : std::vector<MedicineType>{};
    SetHandsNotEmpty(IsPatientOnHands());
    if (!patient) return;
    // Whatever is still carried is thrown away, not handed to the patient being lifted.
    _patientOnHands.Reset();
    TryDropAllFromHands();
    _patientOnHands = patient;
    engine::Object& body = patient->GetObject();
    if (engine::Object* point = pointToPatient.Get()) body.SetParent(point, true);
    body.SetLocalPosition({0, 0, 0});
    patient->positionOnHand = {0, 0, 0};
    body.SetLocalRotation(glm::quat(1, 0, 0, 0));
    // Has to precede HandsCheck, which reads this state; otherwise the hands would count as empty
    // and the walk animation would be restarted.
    patient->SetState(PatientState::OnDoctorHands);
    SetSlowed(true);
    HandsCheck();
}

// The need is struck off before the catalogue is asked, so a type the catalogue lacks is not
// fetched again and the fetching comes to an end. One call removes one entry: needs listing the
// same type twice take two visits to the stand.
void AssistantInventory::TakeMedicine(MedicineType type, engine::Object& spawnPosition) {
    const auto it = std::find(_patientMedicineTypes.begin(), _patientMedicineTypes.end(), type);
    if (it == _patientMedicineTypes.end()) return;
    _patientMedicineTypes.erase(it);
    LevelLinkHub* hub = LevelLinkHub::i();
    const auto catalogue = hub ? hub->GetParameters<MedicineItemsData>() : nullptr;
    if (!catalogue) return;
    if (const MedicineItemData* data = catalogue->Find(type)) TakeItem(*data, spawnPosition);
}

void AssistantInventory::TakeItem(const MedicineItemData& itemData, engine::Object& startPosition) {
    if (IsPatientOnHands()) return;
    item_stack::Push(_takenItems, pointToFirstStackableItem.Get(), itemData, startPosition);
    HandsCheck();
}

// A patient still being carried gets nothing from the item, which is destroyed either way. It
// leaves the stack before that, which is also what lets the loop in TryDropAllFromHands end.
void AssistantInventory::UseItem(TakeableItemController& item) {
    item_stack::Remove(_takenItems, pointToFirstStackableItem.Get(), item);
    // Items used by staff count for no quest.
    if (_patientOnHands && !IsPatientOnHands()) _patientOnHands->RemoveStatus(item.ItemType());
    engine::Destroy(&item.GetObject());
    HandsCheck();
}

void AssistantInventory::TryDropAllFromHands() {
    while (!_takenItems.empty()) {
        TakeableItemController* top = _takenItems.back().Get();
        if (!top) {
            _takenItems.pop_back();
            continue;
        }
        UseItem(*top);
    }
    // Covers the case where UseItem did not run, with the stack empty or holding just dead
    // references.
    HandsCheck();
}

void AssistantInventory::DropPatientOnHands() {
    if (PatientController* patient = _patientOnHands.Get()) {
        patient->RemoveFromReserved();
        patient->SetState(PatientState::Dropped);
    }
    _patientOnHands.Reset();
    SetHandsNotEmpty(false);
    SetSlowed(false);
    HandsCheck();
}

PatientController* AssistantInventory::PutPatientOnBunk(BunkController& bunk) {
    PatientController* patient = _patientOnHands.Get();
    // Asked before anything changes, so a refusal leaves the patient in hand and the assistant
    // slowed.
    if (!patient || !bunk.CanPlacePatient(false, *patient)) return nullptr;
    SetHandsNotEmpty(false);
    SetSlowed(false);
    bunk.TryPlacePatient(false, *patient);
    HandsCheck();
    return patient;
}

void AssistantInventory::ForgetPatient() {
    _patientOnHands.Reset();
    _patientMedicineTypes.clear();
}

// The restartWalk trigger fires at each check that finds the hands empty, not just when they
// become so: dropping a single item fires it twice, once from UseItem and once at the end of
// TryDropAllFromHands.
void AssistantInventory::HandsCheck() {
    if (!_takenItems.empty() || IsPatientOnHands()) {
        SetHandsNotEmpty(true);
        return;
    }
    SetHandsNotEmpty(false);
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("restartWalk");
}

void AssistantInventory::SetHandsNotEmpty(bool notEmpty) {
    if (engine::Animator* animator = _animator.Get()) animator->SetBool("handsNotEmpty", notEmpty);
}

void AssistantInventory::SetSlowed(bool slowed) {
    if (!_assistantMovement) _assistantMovement = GetObject().GetComponent<AssistantMovement>();
    if (AssistantMovement* movement = _assistantMovement.Get()) movement->SetIsSlowed(slowed);
}
