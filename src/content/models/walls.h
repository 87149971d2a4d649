#pragma once
// The pieces every building of the hospital is made of: low white walls with a coloured trim and window
// strips, round posts where walls meet or end, and checkered floors of two near tints.

#include <glm/vec2.hpp>

#include "engine/render/mesh_data.h"

namespace content::models {

using engine::Color;
using engine::render::Model;

namespace walls {
inline constexpr float kHeight = .9f;
inline constexpr float kThickness = .42f;
inline constexpr float kPostDiameter = .56f;
}  // namespace walls

/// A straight piece of wall along x, centred, its inside face towards +z; the window strips go on that face.
Model WallStretch(float length, Color trim, bool windows);
/// A round post a little taller than the walls, so that joints and doorway ends read as finished.
Model WallPost(Color trim);
/// A floor of `size` (x, z) with its top at y = 0, in tiles of two colours, `tiles` across each way.
Model CheckeredFloor(glm::vec2 size, glm::ivec2 tiles, Color tile, Color alternate);

}  // namespace content::models
