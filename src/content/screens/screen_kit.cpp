#include "content/screens/screen_kit.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/localization.h"
#include "engine/scene/object.h"

namespace content::screens {

ScreenParts MakeScreenObject(engine::Object& manager, const ScreenSettings& settings) {
    engine::Canvas& canvas = engine::ui::ScreenCanvas(settings.name, settings.depth, &manager);
    engine::Object& object = canvas.GetObject();
    engine::CanvasGroup& group = object.AddComponent<engine::CanvasGroup>();
    group.blocksRaycasts = !settings.letsTouchesThrough;
    engine::Object& container = engine::ui::Element(object, "Container", {.fill = true}).GetObject();
    return {object, container, group};
}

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

engine::Text& Icon(engine::Object& parent, std::string glyph, const engine::ui::Box& box) {
    const float size = std::floor(std::min(box.size.y / kLineHeight, box.size.x / kEmojiWidth));
    engine::Text& icon = engine::ui::Label(parent, std::move(glyph),
                                           {.box = box, .fontSize = size, .outline = 0, .bestFit = false});
    icon.GetObject().SetName("Icon");
    return icon;
}

}  // namespace content::screens
