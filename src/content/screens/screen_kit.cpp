/*
 * Builds the pieces that the screens are put together from. MakeScreenObject makes the canvas,
 * touch group and container, Configure hands them to the controller with its settings, and Window
 * hangs a dimmed backdrop and a card in the container. The remaining builders add close buttons,
 * prompts, quiet buttons and icons to a card or another parent. They return references to objects
 * living in the scene, and the caller wires the clicks except in HidingCloseButton.
 */
#include "content/screens/screen_kit.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/button.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/localization.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"

namespace content::screens {

namespace {
// The width the boxes are measured against: a 700-wide card leaves (828 - 700) / 2 = 64 on each
// side, room for the close button that juts out past its edge.
constexpr float kLayoutWidth = 828;
/// The tallest window, the skins shop, with room for its title above it.
constexpr float kShortestLayoutHeight = 1440;
}  // namespace

ScreenParts MakeScreenObject(engine::Object& manager, const ScreenSettings& settings) {
    engine::Canvas& canvas = engine::ui::ScreenCanvas(settings.name, settings.depth, &manager);
    // The screens are laid out for a phone held upright and fit in a shorter canvas too: on a landscape
    // window they keep the phone's size instead of shrinking to its full height.
    canvas.expandToFit = true;
    canvas.referenceResolution = {kLayoutWidth, kShortestLayoutHeight};
    engine::Object& object = canvas.GetObject();
    engine::CanvasGroup& group = object.AddComponent<engine::CanvasGroup>();
    // The flag is the inverse of the setting: by default the group blocks touches, and only a
    // screen that asks for it lets them by.
    group.blocksRaycasts = !settings.letsTouchesThrough;
    engine::Object& container = engine::ui::Element(object, "Container", {.fill = true}).GetObject();
    return {object, container, group};
}

// Name, depth and letsTouchesThrough are not copied, since MakeScreenObject has already spent them
// on the canvas and group. Pass the same settings to both calls. The controller keeps the
// addresses of the container and group, not of `parts`, so the struct itself may go out of scope
// afterwards.
void Configure(Torvik::UI::UIController& screen, const ScreenParts& parts, const ScreenSettings& settings) {
    screen.uIType = settings.type;
    screen.uIEntity = settings.entity;
    screen.defaultIntroAnimationType = settings.intro;
    screen.defaultOutroAnimationType = settings.outro;
    screen.defaultAnimationDuration = settings.duration;
    screen.immunityToHiding = settings.immunityToHiding;
    screen.showOnStart = settings.showOnStart;
    screen._container = &parts.container;
    screen._canvasGroup = &parts.group;
}

std::string Tr(std::string_view term) {
    return engine::Localization::Translate(term);
}

namespace {
// An emoji is drawn as wide as a line of the font is high, plus its own margin.
constexpr float kEmojiWidth = 1.36f;
}  // namespace

// The tighter side of the box decides the font size. A 108 by 100 box allows 100 / 1.27 = 78.7 by
// height and 108 / 1.36 = 79.4 by width, so the size is 78. Best fit is off because the size is
// already worked out here. It is taken from box.size, so the box needs a real size and not just
// `fill`.
engine::Text& Icon(engine::Object& parent, std::string glyph, const engine::ui::Box& box) {
    const float size = std::floor(std::min(box.size.y / kLineHeight, box.size.x / kEmojiWidth));
    engine::Text& icon = engine::ui::Label(parent, std::move(glyph),
                                           {.box = box, .fontSize = size, .outline = 0, .bestFit = false});
    icon.GetObject().SetName("Icon");
    return icon;
}

namespace {
constexpr float kCloseButton = 104;
constexpr float kCloseIcon = 52;
constexpr float kCardRadius = 52;
constexpr float kCardBorder = 8;
constexpr float kCardLip = 16;
constexpr glm::vec2 kRibbon{520, 104};
constexpr float kRibbonText = 50;
}  // namespace

// Builds the look and the Button but subscribes nothing: the caller decides what a tap does. The
// offset of 0.3 * 104 = 31.2 pushes it out over the card's corner, and a radius of half its side
// makes it round. The Button sits on the panel, so the whole disc takes the tap and not just the
// cross.
engine::Button& CloseButton(engine::Object& card) {
    auto& face = engine::ui::Panel(card, {.box = {.size = {kCloseButton, kCloseButton},
                                                  .at = {kCloseButton * 0.3f, kCloseButton * 0.3f},
                                                  .anchor = engine::TextAnchor::UpperRight},
                                          .color = palette::kCard,
                                          .radius = kCloseButton / 2,
                                          .border = 6,
                                          .borderColor = palette::kInk,
                                          .lip = 7,
                                          .lipColor = palette::kCardLip});
    face.GetObject().SetName("CloseButton");
    engine::ui::Label(face.GetObject(), "✕",
                      {.box = {.size = {kCloseIcon * 1.4f, kCloseIcon * 1.4f}},
                       .fontSize = kCloseIcon,
                       .color = palette::kInk,
                       .outline = 0,
                       .bestFit = false});
    return face.GetObject().AddComponent<engine::Button>();
}

// The backdrop is added before the card so that it lies beneath it. They are siblings in the
// container, so moving the container moves both.
WindowParts Window(engine::Object& container, const WindowLook& look) {
    using engine::TextAnchor;
    auto& dim = engine::ui::Panel(container, {.box = {.fill = true}, .color = palette::kDim, .radius = 0});
    dim.GetObject().SetName("Dim");
    auto& card = engine::ui::Panel(container, {.box = {.size = look.size, .at = {0, look.lift}},
                                               .color = palette::kCard,
                                               .radius = kCardRadius,
                                               .border = kCardBorder,
                                               .borderColor = palette::kInk,
                                               .lip = kCardLip,
                                               .lipColor = palette::kCardLip});
    card.GetObject().SetName("Card");
    // Lifted by half its height, 104 / 2 = 52, the ribbon straddles the card's top edge. The same
    // half as radius gives it fully round ends.
    auto& ribbon = engine::ui::Panel(
        card.GetObject(),
        {.box = {.size = kRibbon, .at = {0, kRibbon.y * .5f}, .anchor = TextAnchor::UpperCenter},
         .color = palette::kRibbon,
         .radius = kRibbon.y * .5f,
         .border = 6,
         .borderColor = palette::kInk,
         .lip = 8,
         .lipColor = palette::kRibbonLip});
    ribbon.GetObject().SetName("Ribbon");
    ribbon.raycastTarget = false;
    // The insets leave 104 - 6 - 10 = 88 of height for a line of 50 * 1.27 = 63.5, and 520 - 56 =
    // 464 of width for the title.
    engine::Text& title =
        engine::ui::Label(ribbon.GetObject(), look.title,
                          {.box = {.fill = true, .insets = {28, 6, 28, 10}}, .fontSize = kRibbonText});
    title.raycastTarget = false;
    return {dim.GetObject(), card.GetObject(), title};
}

engine::Button& HidingCloseButton(engine::Object& card, Torvik::UI::UIController& screen, const char* name) {
    engine::Button& close = CloseButton(card);
    close.GetObject().SetName(name);
    // The screen is both the subscriber and the target of the call, so the captured pointer must
    // stay valid for as long as the subscription does.
    close.onClick.Subscribe(&screen, [target = &screen] { target->Hide(); });
    return close;
}

// Heights grow upwards, so `top` is negated to hang the box below the card's edge: a top of 110
// with a height of 150 fills the strip from 110 to 260.
engine::Text& Prompt(engine::Object& card, const std::string& text, const PromptLook& look) {
    engine::Text& prompt = engine::ui::Label(
        card, text,
        {.box = {.size = look.size, .at = {0, -look.top}, .anchor = engine::TextAnchor::UpperCenter},
         .fontSize = look.fontSize,
         .color = palette::kInk,
         .outline = 0,
         .wrap = true});
    prompt.raycastTarget = false;
    return prompt;
}

// There is no panel behind the words, so the label itself must be the touch target and carry the
// Button. The click is left for the caller to subscribe.
engine::Button& QuietButton(engine::Object& parent, const std::string& text, const engine::ui::Box& box,
                            float fontSize) {
    engine::Text& words = engine::ui::Label(
        parent, text, {.box = box, .fontSize = fontSize, .color = palette::kQuietInk, .outline = 0});
    words.raycastTarget = true;  // a label takes no touch of its own
    return words.GetObject().AddComponent<engine::Button>();
}

// Keep both sizes equal: the rect gives the root its own size, while the preferred size is what a
// layout group reads when it places the root in a list.
void LaidOutRoot(engine::Object& root, glm::vec2 size) {
    root.AddComponent<engine::RectTransform>().sizeDelta = size;
    auto& element = root.AddComponent<engine::LayoutElement>();
    element.preferredWidth = size.x;
    element.preferredHeight = size.y;
}

}  // namespace content::screens
