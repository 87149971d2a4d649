// The level-complete popup: a dimmed screen, the level on a ribbon that slides down from the top, and a
// cream card with the title, the coin and the reward counter, the multiplier dial with its needle, the claim
// by advert and the quiet no thanks.

#include <fmt/format.h>
#include <array>
#include <cmath>

#include "engine/canvas/localization.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "template/debriefing/debriefing_controller.h"
#include "template/looks/kit.h"
#include "template/looks/views.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane::looks {

using engine::Color;

namespace {

std::string Tr(std::string_view term) {
    return engine::Localization::Translate(term);
}

constexpr glm::vec2 kViewSize{848, 1812};
constexpr float kDialRadius = 300;
constexpr float kPivotY = -150;
constexpr float kBandHeight = 84;

/// The bands of the needle's dial from its left end (-40 degrees) to its right end (40 degrees): their
/// width in degrees and their multiplier.
struct Band {
    float length;
    float factor;
    const char* color;
};
constexpr std::array<Band, 3> kBands = {{{20, 2, "3D9BFF"}, {40, 3, "FF6B6B"}, {20, 2, "3D9BFF"}}};
constexpr float kLowerAngle = -40;

void BuildDial(engine::Object& card, Kelvane::DebriefingView& view) {
    engine::Object* dial = card.CreateChild("Roller");
    dial->AddComponent<engine::widgets::Widget>().SetSize({2 * kDialRadius + 80, kDialRadius + 120});
    view.roller = dial;
    float from = kLowerAngle;
    for (const Band& band : kBands) {
        const float mid = from + band.length / 2;
        from += band.length;
        // The needle turns counter-clockwise with the angle: the lower angle lies to the right.
        const float radians = glm::radians(90 + mid);
        engine::Object* tile = dial->CreateChild("Band");
        tile->SetLocalPosition(
            {kDialRadius * std::cos(radians), kDialRadius * std::sin(radians) + kPivotY, 0});
        tile->SetLocalEuler({0, 0, mid});
        const float arc = glm::radians(band.length) * kDialRadius - 8;
        auto& pill =
            Sprite(*tile, "Pill", "pill", {.size = {arc, kBandHeight}, .depth = 5}, Color::Hex(band.color));
        Text(pill.GetObject(), fmt::format("x{}", band.factor),
             {.size = {arc - 16, kBandHeight + 16}, .depth = 6}, 64);
    }
    engine::Object* pivot = dial->CreateChild("Pivot");
    pivot->SetLocalPosition({0, kPivotY, 0});
    pivot->AddComponent<engine::widgets::Widget>();
    auto& needle = Sprite(*pivot, "Needle", "bar", {.size = {18, 250}, .depth = 7}, Color::Hex("27335C"));
    needle.pivot = {0.5f, 0};
    Sprite(*pivot, "Hub", "round", {.size = {48, 48}, .depth = 8}, Color::Hex("27335C"));
    Text(*dial, "+50", {.at = {0, kPivotY - 64}, .size = {260, 96}, .depth = 6}, 66)
        .GetObject()
        .SetName("Value");
}

void BuildView(engine::Object& root) {
    root.AddComponent<engine::widgets::Widget>().SetSize(kViewSize);
    auto& view = root.AddComponent<Kelvane::DebriefingView>();
    view.background = Sprite(root, "Background", "white", {.depth = 0}, Color::Hex("10142B"));
    view.background->SetAnchor(&root, 0, 0, 0, 0);
    view.background->SetAlpha(0);

    auto& top = Sprite(root, "Top", "white", {.size = {848, 170}, .depth = 1}, Color::Hex("27335C", 0.9f));
    view.top = top;
    view.lblLevel = Text(top.GetObject(), "level 1", {.at = {0, -10}, .size = {760, 110}, .depth = 2}, 76);

    auto& card = Sprite(root, "Popup", "panel", {.at = {0, -40}, .size = {700, 1040}, .depth = 3});
    view.popup = card;
    engine::Object& popup = card.GetObject();
    Text(popup, Tr("debrief_title"), {.at = {0, 415}, .size = {600, 110}, .depth = 4}, 72);
    auto& pill = Sprite(popup, "Reward", "pill", {.at = {0, 280}, .size = {360, 120}, .depth = 4},
                        Color::Hex("27335C"));
    view.coins = Sprite(pill.GetObject(), "Coin", "coin", {.at = {-110, 0}, .size = {90, 90}, .depth = 5});
    view.lblReward = Text(pill.GetObject(), "50", {.at = {40, 2}, .size = {200, 96}, .depth = 5}, 80);
    BuildDial(popup, view);
    view.btnClaim = Button(popup, "Claim",
                           {.place = {.at = {0, -335}, .size = {420, 140}, .depth = 5},
                            .caption = Tr("debrief_claim"),
                            .icon = "🎬"});
    view.btnNoThanks = Button(popup, "NoThanks",
                              {.place = {.at = {0, -462}, .size = {400, 90}, .depth = 5},
                               .caption = Tr("debrief_noThanks"),
                               .fontSize = 44,
                               .quiet = true});
    view.btnNoThanks->GetObject().SetActive(false);
}

}  // namespace

void RegisterDebriefingView(engine::Resources& resources) {
    resources.RegisterTemplate(Kelvane::DebriefingController::kViewPath, BuildView);
}

}  // namespace Kelvane::looks
