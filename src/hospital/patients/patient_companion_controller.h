/*
 * Declares the companion's states, their names and the component that moves through them. The
 * spawner supplies the group names and the spawn point, after which the component chooses its own
 * targets from the level's waypoints.
 */
#pragma once
// A companion who comes in with a patient: it walks in, sits and waits like the patient, waits for it at a
// point of its own and leaves by the exit.

#include <array>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "hospital/medicine/medicine_type.h"

namespace engine {
class Animator;
class NavAgent;
class Object;
}  // namespace engine

class PatientSpawnManager;

// The negative values are the steps of the way in, passed through in rising order up to
// WalkToSitPoint. The values are also sent to the animators as "PatientState", so they must stay
// in step with the animation; 3 is not used.
enum class PatientCompanionState {
    WalkToStartPoint = -3,
    SearchFreeSitPoint = -2,
    WalkToSitPoint = -1,
    Disabled = 0,
    WaitDoctor = 1,
    WaitPatient = 2,
    GoAway = 4,
    WantToSit = 5,
    GoToWaitPatientPoint = 6,
};

// One row for each state; the size has to grow with the enum.
template <>
struct engine::EnumNames<PatientCompanionState> {
    static constexpr std::array<std::pair<PatientCompanionState, std::string_view>, 9> values = {{
        {PatientCompanionState::WalkToStartPoint, "WalkToStartPoint"},
        {PatientCompanionState::SearchFreeSitPoint, "SearchFreeSitPoint"},
        {PatientCompanionState::WalkToSitPoint, "WalkToSitPoint"},
        {PatientCompanionState::Disabled, "Disabled"},
        {PatientCompanionState::WaitDoctor, "WaitDoctor"},
        {PatientCompanionState::WaitPatient, "WaitPatient"},
        {PatientCompanionState::GoAway, "GoAway"},
        {PatientCompanionState::WantToSit, "WantToSit"},
        {PatientCompanionState::GoToWaitPatientPoint, "GoToWaitPatientPoint"},
    }};
};

class PatientCompanionController : public engine::Behaviour {
public:
    // Set by the scene.
    std::vector<engine::Ref<engine::Animator>> animators;
    // The group in which the companion waits for its patient after leaving the seat; distinct from
    // the waiting point it walks to on arrival.
    std::string patientWaitPointName;

    // The point it is heading for or has reached, null when no point was found.
    engine::Ref<engine::Object> MoveTarget() const { return _moveTarget; }

    // Call before Initialize, which relies on the names stored here.
    void FirstInitialization(engine::Ref<PatientSpawnManager> spawnManager, std::string waitPoint,
                             std::string sitPoint, std::string exitPoint,
                             const std::vector<MedicineType>& availableStatuses, bool useAvailableStatuses);
    void Initialize(engine::Ref<engine::Object> spawnPoint);

    PatientCompanionState State() const { return _state; }
    void SetState(PatientCompanionState state);

private:
    void Start() override;
    void Update() override;

    void InitializeLinks();
    void RunEntryAction();
    void FinishSitting();
    void SendTo(const engine::Ref<engine::Object>& target);
    void ReparentToSpawner();
    float DistanceToTarget() const;
    engine::Ref<engine::Object> FetchPoint(const std::string& group, bool reserve) const;
    void ReleaseSeat();

    // Starts as Disabled, so SetState(Disabled) on a new companion has no effect.
    PatientCompanionState _state = PatientCompanionState::Disabled;
    engine::Ref<engine::NavAgent> _navMeshAgent;
    glm::vec3 _lastPosition{0};
    float _speed = 0;
    bool _linksInitialized = false;
    // Also stands for the reserved seat while the companion sits, so it must not be replaced
    // before ReleaseSeat.
    engine::Ref<engine::Object> _moveTarget;
    engine::Ref<PatientSpawnManager> _attachedSpawner;
    std::string _waitPointName, _sitPointName, _exitPointName;
};
