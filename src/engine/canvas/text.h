#pragma once
// A label: rich text in the interface font with a fallback to Chinese and emoji, an outline, alignment,
// wrapping and best fit. Its bitmap is rasterised once per content and shared by labels that show the same.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/canvas/canvas.h"
#include "engine/canvas/text_render.h"

namespace engine {

/// How a text is set. Labels of the canvas and of the widget toolkit are both set through TextBlock.
struct TextLook {
    float fontSize = 36;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    /// Wraps at the width of the rectangle.
    bool wrap = true;
    bool richText = true;
    /// Shrinks the text until it fits its rectangle, so that it is never cut.
    bool bestFit = false;
    Color outlineColor = Color::Hex("27335C");
    /// Units of the element's space; 0 for none.
    float outlineWidth = 0;
    float lineSpacing = 1;
};

/// A text laid out for a box at a number of pixels per unit, kept until its content or look changes, and
/// drawn from the shared bitmaps of the text cache.
class TextBlock {
public:
    struct Shaped {
        std::string key;
        text::Style style;
        text::Layout layout;
    };

    const Shaped& Shape(const std::string& content, const TextLook& look, const Color& color, float scale,
                        glm::vec2 box);
    /// Unwrapped width and its height at the font size, in units.
    glm::vec2 PreferredSize(const std::string& content, const TextLook& look, float scale);
    /// Draws the text in the context's rectangle with the colour's alpha.
    void Emit(DrawContext& context, const std::string& content, const TextLook& look, const Color& color);

private:
    Shaped _shaped;
    Shaped _preferred;
};

class Text : public Graphic, public TextLook {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    /// Unwrapped width and its height at the font size, in canvas units.
    glm::vec2 PreferredSize() override;
    /// The laid-out block in canvas units, and the font size best fit chose, as of now.
    glm::vec2 ShownSize();
    float ShownFontSize();

    void Emit(DrawContext& context) override { _block.Emit(context, _text, *this, color); }

private:
    float PixelsPerUnit() const;

    std::string _text;
    TextBlock _block;
};

/// Text bitmaps by content. An entry that no label drew for a while is freed.
class TextCache {
public:
    struct Entry {
        TextureHandle texture = 0;
        int width = 0;
        int height = 0;
        float pad = 0;
        uint64_t lastPass = 0;
    };

    const Entry& Acquire(const std::string& key, const text::Layout& layout, const text::Style& style,
                         TextureFactory* textures, uint64_t pass);
    /// Frees what was not drawn in the last few passes.
    void Collect(uint64_t pass, TextureFactory* textures);
    void FreeAll(TextureFactory* textures);
    size_t Size() const { return _entries.size(); }

private:
    std::unordered_map<std::string, Entry> _entries;
};

}  // namespace engine
