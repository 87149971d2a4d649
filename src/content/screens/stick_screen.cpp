// The floating stick: a translucent ring with a white knob that jump to the finger anywhere in the lower
// part of the screen. Its area lets presses through, so that buttons in the world under it still work.

#include "content/screens/screen_kit.h"
#include "content/screens/screens.h"
#include "content/screens/stick_layout.h"
#include "engine/scene/object.h"
#include "engine/widgets/joystick.h"
#include "ui/overlays/live_overlays.h"

namespace content::screens {

namespace {

namespace ui = engine::ui;
using engine::TextAnchor;

const engine::Color kRingFill = engine::Color::Hex("FFFFFF", 0.30f);
const engine::Color kRingEdge = engine::Color::Hex("FFFFFF", 0.75f);
constexpr float kRingEdgeWidth = 9;
const engine::Color kKnobFace = engine::Color::Hex("FFFFFF");
const engine::Color kKnobLipColor = engine::Color::Hex("C9D2E6");
constexpr float kKnobLipHeight = 8;

}  // namespace

JoystickOverlay& Stick(engine::Object& manager) {
    engine::Object* container = nullptr;
    JoystickOverlay& screen = MakeScreen<JoystickOverlay>(
        manager, {.name = "JoystickOverlay", .depth = depth::kStick, .immunityToHiding = true}, container);

    auto& area = ui::Panel(*container, {.box = {.fill = true}, .color = engine::kClear, .radius = 0});
    area.GetObject().SetName("StickArea");
    area.GetRectTransform().anchorMax = {1, stick::kAreaHeight};
    area.passThrough = true;

    auto& ring = ui::Panel(
        area.GetObject(),
        {.box = {.size = {stick::kRing, stick::kRing}, .at = stick::kRest, .anchor = TextAnchor::LowerCenter},
         .color = kRingFill,
         .radius = stick::kRing / 2,
         .border = kRingEdgeWidth,
         .borderColor = kRingEdge});
    ring.GetObject().SetName("Background");
    ring.raycastTarget = false;
    // The stick moves its background by the pivot, so the ring is centred on it.
    ring.GetRectTransform().pivot = {0.5f, 0.5f};
    ring.GetRectTransform().SetAnchoredPosition(stick::kRest);

    auto& knob = ui::Panel(ring.GetObject(), {.box = {.size = {stick::kKnob, stick::kKnob}},
                                              .color = kKnobFace,
                                              .radius = stick::kKnob / 2,
                                              .lip = kKnobLipHeight,
                                              .lipColor = kKnobLipColor});
    knob.GetObject().SetName("Handle");
    knob.raycastTarget = false;

    engine::Joystick& joystick = area.GetObject().AddComponent<engine::Joystick>();
    joystick.background = &ring.GetRectTransform();
    joystick.handle = &knob.GetRectTransform();
    screen.joystick = &joystick;
    return screen;
}

}  // namespace content::screens
