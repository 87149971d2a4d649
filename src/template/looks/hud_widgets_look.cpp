// The HUD's cash counter, restart bar, drop button and crosshair, and the debriefing's multiplier needle.

#include "template/looks/hud_widgets_look.h"

#include <fmt/format.h>
#include <cmath>

#include <array>

#include "engine/scene/object.h"
#include "template/hud_widgets/hud_bars.h"
#include "template/hud_widgets/hud_pieces.h"
#include "template/looks/kit.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane::looks {

using engine::Color;

namespace {

const Color kPill = Color::Hex("1E2747", 0.85f);

/// An object at the point with a widget of that size.
engine::widgets::Widget& Holder(engine::Object& parent, const char* name, glm::vec2 at, glm::vec2 size,
                                int depth) {
    engine::Object* object = parent.CreateChild(name);
    object->SetLocalPosition({at, 0});
    auto& widget = object->AddComponent<engine::widgets::Widget>();
    widget.SetSize(size);
    widget.depth = depth;
    return widget;
}

// The button is given no position of its own, so callers place it by placing the holder it goes
// into.
Kelvane::UIButtonTrigger& RoundButton(engine::Object& parent, const char* name, const char* glyph,
                                      Color color, int depth) {
    return Button(
        parent, name,
        {.place = {.size = {130, 130}, .depth = depth}, .caption = glyph, .color = color, .fontSize = 70});
}

// One coloured stretch of the dial: its width in degrees and the multiplier it stands for.
struct Zone {
    float degrees;
    float coef;
    Color color;
};
// Listed from right to left. The widths add up to 80 degrees, and the order is symmetrical, with
// the narrowest zones outside and the highest multiplier in the middle.
const std::array<Zone, 5> kZones = {{{12, 2, Color::Hex("3D9BFF")},
                                     {16, 3, Color::Hex("FFB92E")},
                                     {24, 5, Color::Hex("FF6B6B")},
                                     {16, 3, Color::Hex("FFB92E")},
                                     {12, 2, Color::Hex("3D9BFF")}}};
constexpr float kArcRadius = 230;
// Two degrees at radius 230 span about 8 units, while a segment is 19 wide, so neighbours overlap
// and the arc shows no gaps. Zone widths should stay multiples of this step, or the last segment
// reaches past its zone.
constexpr float kSegmentDegrees = 2;

// Zero degrees points straight up and positive angles turn to the left: 0 gives (0, radius) and 90
// gives (-radius, 0). This is the same sense as a rotation about z, so one angle serves for both
// placing and turning a piece.
glm::vec2 OnArc(float degrees, float radius) {
    const float r = glm::radians(degrees);
    return {-radius * std::sin(r), radius * std::cos(r)};
}

}  // namespace

// The component sits on the outer holder and everything drawn hangs under the inner container, so
// the container can be switched off while the component's own object stays active.
Kelvane::CashBar& CashCounter(engine::Object& parent, glm::vec2 at, int depth) {
    auto& holder = Holder(parent, "CashBar", at, {300, 100}, depth);
    engine::Object& root = holder.GetObject();
    auto& bar = root.AddComponent<Kelvane::CashBar>();
    bar.animateSpeed = 6;
    auto& container = Holder(root, "Container", {0, 0}, {300, 100}, depth);
    bar.container = container;
    engine::Object& inside = container.GetObject();
    Sprite(inside, "Pill", "pill", {.size = {300, 96}, .depth = depth}, kPill);
    // The coin covers x from -148 to -72 and the number's box runs from -60 to 130, so both fit
    // the pill's 300 without touching.
    Sprite(inside, "Coin", "coin", {.at = {-110, 0}, .size = {76, 76}, .depth = depth + 1});
    auto& count = Text(inside, "0", {.at = {35, 0}, .size = {190, 76}, .depth = depth + 1}, 56);
    bar.label = count;
    return bar;
}

Kelvane::ButtonsBar& RestartBar(engine::Object& parent, glm::vec2 at, int depth) {
    auto& holder = Holder(parent, "ButtonsBar", at, {150, 150}, depth);
    engine::Object& root = holder.GetObject();
    auto& bar = root.AddComponent<Kelvane::ButtonsBar>();
    auto& container = Holder(root, "Container", {0, 0}, {150, 150}, depth);
    bar.container = container;
    bar.btnRestart = RoundButton(container.GetObject(), "Restart", "↻", Color::Hex("3D9BFF"), depth);
    return bar;
}

