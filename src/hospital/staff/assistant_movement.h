#pragma once
// Walks one assistant on its navigation agent: to its waiting place, to a patient, to a bunk or to a medicine
// stand, one errand at a time. An errand follows its target, succeeds within an arrival radius and fails as
// soon as it stops making sense (the patient no longer waits, the bunk is taken); it then calls exactly one
// of the caller's two callbacks, or neither when it is stopped. It also sets the agent's speed from the base
// speed, the carrying slowdown, the room's staff speed upgrade and the VIP day.

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <map>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "hospital/medicine/medicine_type.h"
#include "hospital/patients/patient_state.h"

namespace engine {
class Animator;
class NavAgent;
class Object;
}  // namespace engine
class BunkController;
class MedicineStandController;
class PatientController;

class AssistantMovement : public engine::Behaviour {
public:
    using Callback = std::function<void()>;
    using StandsTable = std::map<MedicineType, engine::Ref<MedicineStandController>>;

    /// How near each errand's target counts as arrived.
    static constexpr float kWaitArrival = 0.5f;
    static constexpr float kPatientArrival = 1.6f;
    static constexpr float kBunkArrival = 2.1f;
    static constexpr float kStandArrival = 1.5f;
    /// A waiting place further than this from the agent's destination is aimed at again.
    static constexpr float kWaitRetarget = 0.05f;
    /// Other errands aim at their target again once the agent's destination is this near the assistant.
    static constexpr float kErrandRetarget = 0.2f;
    static constexpr float kSpeedSmoothing = 0.75f;

    // Set by the scene.
    /// Wait at a reserved point of the waiting group rather than at the fixed wait stand.
    bool usePointsForWaiting = true;
    /// Speed factor while a patient is carried.
    float slowMultiplier = 0.7f;
    float forceUpdateDestinationDelay = 5;

    // Set by the staff manager.
    StandsTable medicineStands;
    engine::Ref<engine::Object> waitStand;
    std::string waitPointName;

    void GoToWaitStand(Callback callback);
    void GoToPatient(PatientController& patient, PatientState goodStateForMove,
                     PatientState goodStateForMove2, Callback callback, Callback failedCallback);
    void GoToBunk(BunkController& target, Callback callback, Callback failedCallback);
    /// Fails at once when the room has no stand of the type or no patient is given.
    void GoToMedicineStand(MedicineType medicineType, PatientController* patient, Callback callback,
                           Callback failedCallback);
    /// Stops the errand without a callback and halts the agent where it stands.
    void StopCurrentMove();
    /// Releases the waiting point held, if any.
    void FreeTargetPoint();
    bool IsMoving() const;

    bool IsSlowed() const { return _isSlowed; }
    void SetIsSlowed(bool slowed);
    /// The agent's speed from the base speed and the factors; the VIP day's only when asked and running.
    void UpdateMaxSpeed(bool useVipDayMultiplier);
    /// The room's staff speed factor, then the speed without the VIP day.
    void UpdateMultiplier(float movementMultiplier);
    float SpeedUpgradeMultiplier() const { return _speedUpgradeMultilpier; }
    void SetSpeedUpgradeMultiplier(float multiplier) { _speedUpgradeMultilpier = multiplier; }
    void Initialize(engine::Ref<engine::Object> stand, StandsTable stands);
    void InitializeWaitPoint(std::string name);
    /// Sets the destination only when the last such call is more than the force delay ago.
    void UpdateDestinationWithForceDelay(const glm::vec3& destination);

    /// The agent's speed before any factor: read once, before anything recomputes it.
    float DefaultMovementSpeed();
    engine::NavAgent* Agent();
    engine::Object* TargetPoint() const { return _target.Get(); }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void InitializeParameters();
    void Begin(engine::Routine routine);
    engine::Routine WaitStandRoutine(Callback callback);
    using Keep = std::function<bool()>;
    /// Follows the target until within arrival; fails as soon as keep no longer holds.
    engine::Routine Errand(engine::Ref<engine::Object> target, float arrival, Keep keep, Callback callback,
                           Callback failedCallback);
    /// Re-targets when the agent has reached its destination; true when it did.
    bool RetargetWhenReached(const glm::vec3& target);
    bool Within(const glm::vec3& target, float radius) const;
    void Finish(const Callback& callback);
    void Fail(const Callback& failedCallback);

    engine::Ref<engine::NavAgent> _navMeshAgent;
    engine::Ref<engine::Animator> _animator;
    engine::RoutineHandle _movementCallBackCoroutine;
    uint64_t _errandsBegun = 0;
    glm::vec3 _lastPosition{0};
    float _speed = 0;
    bool _isSlowed = false;
    float _speedMultilpier = 1;
    float _speedUpgradeMultilpier = 1;
    float _defaultMovementSpeed = 0;
    engine::Ref<engine::Object> _target;
    double _lastTimeUsedUpdateDestination = 0;
    bool _isParametersInitialized = false;
};
