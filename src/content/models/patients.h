#pragma once
// Patients: people of varied looks with the visible ailments of their room, posed by an animator that walks,
// sits and lies them as their state says.

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "content/models/people.h"
#include "hospital/medicine/medicine_type.h"

namespace engine {
class Object;
struct AnimatorController;
}  // namespace engine

namespace content::models {

/// Walks with the "speed" parameter, sits while "IsSitting", lies while carried or on a bunk
/// ("PatientState").
std::shared_ptr<const engine::AnimatorController> PatientAnimator();

/// The name of the hidden object on a patient that shows the ailment which the medicine cures.
std::string AilmentName(MedicineType cure);
/// A person of the look with an animator, and, hidden, one ailment for each medicine of the room, named
/// AilmentName(the medicine): in Trauma a cast on the left arm (bandage) and a bump on the head (tablet).
void BuildPatientBody(engine::Object& root, const PersonLook& look, std::string_view room,
                      std::span<const MedicineType> cures);

}  // namespace content::models
