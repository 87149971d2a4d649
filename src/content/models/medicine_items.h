#pragma once
// The carried items of the medicines of the later levels; MedicineItem hands them out. Each stands on y = 0,
// its front towards +Z, within a .4 square and the stack's slot of kMedicineItemHeight.

#include "engine/render/mesh_data.h"

namespace content::models::items {

using engine::render::Model;

/// A yellow drum with black hoops and the hazard sign on its lid, green ooze spilling over the rim.
Model RadioactiveBarrel();
/// A double helix lying across: a purple and a teal strand joined by pink and yellow rungs.
Model Dna();
/// A red rubber bulb with a long white nozzle, lying across.
Model Enema();
/// A black cell with a copper end and a yellow bolt on its side, lying across.
Model Battery();
/// A green germ lying across: a capsule with dark spots and little hairs all round.
Model Bacterium();
/// A red bucket of blue water with a steel handle.
Model BucketWithWater();
/// A squat teal gas canister with a burner, a ring of blue gas and a tall orange flame.
Model GasBurner();
/// Open scissors standing on edge: pink finger loops on the left, steel blades to the right.
Model Scissors();
/// A white tube of paste lying across: a crimped teal end, a teal band and a red cap.
Model PasteTube();
/// A long capsule, half blue and half yellow, lying across.
Model LongPill();
/// A white milk carton, blue along its gable and round its middle, a white drop on the front.
Model Milk();
/// A round flask of green potion with a glass neck and a cork.
Model Bottle();
/// A cut ruby, its table up.
Model GemRed();
/// A cluster of light blue crystals on a sandy rock.
Model GemBlue();

}  // namespace content::models::items
