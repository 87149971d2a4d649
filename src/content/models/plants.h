#pragma once
// Plants, indoors and out. Each stands on y = 0.

#include "engine/render/mesh_data.h"

namespace content::models {

using engine::render::Model;

/// A terracotta pot with a fan of leaves.
Model PottedPlant();
/// A round tree; `variant` picks its size and shade, so that a wood does not look stamped.
Model Tree(int variant);
/// A few flowers in the grass.
Model Flowers(int variant);
/// A low round bush.
Model Bush(int variant);

}  // namespace content::models
