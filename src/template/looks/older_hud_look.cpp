// The template HUD's older widgets: the round booster button that slides in from the right edge with an
// advert or ticket badge, the green reward button with its sum, and the break window over a dark screen.

#include "engine/canvas/localization.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/widgets/button.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/tweeners.h"
#include "template/hud/in_game_bonus_controller.h"
#include "template/hud/in_game_reward_video_button.h"
#include "template/hud/take_break_ad.h"
#include "template/looks/kit.h"
#include "template/looks/panel_kit.h"
#include "template/looks/views.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane::looks {

using engine::Color;

namespace {

std::string Tr(std::string_view term) {
    return engine::Localization::Translate(term);
}

constexpr float kBooster = 150;
constexpr float kBadge = 64;
/// How far off its resting place the booster button starts its slide.
constexpr float kSlide = 240;
constexpr int kBreakDepth = 50;

// Places the badge at .36 of the face's width to the right and below its centre: with 150 that is
// (54, -54), so a 64-wide badge sticks out past the face's 75 radius. The advert and ticket badges
// both get this same spot and depth, so they cover each other whenever both are visible.
engine::widgets::SpriteWidget& Badge(engine::Object& parent, const char* name, const std::string& glyph,
                                     Color color) {
    auto& badge =
        Sprite(parent, name, "round",
               {.at = {kBooster * .36f, -kBooster * .36f}, .size = glm::vec2(kBadge), .depth = 3}, color);
    Text(badge.GetObject(), glyph, {.size = glm::vec2(kBadge * .8f), .depth = 4}, kBadge * .6f);
    return badge;
}

// The root keeps the controller and a fixed size, while all that is seen or touched hangs under
// the face. That split lets the slide move the face, its caption and its badges together without
// shifting the root that the HUD places.
void BuildBoosterButton(engine::Object& root) {
    auto& face =
        Sprite(root, "Face", "round", {.size = glm::vec2(kBooster), .depth = 1}, Color::Hex("FFB92E"));
    root.AddComponent<engine::widgets::Widget>().SetSize(glm::vec2(kBooster));
    face.raycastTarget = true;
    auto& button = root.AddComponent<InGameBonusController>();
    button.bonusName = "RS";
    Text(face.GetObject(), "🛼", {.size = glm::vec2(kBooster * .7f), .depth = 2}, kBooster * .5f);
    auto& label = Text(face.GetObject(), Tr("booster_rs"),
                       {.at = {0, -kBooster * .62f}, .size = {200, 50}, .depth = 2}, 36);
    (void)label;
    button.adSprite = Badge(face.GetObject(), "Advert", "🎬", Color::Hex("9B6BFF"));
    button.ticketSprite = Badge(face.GetObject(), "Ticket", "🎟️", Color::Hex("3D9BFF"));
    // The press handler sits on the face because the face is the raycast target; the controller it
    // calls is on the root.
    auto& press = face.GetObject().AddComponent<engine::widgets::Button>();
    press.onClick.Subscribe(&button, &InGameBonusController::OnPressed);
    face.GetObject().AddComponent<engine::widgets::ButtonScale>();
    auto& slide = face.GetObject().AddComponent<engine::widgets::PositionTween>();
    // Positions are relative to the root, so the face starts 240 units to the right and ends at
    // the root's centre. OutBack runs slightly past the end before settling, which gives the slide
    // its small bounce.
    slide.from = {kSlide, 0, 0};
    slide.to = {0, 0, 0};
    slide.duration = 0.4f;
    slide.ease = engine::Ease::OutBack;
    button.buttonTween = slide;
}

void BuildRewardButton(engine::Object& root) {
    root.AddComponent<engine::widgets::Widget>().SetSize({320, 130});
    auto& button = root.AddComponent<InGameRewardVideoButton>();
    button.btn = Button(root, "Button", {.place = {.size = {320, 130}, .depth = 2}, .icon = "🎬"});
    // The sum is written on the kit button's own label, so this line has to follow the button's
    // creation. SetRewardMoney comes last, when both fields are filled.
    button._rewardMoneyText = button.btn->label;
    button.SetRewardMoney(0);
}

void BuildTakeBreakAd(engine::Object& root) {
    // A panel of its own above the HUD's widgets.
    auto& layer = root.AddComponent<engine::widgets::Panel>();
    layer.SetSize(kViewSize);
    // At 50 this panel's depth also exceeds the toast's 45.
    layer.depth = kBreakDepth;
    auto& brk = root.AddComponent<TakeBreakAd>();
    auto& dark = Sprite(root, "Dark", "white", {.depth = 0}, Color::Hex("10142B", 0.7f));
    // The dark sprite is given no size of its own; zero offsets on all four sides tie it to the
    // root, whose panel has the view's size.
    dark.SetAnchor(&root, 0, 0, 0, 0);
    brk.darkBackground = dark;
    auto& card = Sprite(root, "Card", "panel", {.size = {640, 560}, .depth = 1});
    // The card is 560 high, so y 280 is its top edge and the ribbon straddles it, half above and
    // half below.
    auto& ribbon = Sprite(card.GetObject(), "Title", "pill", {.at = {0, 280}, .size = {460, 110}, .depth = 3},
                          Color::Hex("27335C"));
    Text(ribbon.GetObject(), Tr("break_title"), {.at = {0, 4}, .size = {420, 90}, .depth = 4}, 60);
    Text(card.GetObject(), "☕", {.at = {0, 70}, .size = {220, 220}, .depth = 2}, 170);
    brk.btn = ColouredButton(card.GetObject(), "Watch",
                             {.place = {.at = {0, -170}, .size = {400, 124}, .depth = 4},
                              .caption = Tr("break_watch"),
                              .icon = "🎬",
                              .color = Color::Hex("9B6BFF")});
    // Leaves the finished window transparent while its object stays active; whoever shows it has
    // to raise the alpha.
    brk.SetAlpha(0);
}

}  // namespace

void RegisterHudWidgets(engine::Resources& resources) {
    resources.RegisterTemplate(kBoosterButtonPath, BuildBoosterButton);
    resources.RegisterTemplate(kRewardButtonPath, BuildRewardButton);
    resources.RegisterTemplate(kTakeBreakAdPath, BuildTakeBreakAd);
}

}  // namespace Kelvane::looks
