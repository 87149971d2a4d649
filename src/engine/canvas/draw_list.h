#pragma once
// What the canvas hands the renderer each frame: quads in painter's order, one list per canvas.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/canvas/texture.h"

namespace engine {

/// A rounded rectangle evaluated by a signed distance in the quad's local box.
struct QuadShape {
    glm::vec2 size{0};         ///< of the whole shape, in the units of CanvasQuad::local
    float radius = 0;          ///< corner radius, same units
    float border = 0;          ///< border width inward from the edge, same units; 0 for none
    glm::vec4 borderColor{0};  ///< premultiplied
};

/// Corners go bottom left, bottom right, top right, top left. A triangle repeats its last corner.
struct CanvasQuad {
    glm::vec3 corners[4];  ///< screen pixels from the bottom left (z = 0), or world space on a world canvas
    glm::vec2 uv[4];       ///< texture coordinates, v down from the top of the texture
    glm::vec2 local[4];    ///< position in the shape's box, from its bottom left; meaningful when shaped
    glm::vec4 color{1};    ///< premultiplied; multiplies the texture
    TextureHandle texture = 0;
    bool shaped = false;
    QuadShape shape;
    glm::vec4 clip{-1e9f, -1e9f, 1e9f, 1e9f};  ///< x0, y0, x1, y1 in screen pixels: the scissor rectangle
};

struct CanvasDrawList {
    bool worldSpace = false;  ///< corners are world positions for the app to project
    int sortingOrder = 0;
    std::vector<CanvasQuad> quads;
};

}  // namespace engine
