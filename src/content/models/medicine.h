#pragma once
// Medicine items as the doctor carries them, the stands that hold them, and cash piles. Each stands on y = 0.

#include "content/models/palette.h"
#include "engine/render/mesh_data.h"
#include "hospital/medicine/medicine_type.h"

namespace content::models {

using engine::render::Model;

/// Height of one carried item: the next one of a stack sits this far above it.
inline constexpr float kMedicineItemHeight = .2f;

/// One carried item of the medicine: a box for tablets, a roll for bandages, a bottle for the rest.
Model MedicineItem(MedicineType type);
/// A shelf unit holding rows of the medicine, with a coloured top.
Model MedicineStand(MedicineType type, Color trim);
/// A banded stack of notes.
Model CashPile();

}  // namespace content::models
