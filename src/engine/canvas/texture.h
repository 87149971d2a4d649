#pragma once
// Textures of the interface (glyph runs, emoji, pictures) are made by the app's renderer through this small
// interface, so that the canvas never touches the drawing API.

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

/// A texture of the renderer; 0 is none.
using TextureHandle = uint32_t;

class TextureFactory {
public:
    virtual ~TextureFactory() = default;
    /// Pixels are RGBA8, premultiplied, rows from the top, width * height * 4 bytes.
    virtual TextureHandle CreateTexture(int width, int height, const uint8_t* pixels) = 0;
    virtual void UpdateTexture(TextureHandle texture, int width, int height, const uint8_t* pixels) = 0;
    virtual void DestroyTexture(TextureHandle texture) = 0;
};

/// A region of a texture with the size it has at one canvas unit per pixel.
struct Sprite {
    TextureHandle texture = 0;
    glm::vec4 uv{0, 0, 1, 1};  ///< u0, v0 (top left), u1, v1 (bottom right)
    glm::vec2 size{0};
    bool Valid() const { return texture != 0; }
};

}  // namespace engine