Kelvane::DropButton& DropHandsButton(engine::Object& parent, glm::vec2 at, int depth) {
    auto& holder = Holder(parent, "DropButton", at, {150, 150}, depth);
    auto& drop = holder.GetObject().AddComponent<Kelvane::DropButton>();
    drop.btn = RoundButton(holder.GetObject(), "Drop", "✋", Color::Hex("FF6B6B"), depth);
    return drop;
}

Kelvane::CrossChair& Crosshair(engine::Object& parent, glm::vec2 at, int depth) {
    auto& holder = Holder(parent, "CrossChair", at, {160, 160}, depth);
    engine::Object& root = holder.GetObject();
    auto& cross = root.AddComponent<Kelvane::CrossChair>();
    cross.animationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    cross.animationTime = 0.3f;
    const std::array<glm::vec2, 4> directions = {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
    for (glm::vec2 d : directions) {
        // The long side lies along the tick's direction: 34 by 10 for left and right, 10 by 34 for
        // up and down.
        const glm::vec2 size = d.x != 0 ? glm::vec2(34, 10) : glm::vec2(10, 34);
        auto& tick =
            Sprite(root, "Tick", "bar", {.at = d * 36.f, .size = size, .depth = depth}, engine::kWhite);
        // Each item carries two positions on the same ray, 36 and 70 from the centre. At 36 a tick
        // spans 19 to 53, which leaves a gap around the dot of radius 6.
        cross.items.push_back({engine::Ref<engine::Object>(&tick.GetObject()), {d * 36.f, 0}, {d * 70.f, 0}});
    }
    Sprite(root, "Dot", "round", {.size = {12, 12}, .depth = depth}, engine::kWhite);
    return cross;
}

// Draws the dial and fills the roller's factors in the same pass over kZones, so the colours on
// screen and the multipliers keep the same order and widths. The hub is the origin of the holder,
// and `at` places it in the parent.
Kelvane::RollerEnlarger& MultiplierNeedle(engine::Object& parent, glm::vec2 at, int depth) {
    auto& holder = Holder(parent, "RollerEnlarger", at, {560, 320}, depth);
    engine::Object& root = holder.GetObject();
    auto& roller = root.AddComponent<Kelvane::RollerEnlarger>();
    roller.curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // The zones run from the lower angle (at the right) to the upper one (at the left).
    float start = roller.lowerAngle;
    for (const Zone& zone : kZones) {
        roller.factors.push_back({zone.degrees, zone.coef});
        // The 0.01 absorbs rounding in the repeated additions; without it a zone could gain an
        // extra segment lying in the next one. A zone of 12 degrees gets 6 segments, centred 1, 3,
        // 5, 7, 9 and 11 degrees after its start.
        for (float d = start; d < start + zone.degrees - 0.01f; d += kSegmentDegrees) {
            const float middle = d + kSegmentDegrees / 2;
            auto& segment =
                Sprite(root, "Zone", "bar",
                       {.at = OnArc(middle, kArcRadius), .size = {19, 64}, .depth = depth}, zone.color);
            // Turning the bar by its own arc angle points its 64-long side along the radius.
            segment.GetObject().SetLocalEuler({0, 0, middle});
        }
        const float middle = start + zone.degrees / 2;
        // The caption's radius of 296 clears the segments, whose outer ends lie at 230 + 32 = 262;
        // at the top of the arc its 56-high box begins at 268.
        Text(root, fmt::format("x{}", zone.coef),
             {.at = OnArc(middle, kArcRadius + 66), .size = {90, 56}, .depth = depth + 1}, 46);
        // The next zone begins where this one ends, so the zones leave neither gap nor overlap in
        // angle.
        start += zone.degrees;
    }
    engine::Object* pivot = root.CreateChild("Pivot");
    roller.pivot = pivot;
    auto& needle =
        Sprite(*pivot, "Needle", "bar", {.size = {16, kArcRadius + 20}, .depth = depth + 2}, engine::kWhite);
    // With the pivot at the bottom middle the needle stands on the hub and swings about it as the
    // Pivot object turns. Its length of 250 ends within the coloured band, which runs from 198 to
    // 262.
    needle.pivot = {0.5f, 0};
    Sprite(*pivot, "Hub", "round", {.size = {50, 50}, .depth = depth + 3}, Color::Hex("27335C"));
    auto& value = Text(root, "", {.at = {0, -60}, .size = {300, 80}, .depth = depth + 1}, 60);
    roller.lblValue = value;
    return roller;
}

}  // namespace Kelvane::looks
