#pragma once
// Medicine items as the doctor carries them, the stands that hold them, and cash piles. Each stands on y = 0.

#include "content/models/palette.h"
#include "engine/render/mesh_data.h"
#include "hospital/medicine/medicine_type.h"

namespace content::models {

using engine::render::Model;

/// Height of one carried item: the next one of a stack sits this far above it.
inline constexpr float kMedicineItemHeight = .2f;

/// One carried item of the medicine, which is also its icon in a patient's need bubble: a red box of tablets,
/// a roll of bandage, a red and white capsule (pill), a bottle of purple syrup (mixture), a syringe, a hand
/// saw and a teal pack of surgical dressing; the later levels' in medicine_items.h. Each fits a .4 square
/// and the stack's slot of kMedicineItemHeight.
Model MedicineItem(MedicineType type);
/// An open cabinet with a coloured plinth and top: rows of the medicine on the top, where the camera sees
/// them, and one more inside at the front.
Model MedicineStand(MedicineType type, Color trim);
/// A banded stack of notes.
Model CashPile();

}  // namespace content::models
