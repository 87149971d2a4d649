#pragma once
// A label: a text of the toolkit in the game's fonts, with the canvas's rich text, outline and alignment.

#include <string>

#include "engine/canvas/text.h"
#include "engine/widgets/widget.h"

namespace engine::widgets {

enum class Overflow {
    /// Shrinks the text until it fits the widget.
    Shrink,
    /// Draws it at its size, past the widget if need be.
    Clamp,
    /// The widget takes the size of its unwrapped text.
    Resize,
};

class Label : public Widget, public TextLook {
public:
    Label();

    // Set by the scene.
    Overflow overflow = Overflow::Shrink;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    /// The size of the text as it is drawn, in units.
    glm::vec2 PrintedSize();

    void Emit(DrawContext& context) override;

private:
    float PixelsPerUnit() const;
    void Fit();

    std::string _text;
    TextBlock _block;
};

}  // namespace engine::widgets
