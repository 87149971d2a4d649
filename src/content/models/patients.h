#pragma once
// Patients: people of varied looks with the visible ailments of their room, posed by an animator that walks,
// sits and lies them as their state says.

#include <memory>

#include "content/models/people.h"

namespace engine {
class Object;
struct AnimatorController;
}  // namespace engine

namespace content::models {

/// Walks with the "speed" parameter, sits while "IsSitting", lies while carried or on a bunk
/// ("PatientState").
std::shared_ptr<const engine::AnimatorController> PatientAnimator();

/// A person of the look with an animator, and, hidden, the ailments of Trauma: a cast on the left arm
/// (cured with a bandage) and a bump on the head (cured with a tablet), named "Cast" and "Bump".
void BuildPatientBody(engine::Object& root, const PersonLook& look);

}  // namespace content::models
