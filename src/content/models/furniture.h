#pragma once
// Furnishings of the hall and the rooms. Each stands on y = 0 and faces its +Z (where one sits or stands to
// use it); one is placed by appending it to its family's merged mesh.

#include "content/models/palette.h"
#include "engine/render/mesh_data.h"

namespace content::models {

using engine::render::Model;

/// A counter of `length` across its front, with a laptop and papers on top.
Model ReceptionDesk(float length);
/// Seats side by side on one beam, their colours alternating.
Model SeatRow(int seats, Color first, Color second);
Model Sofa(Color body, Color cushion);
Model Armchair(Color body, Color cushion);
/// A round low table with a magazine and a cup.
Model CoffeeTable();
/// A low wooden cabinet with a flat TV on it, its screen facing +z; the picture itself is `TvPicture`.
Model TvStand();
/// The TV's picture, laid just in front of the screen of `TvStand`: one plain pane that a scrolling band
/// pattern brings to life.
Model TvPicture();
/// A wooden bench of `length` with a backrest.
Model Bench(float length);
Model WaterCooler();
/// A drinks machine with a glass front of bottles.
Model VendingMachine(Color body);

}  // namespace content::models
