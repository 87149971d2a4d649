// The toast: a dark rounded panel of white text that rises into place below the centre and hides by
// itself. It never takes a touch.

#include "content/screens/screen_kit.h"
#include "content/screens/screens.h"
#include "engine/scene/object.h"
#include "ui/overlays/live_overlays.h"

namespace content::screens {

namespace {

namespace ui = engine::ui;

/// Where the panel comes to rest, from the centre; the overlay raises it into this place.
constexpr glm::vec2 kRestingPlace{0, -300};
constexpr glm::vec2 kPanel{640, 124};
constexpr float kPanelRadius = 44;
const engine::Color kPanelLip = engine::Color::Hex("10162B", 0.92f);
constexpr float kPanelLipHeight = 7;
constexpr float kTextSize = 50;
constexpr float kFadeInSeconds = 0.2f;

}  // namespace

NotifyOverlay& Toast(engine::Object& manager) {
    engine::Object* container = nullptr;
    NotifyOverlay& screen = MakeScreen<NotifyOverlay>(manager,
                                                      {.name = "NotifyOverlay",
                                                       .depth = depth::kToast,
                                                       .intro = Torvik::UI::UIAnimationType::Opacity,
                                                       .duration = kFadeInSeconds,
                                                       .letsTouchesThrough = true},
                                                      container);
    engine::Object& place =
        ui::Element(*container, "Place", {.size = kPanel, .at = kRestingPlace}).GetObject();
    auto& window = ui::Panel(place, {.box = {.size = kPanel},
                                     .color = palette::kToast,
                                     .radius = kPanelRadius,
                                     .lip = kPanelLipHeight,
                                     .lipColor = kPanelLip});
    window.GetObject().SetName("Window");
    screen._window = &window.GetObject();
    screen._text = &ui::Label(window.GetObject(), "",
                              {.box = {.fill = true, .insets = {36, 14, 36, 14}},
                               .fontSize = kTextSize,
                               .outline = 3,
                               .wrap = true});
    return screen;
}

}  // namespace content::screens
