/*
 * Lays out labels and draws them from shared bitmaps. TextBlock turns a text and its look into a
 * style in pixels and a key, lays it out again only when the key changes, and asks the TextCache
 * for the bitmap under that key. Layout is done in pixels and divided by the scale to return to
 * the element's units. Text supplies the content, colour and scale, and the cache's pass number
 * tells which bitmaps are still in use.
 */
#include "engine/canvas/text.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/scene/object.h"

namespace engine {

namespace {

// Bitmaps that no label drew in this many passes are freed.
constexpr uint64_t kUnusedPasses = 120;

// Whatever changes the bitmap must be part of the key, or labels that differ would share one. The
// box counts only for best fit, so that resizing other labels does not lay them out again unless
// their wrap width changes. The content comes last, so that a separator inside it cannot be taken
// for a field.
std::string KeyOf(const std::string& content, const text::Style& s, glm::vec2 box, bool fit) {
    return fmt::format(
        "{}|{:.3f}|{:.4f},{:.4f},{:.4f}|{:.2f}|{:.4f},{:.4f},{:.4f},{:.4f}|{}|{:.1f}|{}|{:.3f}|{:.3f}|{:.1f},"
        "{:.1f}|{}",
        s.pixelSize, s.tagScale, s.color.r, s.color.g, s.color.b, s.outline, s.outlineColor.r,
        s.outlineColor.g, s.outlineColor.b, s.outlineColor.a, static_cast<int>(s.alignment), s.wrapWidth,
        s.rich, s.lineSpacing, 0.f, fit ? box.x : 0.f, fit ? box.y : 0.f, content);
}

}  // namespace

float Text::PixelsPerUnit() const {
    const Canvas* canvas = GetRectTransform().LaidOutBy();
    // Before the first layout no canvas is recorded, so the one above in the hierarchy gives the
    // scale.
    if (!canvas) canvas = GetObject().GetComponentInParent<Canvas>(true);
    return canvas ? canvas->ScaleFactor() : 1.f;
}

const TextBlock::Shaped& TextBlock::Shape(const std::string& content, const TextLook& look,
                                          const Color& color, float scale, glm::vec2 box) {
    // Bound by position: the names must follow the order of the fields in TextLook, and a field
    // added there must be added here.
    const auto& [fontSize, alignment, wrap, richText, bestFit, outlineColor, outlineWidth, lineSpacing] =
        look;
    text::Style style;
    style.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    style.tagScale = scale;
    // The alpha is left out and applied when drawing, so a fading label keeps its bitmap.
    style.color = Color(color.r, color.g, color.b, 1);
    style.outline = outlineWidth * scale;
    style.outlineColor = outlineColor;
    style.alignment = alignment;
    // At least 1, so that a box without width is not mistaken for the 0 of unwrapped text.
    style.wrapWidth = wrap ? std::max(box.x * scale, 1.f) : 0.f;
    style.rich = richText;
    style.lineSpacing = lineSpacing;
    // Made before best fit changes the size, so an unchanged label skips the search for a fitting
    // size as well as the layout.
    std::string key = KeyOf(content, style, box * scale, bestFit);
    if (key == _shaped.key) return _shaped;
    if (bestFit) {
        const int px = text::FitPixelSize(content, style, box * scale);
        // Sizes in tags shrink with the text: if 54 pixels become 27 at a scale of 1.5, the tag
        // scale becomes .75.
        style.tagScale *= static_cast<float>(px) / static_cast<float>(style.pixelSize);
        style.pixelSize = px;
    }
    _shaped.layout = text::Lay(content, style);
    _shaped.style = style;
    _shaped.key = std::move(key);
    // The reference is to the block's own storage, which the next call with another key
    // overwrites.
    return _shaped;
}

glm::vec2 TextBlock::PreferredSize(const std::string& content, const TextLook& look, float scale) {
    text::Style style;
    style.pixelSize = std::max(1, static_cast<int>(std::lround(look.fontSize * scale)));
    style.tagScale = scale;
    style.outline = look.outlineWidth * scale;
    style.rich = look.richText;
    style.lineSpacing = look.lineSpacing;
    std::string key = KeyOf(content, style, {0, 0}, false);
    // Kept apart from _shaped, so that measuring and drawing the same label do not push out each
    // other's layout.
    if (key != _preferred.key) {
        _preferred.layout = text::Lay(content, style);
        _preferred.key = std::move(key);
    }
    // Room for the outline on both sides, in whole pixels. An outline of 1.5 pixels adds 4, so a
    // layout of 100 by 40 at scale 2 gives 52 by 22 units. Text without width keeps its height but
    // gets no padding.
    const float pad = 2 * std::ceil(style.outline);
    const glm::vec2 size = _preferred.layout.size;
    return size.x > 0 ? (size + pad) / scale : glm::vec2(0, size.y / scale);
}

glm::vec2 Text::PreferredSize() {
    return _block.PreferredSize(_text, *this, PixelsPerUnit());
}

glm::vec2 Text::ShownSize() {
    const float scale = PixelsPerUnit();
    // Shapes with the label's current rectangle and not that of the last drawing, so a change of
    // text or size is seen at once.
    return _block.Shape(_text, *this, color, scale, GetRectTransform().GetRect().size).layout.size / scale;
}

float Text::ShownFontSize() {
    const float scale = PixelsPerUnit();
    const auto& shaped = _block.Shape(_text, *this, color, scale, GetRectTransform().GetRect().size);
    return static_cast<float>(shaped.style.pixelSize) / scale;
}

void TextBlock::Emit(DrawContext& context, const std::string& content, const TextLook& look,
                     const Color& color) {
    TextureFactory* textures = CanvasSystem::Get().Textures();
    if (content.empty()) return;
    const float scale = context.scale;
    const Shaped& shaped = Shape(content, look, color, scale, context.rect.size);
    if (shaped.layout.Empty() || !textures) return;
    CanvasSystem& system = CanvasSystem::Get();
    // Acquiring in each drawn pass also marks the bitmap as used, which keeps Collect from freeing
    // it.
    const TextCache::Entry& entry =
        system.Texts().Acquire(shaped.key, shaped.layout, shaped.style, textures, system.Pass());
    if (!entry.texture) return;

    // The glyph block sits in the rectangle by the alignment; the bitmap has the outline around it.
    const glm::vec2 block = shaped.layout.size / scale;
    const glm::vec2 fraction = AnchorFraction(look.alignment);
    // The free space is shared out by the anchor; a block larger than the rectangle makes it
    // negative and sticks out by the same shares.
    glm::vec2 blockMin = context.rect.min + (context.rect.size - block) * fraction;
    const glm::vec2 bitmap = glm::vec2(entry.width, entry.height) / scale;
    const float pad = entry.pad / scale;
    // The bitmap is hung from its top left corner, as y runs upwards. With a block from 30 to 70,
    // a pad of 2 and a bitmap 45 high, it runs from 27 to 72.
    glm::vec2 min{blockMin.x - pad, blockMin.y + block.y + pad - bitmap.y};
    if (!context.world) {
        // Unrotated and unscaled text lands on whole pixels, so that it stays crisp.
        const glm::mat4& m = context.matrix;
        if (std::abs(m[0][1]) < 1e-6f && std::abs(m[1][0]) < 1e-6f && std::abs(m[0][0] - scale) < 1e-4f &&
            std::abs(m[1][1] - scale) < 1e-4f) {
            const glm::vec2 topLeft = glm::vec2(m * glm::vec4(min.x, min.y + bitmap.y, 0, 1));
            const glm::vec2 snapped = glm::round(topLeft);
            // The shift is found in pixels and applied in units: a corner at 10.3 moves to 10,
            // which is -.15 units at scale 2.
            min += (snapped - topLeft) / scale;
        }
    }
    // The bitmap already holds the text's colours, so the tint is white and brings only the alpha.
    const Color tint(1, 1, 1, color.a);
    context.AddRect({min, bitmap}, {0, 0, 1, 1}, tint, entry.texture);
}

// --- TextCache

const TextCache::Entry& TextCache::Acquire(const std::string& key, const text::Layout& layout,
                                           const text::Style& style, TextureFactory* textures,
                                           uint64_t pass) {
    // Rasterises only for a new key, so the first call for a key needs a texture factory. A bitmap
    // without width is remembered with texture 0 and is not tried again. The returned entry stays
    // valid until Collect or FreeAll removes it.
    auto [it, fresh] = _entries.try_emplace(key);
    Entry& entry = it->second;
    entry.lastPass = pass;
    if (fresh && textures) {
        const text::Bitmap bitmap = text::Rasterize(layout, style);
        if (bitmap.width > 0)
            entry.texture = textures->CreateTexture(bitmap.width, bitmap.height, bitmap.rgba.data());
        entry.width = bitmap.width;
        entry.height = bitmap.height;
        entry.pad = bitmap.pad;
    }
    return entry;
}

void TextCache::Collect(uint64_t pass, TextureFactory* textures) {
    std::erase_if(_entries, [&](const auto& item) {
        const Entry& e = item.second;
        // A bitmap last drawn in pass 1000 is kept through 1119 and freed at 1120. Adding instead
        // of subtracting keeps the unsigned numbers from wrapping.
        if (e.lastPass + kUnusedPasses > pass) return false;
        // Entry does not release its texture itself, so this must come before the entry is erased.
        if (textures && e.texture) textures->DestroyTexture(e.texture);
        return true;
    });
}

void TextCache::FreeAll(TextureFactory* textures) {
    if (textures)
        for (auto& [key, e] : _entries)
            if (e.texture) textures->DestroyTexture(e.texture);
    // The entries go even without a factory, so that no handle is used later; labels drawn
    // afterwards are rasterised anew.
    _entries.clear();
}

}  // namespace engine
