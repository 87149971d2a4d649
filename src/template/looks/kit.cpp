/*
 * Builds the parts that view templates are assembled from, and the shared atlas their sprites draw
 * with. Sprite and Text are the base: they create a child object under the parent, lay it out from
 * a Place and return the widget for the caller to adjust. Button, GlyphIcon, Backdrop and
 * PopupScreen put those pieces together. Sprites fetch the atlas from the current world's
 * resources, so RegisterKit must have filled those resources before a view is built.
 */
#include "template/looks/kit.h"

#include "engine/canvas/localization.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "engine/widgets/panel.h"
#include "template/widgets/preloader_view.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane::looks {

using engine::Color;
using engine::widgets::Atlas;
using engine::widgets::Label;
using engine::widgets::SpriteWidget;

namespace {
const Color kOutline = Color::Hex("27335C");
const Color kQuietInk = Color::Hex("7A86A8");
// Sizes the dot template and also widens the spinner's box, so both follow a change here.
constexpr float kDotSize = 26;
constexpr float kRingRadius = 100;
constexpr float kLipDrop = 12;
constexpr float kLipShade = 0.72f;
}  // namespace

std::string Tr(std::string_view term) {
    return engine::Localization::Translate(term);
}

// Polls the sprite name, so code that renames the face need not know there is a glyph. A name
// missing from the map gives an empty text. The text is set only when it differs, which spares the
// label needless updates. Both face and glyph must be set before the first update, as GlyphIcon
// does.
void GlyphSprite::LateUpdate() {
    auto it = glyphs.find(face->SpriteName());
    const std::string& wanted = it == glyphs.end() ? std::string() : it->second;
    if (glyph->Text() != wanted) glyph->SetText(wanted);
}

SpriteWidget& GlyphIcon(engine::Object& parent, std::string name, const Place& place,
                        std::map<std::string, std::string, std::less<>> glyphs, float fontSize) {
    auto& face = Sprite(parent, std::move(name), "", place);
    auto& follower = face.GetObject().AddComponent<GlyphSprite>();
    follower.face = face;
    // The label is a child of the face with the same size, one depth up: a face at depth 2 has its
    // glyph at 3.
    follower.glyph = Text(face.GetObject(), "", {.size = place.size, .depth = place.depth + 1}, fontSize);
    follower.glyphs = std::move(glyphs);
    return face;
}

SpriteWidget& Backdrop(engine::Object& root) {
    // The root gets its own widget here, before the background is anchored to it, so a view that
    // calls this need not add one.
    root.AddComponent<engine::widgets::Widget>().SetSize(kViewSize);
    auto& background = Sprite(root, "Background", "white", {.depth = 0}, Color::Hex("10142B"));
    background.SetAnchor(&root, 0, 0, 0, 0);
    background.SetAlpha(0);
    return background;
}

// The ribbon and its heading take depths 1 and 2 over the background's 0. The card's depth comes
// from the caller and has to be chosen against these. The frame holds references, good only while
// the objects under the root live.
PopupFrame PopupScreen(engine::Object& root, std::string title, const Place& card) {
    auto& background = Backdrop(root);
    auto& top =
        Sprite(root, "Top", "white", {.size = {kViewSize.x, 170}, .depth = 1}, Color::Hex("27335C", 0.9f));
    auto& heading =
        Text(top.GetObject(), std::move(title), {.at = {0, -10}, .size = {760, 110}, .depth = 2}, 70);
    auto& panel = Sprite(root, "Popup", "panel", card);
    return {background, top, heading, panel};
}

// The white shapes leave the colour to the widget, while the panel, the coloured bars and the coin
// bring their own. The "button" shape has a fixed green lip, so it suits only the default button
// colour.
std::shared_ptr<Atlas> MakeAtlas() {
    auto atlas = std::make_shared<Atlas>();
    atlas->Shape("white", engine::kWhite, 0)
        .Shape("panel", Color::Hex("FFF6E5"), 44, 8, kOutline, 12, Color::Hex("B8C2D9"))
        .Shape("card", engine::kWhite, 36)
        .Shape("pill", engine::kWhite, 40)
        .Shape("round", engine::kWhite, 500)
        .Shape("button", engine::kWhite, 34, 0, engine::kBlack, 14, Color::Hex("2FA533"))
        .Shape("button_face", engine::kWhite, 34)
        .Shape("bar", engine::kWhite, 11)
        .Shape("bar_player", Color::Hex("62DD45"), 11)
        .Shape("bar_enemy", Color::Hex("FF6B6B"), 11)
        .Shape("coin", Color::Hex("FFC93C"), 500, 6, Color::Hex("D9901E"));
    return atlas;
}

std::shared_ptr<const Atlas> KitAtlas() {
    return engine::World::Current().GetResources().Load<Atlas>(kAtlasPath);
}

void RegisterKit(engine::Resources& resources) {
    // The atlas goes in first, because the dot's builder loads it back by the same path.
    resources.Register<Atlas>(kAtlasPath, MakeAtlas());
    resources.RegisterTemplate(kDotPath, [](engine::Object& root) {
        auto& dot = root.AddComponent<SpriteWidget>();
        dot.atlas = KitAtlas();
        dot.SetSpriteName("round");
        dot.SetSize({kDotSize, kDotSize});
    });
}

