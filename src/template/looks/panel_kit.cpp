/*
 * Builds small scene pieces on top of the kit's Sprite, Text and Button, and returns references to
 * them for the caller to wire up. Glyphs are text under a sprite with an empty name, so the sprite
 * supplies place and visibility and the text supplies the picture. Coloured buttons swap the kit's
 * atlas for one made from their own colour. SpriteGlyph is the one piece that goes on working
 * after it is built: it keeps comparing its sprite's name with the text shown.
 */
#include "template/looks/panel_kit.h"

#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane::looks {

using engine::Color;

namespace {
constexpr float kLipShade = 0.72f;
constexpr float kCorner = 34, kLip = 14;
}  // namespace

engine::Object& Glyph(engine::Object& parent, const std::string& glyph, const Place& place) {
    auto& holder = Sprite(parent, "Glyph", "", place);
    // The text leaves out .at because the holder already stands at the place; repeating it would
    // shift the glyph twice. The font takes .8 of the height, so a 100-high place gives size 80.
    Text(holder.GetObject(), glyph, {.size = place.size, .depth = place.depth}, place.size.y * 0.8f);
    return holder.GetObject();
}

engine::widgets::Label& Ink(engine::Object& parent, std::string text, const Place& place, float fontSize) {
    auto& label = Text(parent, std::move(text), place, fontSize);
    label.color = kInk;
    label.outlineWidth = 0;
    return label;
}

std::shared_ptr<engine::widgets::Atlas> ButtonAtlas(Color color) {
    // Each channel is scaled alike, which keeps the hue: 1.0 becomes .72 and .5 becomes .36. The
    // alpha is fixed at 1 whatever the face's own alpha is.
    const Color lip(color.r * kLipShade, color.g * kLipShade, color.b * kLipShade, 1);
    auto atlas = std::make_shared<engine::widgets::Atlas>();
    atlas->Shape("button", engine::kWhite, kCorner, 0, engine::kBlack, kLip, lip);
    return atlas;
}

Kelvane::UIButtonTrigger& ColouredButton(engine::Object& parent, std::string name, const ButtonLook& look) {
    auto& button = Button(parent, std::move(name), look);
    auto* face = dynamic_cast<engine::widgets::SpriteWidget*>(button.GetWidget());
    // Quiet buttons, and those whose widget isn't a sprite, keep the look the kit gave them.
    if (face && !look.quiet) face->atlas = ButtonAtlas(look.color);
    return button;
}

engine::widgets::SpriteWidget& HeldButton(engine::Object& parent, const std::string& name, const Place& place,
                                          Color color) {
    auto& holder = Sprite(parent, name, "", place);
    auto& face =
        Sprite(holder.GetObject(), "Face", "button", {.size = place.size, .depth = place.depth}, color);
    face.atlas = ButtonAtlas(color);
    face.raycastTarget = true;
    face.GetObject().AddComponent<engine::widgets::Button>();
    face.GetObject().AddComponent<engine::widgets::ButtonScale>();
    return face;
}

PanelCard MakePanelCard(engine::Object& root, glm::vec2 size, const std::string& title,
                        const engine::Tracked* owner, std::function<void()> onClose) {
    root.AddComponent<engine::widgets::Widget>().SetSize(size);
    auto& card = Sprite(root, "Card", "panel", {.size = size, .depth = 1});
    auto& ribbon = Sprite(card.GetObject(), "Title", "pill",
                          {.at = {0, size.y / 2}, .size = {460, 110}, .depth = 3}, kInk);
    Text(ribbon.GetObject(), title, {.at = {0, 4}, .size = {420, 90}, .depth = 4}, 60);
    // Centred 40 in from the side and 20 down from the top: on a 740 by 900 card that is (330,
    // 430), so the 96-wide button reaches 8 past the side and 28 past the top.
    auto& close =
        ColouredButton(card.GetObject(), "Close",
                       {.place = {.at = {size.x / 2 - 40, size.y / 2 - 20}, .size = {96, 96}, .depth = 5},
                        .caption = "✕",
                        .color = kCloseColor,
                        .fontSize = 56});
    close.EventClick.Subscribe(owner, std::move(onClose));
    return {card.GetObject(), close};
}

void SpriteGlyph::LateUpdate() {
    if (!sprite || !glyph) return;
    const auto it = glyphs.find(sprite->SpriteName());
    const std::string& wanted = it == glyphs.end() ? fallback : it->second;
    // Compares first, so the label is set only when the glyph really changes and not on every
    // pass.
    if (glyph->Text() != wanted) glyph->SetText(wanted);
}

SpriteGlyph& GlyphSprite(engine::Object& parent, const std::string& name, const Place& place,
                         std::map<std::string, std::string, std::less<>> glyphs, std::string fallback) {
    auto& holder = Sprite(parent, name, "", place);
    auto& follower = holder.GetObject().AddComponent<SpriteGlyph>();
    follower.sprite = holder;
    // The label must be made before the fallback is moved into the component below, or it would
    // start from a moved-from string.
    follower.glyph =
        Text(holder.GetObject(), fallback, {.size = place.size, .depth = place.depth}, place.size.y * 0.8f);
    follower.glyphs = std::move(glyphs);
    follower.fallback = std::move(fallback);
    return follower;
}

}  // namespace Kelvane::looks
