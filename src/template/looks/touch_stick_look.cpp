// The floating stick: a dark round base with a white knob on a white rim, over an area that takes every
// touch the screens above it leave.

#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "template/looks/kit.h"
#include "template/looks/views.h"
#include "template/touch_stick/touch_stick_controller.h"

namespace Kelvane::looks {

using engine::Color;

namespace {

constexpr float kRadius = 110;
constexpr float kKnob = 120;
/// Wherever the stick floats, its area still covers the screen.
constexpr glm::vec2 kArea{3 * 828, 3 * 1792};
/// Below every view, and its picture above the backdrop of the tests.
constexpr int kBelowEverything = -20;

void BuildView(engine::Object& root) {
    auto& area = root.AddComponent<engine::widgets::Widget>();
    area.SetSize(kArea);
    area.depth = kBelowEverything;
    area.raycastTarget = true;
    // Hidden until shown.
    area.SetAlpha(0);
    auto& view = root.AddComponent<Kelvane::TouchStickView>();
    view.container = &root;
    view.radius = kRadius;
    auto& base = Sprite(root, "Background", "round",
                        {.size = glm::vec2(2 * kRadius + kKnob * 0.5f), .depth = -9}, Color::Hex("27335C"));
    Sprite(base.GetObject(), "Rim", "round", {.size = glm::vec2(2 * kRadius), .depth = -8},
           Color::Hex("3D4B7A"));
    view.sprBackground = base;
    auto& knob = Sprite(root, "Stick", "round", {.size = glm::vec2(kKnob), .depth = -7});
    Sprite(knob.GetObject(), "Face", "round", {.size = glm::vec2(kKnob * 0.8f), .depth = -6},
           Color::Hex("E8EEFA"));
    view.sprStick = knob;
}

}  // namespace

void RegisterTouchStickView(engine::Resources& resources) {
    resources.RegisterTemplate(Kelvane::TouchStickController::kViewPath, BuildView);
}

}  // namespace Kelvane::looks
