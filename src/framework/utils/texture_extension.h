#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/texture.h"

namespace Zelmora::Extensions {

class TextureExtension {
public:
    /// The rectangle at (x, y) with the texture's width and height times the scale.
    static engine::Rect GetRect(const engine::Sprite& texture, float x, float y, float scale) {
        return {{x, y}, texture.size * scale};
    }
};

}  // namespace Zelmora::Extensions
