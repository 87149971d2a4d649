#pragma once
// One patient: a pooled person on a navigation agent. Its spawner sets it down at the room's spawn point; it
// walks to the waiting point, reserves a free seat, sits and waits for the doctor, who (or an assistant)
// carries it to a bunk. There it waits for the medicines it needs; when the last one is handed over it pays
// in cash piles, may drop loot, walks to the exit and goes back to its spawner's pool.

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "hospital/medicine/medicine_type.h"
#include "hospital/patients/patient_state.h"

namespace engine {
class Animator;
class Collider;
class MeshRenderer;
class NavAgent;
class Object;
}  // namespace engine

class CashGenerator;
class Chunk;
class DropItemsGenerator;
class PatientIllVisualController;
class PatientSpawnManager;
class TakeableItemTriggerZone;
class TutorialTargetController;

class PatientController : public engine::Behaviour {
public:
    // Set by the scene.
    std::vector<engine::Ref<engine::Animator>> animators;
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
    engine::Ref<engine::Collider> physicCollider;
    /// Raised on entering WalkToStartPoint.
    engine::Event<> onEnable;
    /// Raised on entering WaitMedicine.
    engine::Event<> onPutOnBunk;
    /// Raised on entering GoAway; the bunk frees itself.
    engine::Event<> onGetOutOfBunk;
    /// Raised when a need is removed; the bunk's status icons follow it.
    engine::Event<> onUpdateStatuses;

    /// Where the patient rides on its carrier's hands, in the carrier's point's space.
    glm::vec3 positionOnHand{0};
    /// Cleared when the patient is lifted.
    engine::Ref<TutorialTargetController> tutorialTarget;

    /// Every started patient recomputes its speed on it (the VIP day begins or ends).
    static engine::Event<>& recalculateSpeed();
    /// Raised by ChangeTakeableShowStatusAtAllPatients.
    static engine::Event<bool>& onChangeShowStatus();
    static void ChangeTakeableShowStatusAtAllPatients(bool show);

    PatientState State() const { return _state; }
    /// Runs the new state's entry actions when the state changes.
    void SetState(PatientState state);

    void FirstInitialization(engine::Ref<PatientSpawnManager> spawnManager, std::string waitPoint,
                             std::string sitPoint, std::string exitPoint,
                             const std::vector<MedicineType>& availableStatuses, bool useAvailableStatuses);
    /// Sets the patient down at the spawn point and lets it walk in, with a fresh need when asked.
    void Initialize(engine::Ref<engine::Object> spawnPoint, int cost, bool generateRandomStatuses);
    void InitializeStatus(MedicineType status);
    /// Removes a need; the last one sends the patient away.
    void RemoveStatus(MedicineType status);
    /// Lifts the patient onto the doctor's hands; the take zone's take event calls it.
    void TryTakePatient();
    void RemoveFromReserved();
    void UnlockMovePoint();
    void UpdateMaxSpeed();
    void ChangeMeshRenderersState(bool enabled);
    void ChangeTakeableZoneShowStatus(bool show);

    const std::vector<MedicineType>& ActivatedStatuses() const { return _activatedStatuses; }
    MedicineType IllStatus() const { return _illStatus; }
    void SetIllStatus(MedicineType status) { _illStatus = status; }
    double SpawnTime() const { return _spawnTime; }
    void SetSpawnTime(double time) { _spawnTime = time; }
    const std::vector<engine::Ref<engine::MeshRenderer>>& MeshRenderers() const { return meshRenderers; }
    CashGenerator* GetCashGenerator() const;
    /// The render chunk the patient registered with, the first time it was spawned.
    engine::Ref<Chunk> relatedChunk;
    void RegisterInChunk(Chunk& chunk);
    engine::Ref<PatientSpawnManager> AttachedSpawner() const { return _attachedSpawner; }
    engine::Ref<engine::Object> MoveTarget() const { return _moveTarget; }
    TakeableItemTriggerZone* TakeZone() const;
    engine::NavAgent* Agent() const;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void InitializeLinks();
    void RunEntryActions();
    void EnterGoAway();
    void EnterDropped();
    void EnterWantToSit();
    void FinishSitting();
    void AfterDropSettled();
    void AfterDropShowZone();
    void ShowTakeZone(bool show);
    void SetBodyCollider(bool enabled);
    void SetAgentEnabled(bool enabled);
    void StopAgent();
    void SetDestination(const engine::Object& target);
    void SetAnimatorsInteger(const char* name, int value);
    void SetAnimatorsFloat(const char* name, float value);
    void SetAnimatorsBool(const char* name, bool value);
    void ReparentToSpawner();
    float DistanceToTarget() const;
    engine::Ref<engine::Object> FetchPoint(const std::string& group, bool reserve) const;

    PatientState _state = PatientState::Disabled;
    MedicineType _illStatus = MedicineType::Tablet;
    std::vector<MedicineType> _activatedStatuses;
    std::vector<MedicineType> _availableStatuses;
    int _money = 0;
    double _spawnTime = 0;

    engine::Ref<engine::NavAgent> _navMeshAgent;
    engine::Ref<TakeableItemTriggerZone> _takeableZone;
    engine::Ref<CashGenerator> _cashGenerator;
    engine::Ref<DropItemsGenerator> _dropGenerator;
    engine::Ref<PatientIllVisualController> _illVisualsController;
    bool _linksInitialized = false;

    glm::vec3 _lastPosition{0};
    float _speed = 0;
    float _startMaxSpeed = 0;

    engine::Ref<engine::Object> _moveTarget;
    engine::Ref<PatientSpawnManager> _attachedSpawner;
    std::string _waitPointName, _sitPointName, _exitPointName;
};
