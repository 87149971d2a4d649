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
/// A small golden crown standing on y = 0, for the head of a VIP.
Model Crown();
/// A golden key lying flat, its bow at -X.
Model KeyItem();
/// The frame of a street door set against a wall, its opening `width` wide, around the origin.
Model DoorFrame(float width, Color trim);
/// The VIP assistant's stand: a gold-rimmed round dais with a velvet top and a post with a star.
Model VipDais(Color velvet);
/// A round rug to stand people on, flat on the floor.
Model FloorMark(float diameter, Color color);

}  // namespace content::models