SpriteWidget& Sprite(engine::Object& parent, std::string name, const char* sprite, const Place& place,
                     Color color) {
    engine::Object* object = parent.CreateChild(std::move(name));
    object->SetLocalPosition({place.at, 0});
    auto& widget = object->AddComponent<SpriteWidget>();
    widget.atlas = KitAtlas();
    widget.SetSpriteName(sprite);
    widget.SetSize(place.size);
    widget.depth = place.depth;
    widget.color = color;
    return widget;
}

Label& Text(engine::Object& parent, std::string text, const Place& place, float fontSize) {
    engine::Object* object = parent.CreateChild("Label");
    // The position is relative to the parent. Every label object gets the same name, so keep the
    // returned reference to tell two labels of one parent apart.
    object->SetLocalPosition({place.at, 0});
    auto& label = object->AddComponent<Label>();
    label.SetSize(place.size);
    label.depth = place.depth;
    label.fontSize = fontSize;
    // The outline is worked out once, 7 for a font size of 70; code that changes fontSize later
    // must set it again.
    label.outlineWidth = fontSize / 10;
    label.SetText(std::move(text));
    return label;
}

Kelvane::PreloaderView& Spinner(engine::Object& parent, float radius, int depth) {
    engine::Object* object = parent.CreateChild("Preloader");
    // A panel of its own, so that its dots draw above whatever it stands on.
    auto& widget = object->AddComponent<engine::widgets::Panel>();
    // Leaves room for half a dot beyond the ring on each side: a radius of 100 gives 2 * 100 + 26
    // = 226.
    widget.SetSize(glm::vec2(2 * radius + kDotSize));
    widget.depth = depth;
    auto& spinner = object->AddComponent<Kelvane::PreloaderView>();
    spinner.dotPrefab = kDotPath;
    spinner.radius = radius;
    return spinner;
}

void Lip(SpriteWidget& face, int depth) {
    // Colour and size are copied once, so call this after the face has its final look. A face
    // recoloured later keeps its old lip. The depth passed must be lower than the face's, or the
    // lip covers it.
    const Color c = face.color;
    Sprite(face.GetObject(), "Lip", "button_face",
           {.at = {0, -kLipDrop}, .size = face.Size(), .depth = depth},
           Color(c.r * kLipShade, c.g * kLipShade, c.b * kLipShade, c.a));
}

Kelvane::UIButtonTrigger& Button(engine::Object& parent, std::string name, const ButtonLook& look) {
    // A quiet button's face is a sprite that draws nothing: only its words show.
    // The green button's lip is part of its shape; a button of another colour stands on a darker shade
    // of its own.
    const bool green = look.color == ButtonLook{}.color;
    // Green is judged by value: a look that spells out the default colour still gets "button", and
    // any other shade gets "button_face" with a separate lip.
    const char* shape = look.quiet ? "" : green ? "button" : "button_face";
    auto& face = Sprite(parent, std::move(name), shape, look.place, look.color);
    if (!look.quiet && !green) Lip(face, look.place.depth - 1);
    face.raycastTarget = true;
    engine::Object& object = face.GetObject();
    auto& trigger = object.AddComponent<Kelvane::UIButtonTrigger>();
    const float h = look.place.size.y;
    // With the default depth of 2 the layers are lip 1, face 2, caption, icon and spinner 3, and
    // the icon's glyph 4.
    const int above = look.place.depth + 1;
    const bool hasIcon = !look.icon.empty();
    // The caption moves right by this much and loses twice as much width, so its right edge stays
    // a quarter of the height from the button's edge. At 360 by 130 with an icon the shift is 39
    // and the width 360 - 65 - 78 = 217.
    const float textShift = hasIcon ? h * 0.3f : 0;
    auto& caption = Text(object, look.caption,
                         {.at = {textShift, h * 0.04f},
                          .size = {look.place.size.x - h * 0.5f - 2 * textShift, h * 0.7f},
                          .depth = above},
                         look.fontSize);
    if (look.quiet) {
        caption.color = kQuietInk;
        caption.outlineWidth = 0;
    }
    trigger.label = caption;
    if (hasIcon) {
        // The icon's sprite draws nothing itself: the glyph on it is the picture.
        auto& icon = Sprite(object, "Icon", "",
                            {.at = {-look.place.size.x / 2 + h * 0.55f, h * 0.04f},
                             .size = {h * 0.7f, h * 0.7f},
                             .depth = above});
        Text(icon.GetObject(), look.icon, {.size = icon.Size(), .depth = above + 1}, h * 0.5f);
        // Set only for a look with an icon; otherwise the trigger's icon reference stays as it was
        // created.
        trigger.icon = icon;
    }
    // The transition screen's ring, shrunk into the icon's place.
    auto& spinner = Spinner(object, kRingRadius, above);
    spinner.GetObject().SetLocalPosition({-look.place.size.x / 2 + h * 0.55f, h * 0.04f, 0});
    // Scales the ring to a radius of 0.3 of the height. For a height of 130 the scale is 0.39, and
    // the 226 box comes to about 88, inside the 91 of the icon.
    spinner.GetObject().SetLocalScale(h * 0.3f / kRingRadius);
    // Starts inactive, so the button opens showing its caption and icon; the trigger holds the
    // reference to switch it on.
    spinner.GetObject().SetActive(false);
    trigger.preloader = spinner;
    return trigger;
}

}  // namespace Kelvane::looks
