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
/// A person of the look, and, hidden, one ailment for each medicine of the room, named AilmentName(the
/// medicine), on the part of the body that it rides with (ailments_level_*.cpp, a file for each level).
void BuildPatientBody(engine::Object& root, const PersonLook& look, std::string_view room,
                      std::span<const MedicineType> cures);

/// The room's VIP patient, over a patient's body: a large crown and a red cape.
void DressAsVip(engine::Object& patient);
/// A patient of the VIP day, over a patient's body: dark glasses and the day's purple sash with a gold star.
void DressForVipDay(engine::Object& patient);

}  // namespace content::models
