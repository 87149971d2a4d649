#pragma once
// The props that tell the later wards apart at a glance, one family for each: they stand between and beside
// the bunks and in the corners, as the plain ward furniture does. Each stands on y = 0 and faces its +Z;
// each fits a footprint of about half a metre, unless it is said to stand in a corner.

#include "content/models/palette.h"
#include "engine/render/mesh_data.h"

namespace content::models {

using engine::render::Model;

/// Mutant: a yellow drum with the radiation mark on its lid, oozing green.
Model RadioactiveBarrel();
/// Weird: three balloons on strings over a weight, in the colour and two others.
Model Balloons(Color main);
/// Zombie: a grey headstone with a cross, a tuft of grass at its foot.
Model Headstone();
/// Seasons: a snowman with a carrot nose, a scarf of the colour and a bucket hat; stands in a corner.
Model Snowman(Color scarf);
/// Seasons: a black iron bowl on legs, full of flames.
Model Brazier();
/// Extremal Surgery: an operating lamp on a tall stand, its arm leaning over a bunk.
Model SurgeryLamp(Color trim);
/// Skin Diseases: a white cabinet with tubes and jars of cream on it and a round mirror.
Model CreamShelf(Color trim);
/// Sculpture: a marble bust on a plinth.
Model Bust();
/// Plague: a dark cauldron on three legs, bubbling green.
Model Cauldron();
/// Siren: a fish tank on a stand, with sand, weed and two fish.
Model FishTank(Color trim);

}  // namespace content::models
