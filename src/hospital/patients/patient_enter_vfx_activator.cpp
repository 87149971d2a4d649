/*
 * Reacts to patients crossing a trigger: the patient's state, not its direction, picks the
 * effects, and one in GoAway is also set to Disabled here.
 */
#include "hospital/patients/patient_enter_vfx_activator.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "hospital/patients/patient_controller.h"

namespace {
void PlayAll(const std::vector<engine::Ref<engine::ParticleSystem>>& systems) {
    for (const auto& system : systems)
        if (system) system->Play();
}
}  // namespace

void PatientEnterVFXActivator::OnTriggerEnter(engine::Collider& other) {
    engine::Object& object = other.GetObject();
    if (!object.CompareTag("Patient")) return;
    PatientController* patient = object.GetComponent<PatientController>();
    if (!patient) return;
    _enteredPatient = patient;
    // In other states, such as WaitDoctor, crossing the trigger plays nothing and leaves the state
    // as it is.
    if (patient->State() == PatientState::GoAway) {
        PlayAll(onDisablingPatientVFX);
        patient->SetState(PatientState::Disabled);
    } else if (patient->State() == PatientState::WalkToStartPoint) {
        PlayAll(onCreatedVFX);
    }
}
