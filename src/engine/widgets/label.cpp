/*
 * Measures and draws one text, passing the label itself, or a copy of its look, to the text block.
 * In Resize the widget takes the text's size; in Shrink the copy turns best fit on.
 */
#include "engine/widgets/label.h"

#include "engine/widgets/ui_root.h"

namespace engine::widgets {

Label::Label() {
    fontSize = 40;
    outlineWidth = 4;
    wrap = false;
}

void Label::SetText(std::string text) {
    _text = std::move(text);
    if (overflow == Overflow::Resize) Fit();
}

float Label::PixelsPerUnit() const {
    const UiRoot* root = Root();
    return root ? root->PixelsPerUnit() : 1.f;
}

void Label::Fit() {
    SetSize(_block.PreferredSize(_text, *this, PixelsPerUnit()));
}

glm::vec2 Label::PrintedSize() {
    const float scale = PixelsPerUnit();
    TextLook look = *this;  // NOLINT(cppcoreguidelines-slicing): the look alone is wanted
    look.bestFit = overflow == Overflow::Shrink;
    // Dividing by the scale returns to units: 80 pixels at 2 per unit are 40.
    return _block.Shape(_text, look, color, scale, Size()).layout.size / scale;
}

void Label::Emit(DrawContext& context) {
    if (overflow == Overflow::Resize) {
        // The look may have changed since SetText.
        Fit();
        context.rect = LocalRect();
    }
    TextLook look = *this;  // NOLINT(cppcoreguidelines-slicing): the look alone is wanted
    look.bestFit = overflow == Overflow::Shrink;
    _block.Emit(context, _text, look, color);
}

}  // namespace engine::widgets
