#pragma once
// A trigger at a door or portal: effects play when a patient arrives or leaves through it, and a leaving
// patient goes back to its pool on the spot.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class ParticleSystem;
}

class PatientController;

class PatientEnterVFXActivator : public engine::Behaviour {
public:
    // Set by the scene.
    std::vector<engine::Ref<engine::ParticleSystem>> onCreatedVFX;
    std::vector<engine::Ref<engine::ParticleSystem>> onDisablingPatientVFX;

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<PatientController> _enteredPatient;
};
