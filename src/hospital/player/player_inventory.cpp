/*
 * Keeps what the doctor carries in two lists, items and patients. Taking an item drops the carried
 * patients, and taking a patient destroys the carried items. Items go at once, but patients need a
 * moment to fall; until FinishDrop clears their list, _isDropAllPatientsFromHands bars patients
 * from being taken, laid on a bunk or dropped again. After a change, CheckHands brings the drop
 * button, the animator and the patients' takeable display in line with the lists.
 */
#include "hospital/player/player_inventory.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "framework/utils/coroutines_helper.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/config/game_level_config.h"
#include "hospital/medicine/item_stack.h"
#include "hospital/medicine/medicine_items_data.h"
#include "hospital/medicine/takeable_item_controller.h"
#include "hospital/patients/patient_controller.h"
#include "hospital/player/player_movement.h"
#include "hospital/zones/takeable_item_trigger_zone.h"
#include "shell/level/level_link_hub.h"
#include "shell/parameters/game_parameters_hub.h"
#include "ui/overlays/live_overlays.h"
#include "ui/screens/tkgui.h"

namespace {
/// Dropped patients land on a circle of this radius around the doctor.
constexpr float kDropRadius = 0.5f;
constexpr float kDropSeconds = 0.25f;

struct Healed {
    engine::Event<> event;
};
}  // namespace

engine::Event<>& PlayerInventory::onPatientHealed() {
    return engine::RunState<Healed>().event;
}

engine::RigidBody* PlayerInventory::PointForMedicine() const {
    return _pointToFirstStackableItem.Get();
}
void PlayerInventory::SetPointForMedicine(engine::RigidBody* point) {
    _pointToFirstStackableItem = point;
}
engine::Animator* PlayerInventory::Animator() const {
    return _animator.Get();
}
void PlayerInventory::SetAnimator(engine::Animator* animator) {
    _animator = animator;
}

void PlayerInventory::Awake() {
    _animator = GetObject().GetComponentInChildren<engine::Animator>(true);
    // A new level starts at the normal pickup speed, whatever the last one left behind.
    TakeableItemTriggerZone::fillMultiplier() = 1;
}

void PlayerInventory::Start() {
    _patientsOffset = LevelConfig().playerPatientsOffsetOnHands;
    SetDropButtonVisible(false);
}

// Items that no longer exist are skipped, so a stale ref never counts as a match.
bool PlayerInventory::IsItemTypeExistedOnHands(MedicineType type) const {
    return std::any_of(_takenItems.begin(), _takenItems.end(),
                       [type](const auto& item) { return item && item->ItemType() == type; });
}

void PlayerInventory::TakeItem(const MedicineItemData& itemData, engine::Object& spawnPosition) {
    // The patients land 0.25 s later, so the new item joins the stack while they are still listed.
    // FinishDrop then clears the patients alone and leaves the item in place.
    if (PatientOnHands()) TryDropAllPatientsFromHands();
    SetDropButtonVisible(true);
    item_stack::Push(_takenItems, _pointToFirstStackableItem.Get(), itemData, spawnPosition);
    CheckHands();
}

// A null patient means the item is thrown away: no ailment is removed and no healing is announced.
// The item leaves the stack before it is destroyed, so the stack keeps no ref to a dead object.
void PlayerInventory::UseItem(TakeableItemController& item, PatientController* patient) {
    item_stack::Remove(_takenItems, _pointToFirstStackableItem.Get(), item);
    if (patient) {
        patient->RemoveStatus(item.ItemType());
        onPatientHealed().Raise();
    }
    engine::Destroy(&item.GetObject());
    CheckHands();
}

// Searches from the top of the stack down: of two items of the type, the one taken last is used.
// UseItem changes the list and so spoils the iterator, hence the immediate return.
bool PlayerInventory::TryUseItemOnHands(MedicineType type, PatientController& patient) {
    for (auto it = _takenItems.rbegin(); it != _takenItems.rend(); ++it)
        if (TakeableItemController* item = it->Get(); item && item->ItemType() == type) {
            UseItem(*item, &patient);
            return true;
        }
    return false;
}

void PlayerInventory::TryDropAllItemsFromHands() {
    // The loop ends only because each pass shortens the list: UseItem takes a live top item off,
    // and a dead one, which UseItem cannot accept, is popped here.
    while (!_takenItems.empty()) {
        TakeableItemController* top = _takenItems.back().Get();
        if (!top) {
            _takenItems.pop_back();
            continue;
        }
        UseItem(*top, nullptr);
    }
}

void PlayerInventory::TakePatient(PatientController& patient) {
    // A patient already carried, or any patient during a drop, is ignored without a message.
    if (patient.State() == PatientState::OnDoctorHands || _isDropAllPatientsFromHands) return;
    TryDropAllItemsFromHands();
    engine::Object* point = _pointToPatient.Get();
    if (!point) throw std::logic_error("the doctor's body names no point for carried patients");
    engine::Object& body = patient.GetObject();
    body.SetParent(point, true);
    // The height comes from the count before this patient is added: with an offset of 0.4 the
    // first sits at 0, the second at 0.4 and the third at 0.8.
    const glm::vec3 onHand = glm::vec3(0, 1, 0) * _patientsOffset * static_cast<float>(_takenPatients.size());
    body.SetLocalPosition(onHand);
    patient.positionOnHand = onHand;
    body.SetLocalRotation(glm::quat(1, 0, 0, 0));
    patient.SetState(PatientState::OnDoctorHands);
    patient.RemoveFromReserved();
    _takenPatients.emplace_back(patient);
    SetSlowed(true);
    CheckHands();
}

