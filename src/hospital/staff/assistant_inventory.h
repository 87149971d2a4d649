#pragma once
// An assistant's hands: one patient, or a stack of medicine items for the patient it works for. The patient
// stays remembered while it lies on its bunk, so that the items fetched later are handed to it.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "hospital/medicine/medicine_type.h"

namespace engine {
class Animator;
class Object;
class RigidBody;
}  // namespace engine
class AssistantMovement;
class BunkController;
class PatientController;
class TakeableItemController;
struct MedicineItemData;

class AssistantInventory : public engine::Behaviour {
public:
    // Set by the scene.
    /// The bottom of the item stack.
    engine::Ref<engine::RigidBody> pointToFirstStackableItem;
    /// Where a carried patient rides.
    engine::Ref<engine::Object> pointToPatient;

    PatientController* PatientOnHands() const;
    /// Remembers the patient and lifts it.
    void SetPatientOnHands(PatientController* patient);
    /// The remembered patient is carried, not lying on its bunk.
    bool IsPatientOnHands() const;
    /// The patient's needs not fetched yet.
    const std::vector<MedicineType>& GetNotEquippedMedicine() const { return _patientMedicineTypes; }
    const std::vector<engine::Ref<TakeableItemController>>& TakenItems() const { return _takenItems; }

    /// Remembers the patient and copies its needs without lifting it.
    void AttachPatient(PatientController& patient);
    void OnTakePatient();
    /// Takes an item of the type when the patient still needs one that was not fetched.
    void TakeMedicine(MedicineType type, engine::Object& spawnPosition);
    /// Adds an item flying from startPosition onto the stack; nothing while a patient is carried.
    void TakeItem(const MedicineItemData& itemData, engine::Object& startPosition);
    /// Removes one item; a remembered patient lying on its bunk gets its medicine.
    void UseItem(TakeableItemController& item);
    /// Hands every item over, top first: at a bunk that cures, elsewhere it discards.
    void TryDropAllFromHands();
    /// Sets the carried patient down where the assistant stands and forgets it.
    void DropPatientOnHands();
    /// Lays the carried patient on the bunk; it stays remembered. Null without a patient.
    PatientController* PutPatientOnBunk(BunkController& bunk);
    /// Forgets the patient without touching it.
    void ForgetPatient();

private:
    void Awake() override;
    void HandsCheck();
    void SetHandsNotEmpty(bool notEmpty);
    void SetSlowed(bool slowed);

    std::vector<engine::Ref<TakeableItemController>> _takenItems;
    engine::Ref<PatientController> _patientOnHands;
    std::vector<MedicineType> _patientMedicineTypes;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<AssistantMovement> _assistantMovement;
};
