#pragma once
// Text layout and rasterising with the three fonts: Dosis for Latin, WenQuanYi for Chinese and the colour
// emoji font for icons, chosen per character. Rich text knows <color=#RRGGBB>, <b> and <size=N>.

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/core/color.h"

namespace engine::text {

enum class Face : uint8_t { Main, Cjk, Emoji };

struct Style {
    int pixelSize = 36;
    Color color = kWhite;  ///< its alpha is left to the quad
    float outline = 0;     ///< pixels
    Color outlineColor = kBlack;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float wrapWidth = 0;  ///< pixels; 0 never wraps
    bool rich = true;
    float lineSpacing = 1;
    float tagScale = 1;  ///< pixels per unit of <size=N>
};

/// A run of characters of one font and style, placed in the block (pixels from its top left).
struct Piece {
    std::string utf8;
    Face face = Face::Main;
    bool bold = false;
    bool space = false;
    bool newline = false;
    bool breakBefore = false;
    int pixelSize = 0;
    Color color;
    float width = 0;
    float x = 0;
    float baseline = 0;
};

struct Layout {
    glm::vec2 size{0};  ///< of the glyph block, without the outline
    std::vector<Piece> pieces;
    int pixelSize = 0;
    bool Empty() const { return pieces.empty() || size.x <= 0; }
};

struct Bitmap {
    int width = 0;
    int height = 0;
    float pad = 0;              ///< pixels of outline around the block
    std::vector<uint8_t> rgba;  ///< premultiplied
};

/// False when the fonts cannot be found beside the executable; text then measures as empty.
bool FontsAvailable();
Face FaceOf(char32_t codepoint);
/// The characters of the text that none of the fonts draws, each once; empty when the fonts are missing.
std::vector<char32_t> Unprovided(std::string_view text);
Layout Lay(std::string_view text, const Style& style);
/// The largest pixel size, up to the style's, at which the text fits in the box (wrapping at its width).
int FitPixelSize(std::string_view text, Style style, glm::vec2 box);
Bitmap Rasterize(const Layout& layout, const Style& style);

}  // namespace engine::text
