/*
 * Plays a patient's ride through the tube in either direction. The trigger picks the direction
 * from the patient's state and at once switches it to ManualControl, so a second touch during the
 * ride matches neither branch. The tween's last callback hands the state back: WalkToStartPoint
 * after a landing, Disabled after a departure.
 */
#include "hospital/patients/tube_spawn_patient_animation.h"

#include "engine/animation/tweens.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "hospital/patients/patient_controller.h"

using engine::Ref;

namespace {
constexpr float kShrunkScale = 0.3f;
constexpr double kLegSeconds = 1;
constexpr double kLandingSeconds = 0.6;
}  // namespace

void TubeSpawnPatientAnimation::OnTriggerEnter(engine::Collider& other) {
    engine::Object& object = other.GetObject();
    if (!object.CompareTag("Patient")) return;
    PatientController* patient = object.GetComponent<PatientController>();
    if (!patient) return;
    _enteredPatient = patient;
    const double now = GetWorld().GetTime().time;
    if (patient->State() == PatientState::WalkToStartPoint && now - patient->SpawnTime() < kArrivalWindow) {
        patient->SetState(PatientState::ManualControl);
        CreateAnimation(*patient);
    } else if (patient->State() == PatientState::GoAway) {
        patient->SetState(PatientState::ManualControl);
        DisableAnimation(*patient);
    }
}

void TubeSpawnPatientAnimation::CreateAnimation(PatientController& patient) {
    engine::Object& body = patient.GetObject();
    body.SetPosition(startTubePoint->Position());
    body.SetLocalScale(kShrunkScale);
    // Switched on only after the move and the shrink, so a patient spawned with its mesh off first
    // shows at the start of the tube.
    patient.ChangeMeshRenderersState(true);
    // The callback runs seconds later, when the patient may be gone, so it holds refs and tests
    // them instead of keeping the reference.
    Ref<PatientController> who(patient);
    Ref<engine::ParticleSystem> landing = particleSystem;
    // Two legs of 1 s, then growth and the drop to the floor together in 0.6 s: 2.6 s in all. That
    // is longer than kArrivalWindow, so a landed patient touching the trigger again no longer
    // counts as just spawned.
    engine::tweens::NewSequence(&body)
        .Append(engine::tweens::Move(body, middleTubePoint->Position(), kLegSeconds))
        .Append(engine::tweens::Move(body, endTubePoint->Position(), kLegSeconds))
        .Append(engine::tweens::LocalScale(body, glm::vec3(1), kLandingSeconds).SetEase(engine::Ease::InSine))
        .Join(engine::tweens::Move(body, groundPoint->Position(), kLandingSeconds)
                  .SetEase(engine::Ease::InSine)
                  .OnComplete([who, landing] {
                      if (landing) landing->Play();
                      if (who) who->SetState(PatientState::WalkToStartPoint);
                  }));
}

void TubeSpawnPatientAnimation::DisableAnimation(PatientController& patient) {
    engine::Object& body = patient.GetObject();
    Ref<PatientController> who(patient);
    engine::tweens::NewSequence(&body)
        .Append(engine::tweens::LocalScale(body, glm::vec3(kShrunkScale), kLegSeconds))
        .Join(engine::tweens::Move(body, endTubePoint->Position(), kLegSeconds))
        .Append(engine::tweens::Move(body, middleTubePoint->Position(), kLegSeconds))
        .Append(engine::tweens::Move(body, startTubePoint->Position(), kLegSeconds).OnComplete([who] {
            if (!who) return;
            who->SetState(PatientState::Disabled);
            // Pooled patients are reused; without this the body would go into its next visit at
            // 0.3 of its size.
            who->GetObject().SetLocalScale(1);
        }));
}
