#pragma once
// The trigger at a room's arrival tube: a patient that has just spawned is shrunk, sent down the tube and set
// on the floor; a leaving patient goes back up the tube and returns to its pool.

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine

class PatientController;

class TubeSpawnPatientAnimation : public engine::Behaviour {
public:
    /// A patient counts as just spawned this long after its spawn.
    static constexpr double kArrivalWindow = 1;

    // Set by the scene.
    engine::Ref<engine::Object> startTubePoint, middleTubePoint, endTubePoint, groundPoint;
    /// Plays when an arriving patient lands.
    engine::Ref<engine::ParticleSystem> particleSystem;

    void CreateAnimation(PatientController& patient);
    void DisableAnimation(PatientController& patient);

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<PatientController> _enteredPatient;
};