PatientController* PlayerInventory::PutPatientOnBunk(BunkController& bunk) {
    // Patients being dropped are still listed until they land; none of them may be laid down.
    if (_takenPatients.empty() || _isDropAllPatientsFromHands || !bunk.IsFree()) return nullptr;
    PatientController* patient = _takenPatients.back().Get();
    // A patient leaves the hands only for a bunk that will take it: one refused would ride on them for ever.
    if (patient && !bunk.CanPlacePatient(true, *patient)) return nullptr;
    _takenPatients.pop_back();
    // The top patient no longer exists: its entry is gone now, the hands are refreshed and the
    // bunk stays free.
    if (!patient) {
        CheckHands();
        return nullptr;
    }
    patient->RemoveFromReserved();
    // Lowered for the moment only; if other patients are still carried, CheckHands raises it again
    // below.
    SetHandsNotEmpty(false);
    TakeableItemTriggerZone::interactable() = true;
    // The doctor stays slow until the last patient has left the hands.
    SetSlowed(!_takenPatients.empty());
    bunk.TryPlacePatient(true, *patient);
    CheckHands();
    return patient;
}

// Lets all patients go at once but keeps them listed until they land. Each one's index goes into
// _patientsToDrop, and its delayed landing takes it out again; three patients give 2, 1, 0.
void PlayerInventory::TryDropAllPatientsFromHands() {
    if (_takenPatients.empty() || _isDropAllPatientsFromHands) return;
    _isDropAllPatientsFromHands = true;
    SetHandsNotEmpty(false);
    TakeableItemTriggerZone::interactable() = true;
    _patientsToDrop.clear();
    for (int index = static_cast<int>(_takenPatients.size()) - 1; index >= 0; --index) {
        _patientsToDrop.push_back(index);
        engine::Ref<PatientController> patient = _takenPatients[static_cast<size_t>(index)];
        // This state is how the landing later tells a patient still falling from one that has been
        // picked up or laid down meanwhile.
        if (patient) patient->SetState(PatientState::Dropped);
        engine::Ref<PlayerInventory> self(this);
        CoroutinesHelper::DoDelayedAction(
            *this,
            [self, patient, index] {
                if (PlayerInventory* inventory = self.Get()) inventory->LandDroppedPatient(patient, index);
            },
            kDropSeconds);
    }
    // Started after the loop, when every index is listed; with the list still empty its wait would
    // be over at once.
    StartRoutine(FinishDrop());
    SetSlowed(false);
}

void PlayerInventory::LandDroppedPatient(engine::Ref<PatientController> patient, int index) {
    // Only a patient still falling lands: one that the room laid on a bunk or an assistant lifted meanwhile
    // stays where it now is.
    if (PatientController* p = patient.Get(); p && p->State() == PatientState::Dropped) {
        const glm::vec3 at = GetObject().Position();
        // The index serves as an angle in radians, which spreads the patients out: index 0 lands
        // 0.5 along z, index 1 about 0.42 along x and 0.27 along z.
        const auto angle = static_cast<float>(index);
        p->GetObject().SetPosition(
            {at.x + kDropRadius * std::sin(angle), 0, at.z + kDropRadius * std::cos(angle)});
    }
    // Done even when the patient is gone or was taken elsewhere; an index left behind would keep
    // FinishDrop waiting for ever.
    std::erase(_patientsToDrop, index);
}

engine::Routine PlayerInventory::FinishDrop() {
    auto landed = [this] { return _patientsToDrop.empty(); };
    co_await engine::WaitUntil(landed);
    _takenPatients.clear();
    CheckHands();
    // Lowered before the event is raised, so a listener can already have the doctor take a patient
    // again.
    _isDropAllPatientsFromHands = false;
    onAllPatientsDropped.Raise();
}

void PlayerInventory::TryDropAllFromHands() {
    TryDropAllItemsFromHands();
    TryDropAllPatientsFromHands();
    CheckHands();
}

// A repeated call with the same value changes nothing. The multiplier belongs to the trigger
// zones, not to this object, so the end of a VIP day has to put 1 back.
void PlayerInventory::SetVipDayActivated(bool activated) {
    if (activated == _vipDayActivated) return;
    _vipDayActivated = activated;
    TakeableItemTriggerZone::fillMultiplier() =
        activated ? GameParametersHub::Values().ingameBonus_vipDay_pickupSpeedMultiplier : 1.f;
}

// Works from the lists alone, so it can be called after any change to them. Carrying only patients
// leaves the takeable display as it was; items turn it on and empty hands turn it off.
void PlayerInventory::CheckHands() {
    if (!_takenItems.empty() || !_takenPatients.empty()) {
        SetDropButtonVisible(true);
        SetHandsNotEmpty(true);
        if (!_takenItems.empty()) PatientController::ChangeTakeableShowStatusAtAllPatients(true);
        return;
    }
    SetDropButtonVisible(false);
    SetHandsNotEmpty(false);
    // Fires on each call that finds the hands empty, not just on the change from full to empty.
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("restartWalk");
    PatientController::ChangeTakeableShowStatusAtAllPatients(false);
}

void PlayerInventory::SetHandsNotEmpty(bool notEmpty) {
    if (engine::Animator* animator = _animator.Get()) animator->SetBool("handsNotEmpty", notEmpty);
}

void PlayerInventory::SetDropButtonVisible(bool visible) {
    if (auto* screens = Torvik::UI::TKGUI::i()) screens->Get<InGameScreen>().SetDropButtonVisible(visible);
}

// Looks for the movement on this object first and then in the level's hub; with neither, the speed
// is left alone.
void PlayerInventory::SetSlowed(bool slowed) {
    auto* movement = GetComponent<PlayerMovement>();
    if (!movement)
        if (LevelLinkHub* hub = LevelLinkHub::i()) movement = hub->GetModule<PlayerMovement>();
    if (movement) movement->SetIsSlowed(slowed);
}
