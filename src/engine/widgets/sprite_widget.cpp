/*
 * Draws a picture found by name in a shared atlas, with the widget's own fill settings and colour
 * applied to a copy of the entry's look.
 */
#include "engine/widgets/sprite_widget.h"

namespace engine::widgets {

const Atlas::Entry* Atlas::Find(std::string_view name) const {
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : &it->second;
}

Atlas& Atlas::Shape(std::string name, Color tint, float radius, float border, Color borderColor, float lip,
                    Color lipColor) {
    // A name already present has its entry overwritten in place, and returning the atlas lets
    // calls be chained.
    Entry& entry = sprites[std::move(name)];
    entry.tint = tint;
    entry.look.cornerRadius = radius;
    entry.look.borderWidth = border;
    entry.look.borderColor = borderColor;
    entry.look.lip = lip;
    entry.look.lipColor = lipColor;
    return *this;
}

void SpriteWidget::Emit(DrawContext& context) {
    PictureLook look;
    Color tint = kWhite;
    if (atlas) {
        const Atlas::Entry* entry = atlas->Find(_spriteName);
        if (!entry) return;
        look = entry->look;
        tint = entry->tint;
    }
    look.type = type;
    look.fillMethod = fillDirection;
    look.fillAmount = fillAmount;
    look.fillOrigin = fillOrigin;
    look.fillClockwise = fillClockwise;
    const Color shown(color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a);
    // The border and lip keep their own colours and take only the widget's alpha, so they fade
    // along with the fill.
    look.borderColor.a *= color.a;
    look.lipColor.a *= color.a;
    EmitPicture(context, context.rect, look, shown);
}

}  // namespace engine::widgets
