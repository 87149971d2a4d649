#pragma once
// Bunks and the speech bubble over them. A bunk stands on y = 0 with its head at -Z, where its patient's head
// lies.

#include "content/models/palette.h"
#include "engine/render/mesh_data.h"

namespace content::models {

using engine::render::Model;

/// Height of the mattress's top, where a patient lies.
inline constexpr float kBunkLieHeight = .62f;
/// A white frame, a mattress and pillow, and a blanket of the colour over the foot end.
Model Bunk(Color blanket);
/// A round white bubble with a tail pointing down, its middle at the origin.
Model SpeechBubble();

}  // namespace content::models
