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
#include "template/hud_widgets/hud_pieces.h"
#include "template/looks/hud_widgets_look.h"
#include "template/looks/kit.h"
#include "template/looks/views.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane::looks {

using engine::Color;

namespace {

std::string Tr(std::string_view term) {
    return engine::Localization::Translate(term);
}

/// The needle's hub: its dial rises above it to just under the reward, and its value shows below it.
constexpr float kNeedleY = -75;

void BuildView(engine::Object& root) {
    root.AddComponent<engine::widgets::Widget>().SetSize(kViewSize);
    auto& view = root.AddComponent<Kelvane::DebriefingView>();
    view.background = Sprite(root, "Background", "white", {.depth = 0}, Color::Hex("10142B"));
    view.background->SetAnchor(&root, 0, 0, 0, 0);
    view.background->SetAlpha(0);

    auto& top = Sprite(root, "Top", "white", {.size = {848, 170}, .depth = 1}, Color::Hex("27335C", 0.9f));
    view.top = top;
    view.lblLevel = Text(top.GetObject(), "level 1", {.at = {0, -10}, .size = {760, 110}, .depth = 2}, 76);

    auto& card = Sprite(root, "Popup", "panel", {.at = {0, -40}, .size = {700, 980}, .depth = 3});
    view.popup = card;
    engine::Object& popup = card.GetObject();
    Text(popup, Tr("debrief_title"), {.at = {0, 395}, .size = {600, 110}, .depth = 4}, 72);
    auto& pill = Sprite(popup, "Reward", "pill", {.at = {0, 260}, .size = {360, 120}, .depth = 4},
                        Color::Hex("27335C"));
    view.coins = Sprite(pill.GetObject(), "Coin", "coin", {.at = {-110, 0}, .size = {90, 90}, .depth = 5});
    view.lblReward = Text(pill.GetObject(), "50", {.at = {40, 2}, .size = {200, 96}, .depth = 5}, 80);
    // A dark dial plate, on which the white needle and its value stand out from the card.
    Sprite(popup, "Dial", "card", {.at = {0, kNeedleY + 83}, .size = {540, 377}, .depth = 4},
           Color::Hex("27335C"));
    view.roller = MultiplierNeedle(popup, {0, kNeedleY}, 5).GetObject();
    view.btnClaim = Button(popup, "Claim",
                           {.place = {.at = {0, -260}, .size = {420, 140}, .depth = 5},
                            .caption = Tr("debrief_claim"),
                            .icon = "🎬"});
    view.btnNoThanks = Button(popup, "NoThanks",
                              {.place = {.at = {0, -400}, .size = {400, 90}, .depth = 5},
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
