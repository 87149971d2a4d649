#pragma once
// A hired member of a room's staff doing the doctor's work on its own: it picks a waiting patient, carries it
// to a free bunk, fetches the medicines it needs one at a time and hands them over. The room's staff manager
// drives it every frame and keeps the lists it chooses from; the manager's reserved list is the only claim on
// a patient. Told to be lazy, it goes to its waiting place at its next return to waiting and rests there
// until its state is set from outside.

#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "hospital/medicine/medicine_type.h"
#include "hospital/staff/assistant_state.h"

namespace engine {
class Animator;
class MeshRenderer;
class Object;
}  // namespace engine
class AssistantInventory;
class AssistantMovement;
class AssistantsManager;
class BunkController;
class Chunk;
class MedicineStandController;
class PatientController;

class AssistantController : public engine::Behaviour {
public:
    // Set by the scene.
    engine::Ref<engine::Object> cashMagnet;
    /// Switched on while lazy, so that the doctor can bump into the resting assistant.
    engine::Ref<engine::Object> playerColliderForLazyState;
    std::vector<engine::Ref<engine::MeshRenderer>> skinnedMeshRenderers;
    engine::Ref<Chunk> relatedChunk;
    engine::Event<> onStartWaitingForPatients;
    /// Raised once it rests at its waiting place.
    engine::Event<> onStartLazy;

    AssistantState GetAssistantState() const { return _assistantState; }
    /// Runs the new state's entry actions when the state changes.
    void SetAssistantState(AssistantState state);
    /// The staff manager calls it every frame.
    void ManagedUpdate();
    void DeactivateAssitant();
    void Initialize(AssistantsManager& manager);
    bool WantToBeLazy() const { return _wantToBeLazy; }
    void SetWantToBeLazy(bool lazy) { _wantToBeLazy = lazy; }
    /// The room's staff may collect cash.
    bool UseMagnet() const;
    const std::vector<engine::Ref<engine::MeshRenderer>>& SkinnedMeshRenderers() const {
        return skinnedMeshRenderers;
    }
    /// Waits at the stand until it holds an item, takes one and goes on fetching.
    engine::Routine WaitForMedicineItem(engine::Ref<MedicineStandController> stand);

    AssistantsManager* Manager() const;
    PatientController* Target() const;
    AssistantMovement* Movement() const;
    AssistantInventory* Inventory() const;

private:
    void Start() override;

    void FindComponents();
    void RunEntryActions();
    void EnterWaitingForPatients();
    void EnterLazy();
    void OnLazyArrived();
    void SearchPatient();
    void OnReachedFreePatient();
    void SearchBunk();
    void OnReachedBunk();
    /// Fetching: one need at a time, then back to the patient.
    void FetchNextMedicine();
    void OnReachedStand(MedicineType type);
    void ReturnToPatient();
    void OnHandedOver();
    void OnPatientLost();
    void ToWaiting();
    void ToWaitingForFreeBunk();
    void SetAnimatorBool(const char* name, bool value);

    AssistantState _assistantState = AssistantState::Disable;
    engine::Ref<AssistantMovement> _assistantMovement;
    engine::Ref<AssistantInventory> _assistantInventory;
    engine::Ref<AssistantsManager> _assistantsManager;
    engine::Ref<engine::Animator> _animator;
    bool _wantToBeLazy = false;
    engine::Ref<PatientController> _target;
    engine::Ref<BunkController> _bunk;
    engine::RoutineHandle _waitForItem;
};
