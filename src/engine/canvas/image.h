#pragma once
// A picture or a procedural shape: a texture region, or a rounded rectangle with a border and, for buttons,
// a darker lip under it. Filled images show a share of themselves: bars and radial timers.

#include "engine/canvas/canvas.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// What a picture draws: a texture region, or a rounded shape with a border and a lip under it, whole or
/// filled in part. Images and the widget toolkit's sprites both draw through EmitPicture.
struct PictureLook {
    Sprite sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    /// Horizontal: 0 from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
    /// Radial: 0 from the bottom, 1 the right, 2 the top, 3 the left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    /// Keeps the sprite's proportions inside the rectangle.
    bool preserveAspect = false;
    /// The shape, in canvas units.
    float cornerRadius = 0;
    float borderWidth = 0;
    Color borderColor = kBlack;
    /// Height of the ledge drawn under the shape, in canvas units, and its colour.
    float lip = 0;
    Color lipColor = Color::Hex("2FA533");
};

/// Draws a picture over the box of the context's element space.
void EmitPicture(DrawContext& context, Rect box, const PictureLook& look, const Color& color);

class Image : public Graphic, public PictureLook {
public:
    glm::vec2 PreferredSize() override;
    void Emit(DrawContext& context) override { EmitPicture(context, context.rect, *this, color); }
};

}  // namespace engine
