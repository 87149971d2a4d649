#pragma once
// What the doctor carries: a stack of medicine items or a stack of patients, never both. It lifts patients,
// lays the topmost on a bunk, hands items to a patient on a bunk, slows the doctor while he carries patients
// and shows the drop button while anything is carried.

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "hospital/medicine/medicine_type.h"

namespace engine {
class Animator;
class RigidBody;
}  // namespace engine
struct MedicineItemData;
class TakeableItemController;
class PatientController;
class BunkController;
class PlayerInventoryUI;

class PlayerInventory : public engine::Behaviour {
public:
    /// Raised once for every medicine item the doctor applies to a patient.
    static engine::Event<>& onPatientHealed();

    /// Raised when a drop of all carried patients has finished.
    engine::Event<> onAllPatientsDropped;

    bool PatientOnHands() const { return !_takenPatients.empty(); }
    bool IsItemTypeExistedOnHands(MedicineType type) const;
    /// Adds an item that flies from spawnPosition onto the top of the stack.
    void TakeItem(const MedicineItemData& itemData, engine::Object& spawnPosition);
    /// Applies the topmost carried item of the type to the patient; false when none is carried.
    bool TryUseItemOnHands(MedicineType type, PatientController& patient);
    /// Removes one item; the items above close the gap. With a patient, the item cures its need.
    void UseItem(TakeableItemController& item, PatientController* patient);
    void TakePatient(PatientController& patient);
    /// Lays the topmost patient on a free bunk; null when nothing was laid down.
    PatientController* PutPatientOnBunk(BunkController& bunk);
    void TryDropAllItemsFromHands();
    void TryDropAllPatientsFromHands();
    void TryDropAllFromHands();

    bool VipDayActivated() const { return _vipDayActivated; }
    void SetVipDayActivated(bool activated);

    engine::RigidBody* PointForMedicine() const;
    void SetPointForMedicine(engine::RigidBody* point);
    engine::Object* PointForPatient() const { return _pointToPatient.Get(); }
    void SetPointForPatient(engine::Object* point) { _pointToPatient = point; }
    engine::Animator* Animator() const;
    void SetAnimator(engine::Animator* animator);

    const std::vector<engine::Ref<TakeableItemController>>& TakenItems() const { return _takenItems; }
    const std::vector<engine::Ref<PatientController>>& TakenPatients() const { return _takenPatients; }
    bool IsDroppingPatients() const { return _isDropAllPatientsFromHands; }

private:
    void Awake() override;
    void Start() override;
    void CheckHands();
    void SetHandsNotEmpty(bool notEmpty);
    void SetDropButtonVisible(bool visible);
    void SetSlowed(bool slowed);
    void LandDroppedPatient(engine::Ref<PatientController> patient, int index);
    engine::Routine FinishDrop();

    float _patientsOffset = 1;
    engine::Ref<engine::RigidBody> _pointToFirstStackableItem;
    engine::Ref<engine::Object> _pointToPatient;
    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<TakeableItemController>> _takenItems;
    std::vector<engine::Ref<PatientController>> _takenPatients;
    bool _isDropAllPatientsFromHands = false;
    std::vector<int> _patientsToDrop;
    bool _vipDayActivated = false;
};
