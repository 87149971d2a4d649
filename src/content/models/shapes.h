#pragma once
// Pieces that several model families share, over the engine's kit of rounded primitives.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/render/mesh_data.h"

namespace engine {
class Object;
}

namespace content::models {

using engine::Color;
using engine::render::Model;

/// A child object of `parent` that shows the model, at `at` in the parent's space; an empty model leaves it
/// a bare pivot.
engine::Object& AddMesh(engine::Object& parent, std::string name, const Model& model,
                        const glm::vec3& at = glm::vec3(0));

/// A flat plate with corners rounded in plan (rugs, lanes, pads), standing on y = 0: `size` is its extent in
/// x and z. Cheaper than a rounded box, whose rounding is limited by the plate's thinness.
Model Plate(glm::vec2 size, float height, float corner, Color color, float detail = 1);

/// A round rod of the given thickness from one point to another, with flat ends: stalks, strands, skewers.
Model Rod(glm::vec3 from, glm::vec3 to, float thickness, Color color, float detail = .4f);

}  // namespace content::models
