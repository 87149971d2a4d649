#pragma once
// The small furniture of a ward that sits between the bunks and along the walls. Each stands on y = 0 and
// faces its +Z.

#include "content/models/palette.h"
#include "engine/render/mesh_data.h"

namespace content::models {

using engine::render::Model;

/// A drip on a wheeled pole, its bag in the colour.
Model IvStand(Color bag);
/// A white cabinet with a monitor on top showing a green trace.
Model BedsideMonitor();
/// A low stool with a round seat.
Model Stool(Color seat);
/// A round rug to stand people on, flat on the floor.
Model FloorMark(float diameter, Color color);

}  // namespace content::models
