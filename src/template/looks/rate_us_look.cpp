// The rating popup: a dimmed screen, the title on a ribbon that slides down from the top, and a cream card
// with the prompt, five stars, the rate button and the quiet maybe later; the smiley rises from the stars.

#include <array>

#include "engine/canvas/localization.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "template/looks/kit.h"
#include "template/looks/views.h"
#include "template/rate_us/rate_us_controller.h"
#include "template/rate_us/star_button.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane::looks {

using engine::Color;

namespace {

std::string Tr(std::string_view term) {
    return engine::Localization::Translate(term);
}

constexpr const char* kStarPath = "UI/RateUsView/StarButton";
constexpr float kStarSize = 84;
/// The glyph of a star fills less of its line than a letter does.
constexpr float kGlyphSize = 118;
constexpr glm::vec2 kViewSize{848, 1812};
constexpr std::array<const char*, 6> kSmiles = {"😶", "😠", "🙁", "😐", "🙂", "😍"};

/// The smiley is a glyph of the icon font: it shows the face that its sprite's name stands for.
class SmileyGlyph : public engine::Behaviour {
public:
    engine::Ref<engine::widgets::SpriteWidget> face;
    engine::Ref<engine::widgets::Label> glyph;

private:
    void LateUpdate() override {
        const std::string& name = face->SpriteName();
        for (size_t i = 0; i < kSmiles.size(); ++i)
            if (name == "smile_" + std::to_string(i) && glyph->Text() != kSmiles[i])
                glyph->SetText(kSmiles[i]);
    }
};

std::string SmileName(size_t stars) {
    return "smile_" + std::to_string(stars);
}

void BuildStar(engine::Object& root) {
    auto& hit = root.AddComponent<engine::widgets::SpriteWidget>();
    hit.SetSize({kStarSize, kStarSize});
    hit.raycastTarget = true;
    root.AddComponent<Kelvane::UIButtonTrigger>();
    auto& star = root.AddComponent<Kelvane::StarButton>();
    // Both pictures are glyphs on sprites that draw nothing themselves.
    star.sprBackground = Sprite(root, "Background", "", {.size = hit.Size(), .depth = 10});
    auto& hollow =
        Text(star.sprBackground->GetObject(), "★", {.size = glm::vec2(kGlyphSize), .depth = 10}, kGlyphSize);
    hollow.color = Color::Hex("C9D2E6");
    star.sprStar = Sprite(root, "Star", "", {.size = hit.Size(), .depth = 11});
    auto& full =
        Text(star.sprStar->GetObject(), "★", {.size = glm::vec2(kGlyphSize), .depth = 11}, kGlyphSize);
    full.color = Color::Hex("FFB92E");
    star.sprStar->GetObject().SetActive(false);
}

void BuildView(engine::Object& root) {
    // The size it has over the UI root, which is always as tall, so that it lays out right as it wakes.
    root.AddComponent<engine::widgets::Widget>().SetSize(kViewSize);
    auto& view = root.AddComponent<Kelvane::RateUsView>();
    view.background = Sprite(root, "Background", "white", {.depth = 0}, Color::Hex("10142B"));
    view.background->SetAnchor(&root, 0, 0, 0, 0);
    view.background->SetAlpha(0);

    auto& top = Sprite(root, "Top", "white", {.size = {848, 170}, .depth = 1}, Color::Hex("27335C", 0.9f));
    view.top = top;
    view.lblTitle =
        Text(top.GetObject(), Tr("review_title"), {.at = {0, -10}, .size = {760, 110}, .depth = 2}, 70);

    auto& card = Sprite(root, "Popup", "panel", {.at = {0, -40}, .size = {700, 720}, .depth = 3});
    view.popup = card;
    engine::Object& popup = card.GetObject();
    auto& prompt = Text(popup, Tr("review_prompt"), {.at = {0, 230}, .size = {600, 150}, .depth = 4}, 46);
    prompt.wrap = true;
    view.lblDesc = prompt;
    view.container =
        Sprite(popup, "Stars", "pill", {.at = {0, 60}, .size = {520, 120}, .depth = 4}, Color::Hex("27335C"));
    view.starButtonPrefab = kStarPath;
    view.btnRate = Button(popup, "Rate",
                          {.place = {.at = {0, -110}, .size = {400, 140}, .depth = 5},
                           .caption = Tr("review_rate"),
                           .icon = "⭐"});
    view.btnMaybeLater = Button(popup, "MaybeLater",
                                {.place = {.at = {0, -255}, .size = {400, 90}, .depth = 5},
                                 .caption = Tr("review_later"),
                                 .fontSize = 44,
                                 .quiet = true});

    auto& smile = Sprite(popup, "Smile", "", {.at = {0, 90}, .size = {180, 180}, .depth = 8});
    smile.GetObject().SetActive(false);
    auto& follower = smile.GetObject().AddComponent<SmileyGlyph>();
    follower.face = smile;
    follower.glyph = Text(smile.GetObject(), kSmiles[0], {.size = smile.Size(), .depth = 9}, 150);
    view.sprSmile = smile;
    for (size_t stars = 0; stars < kSmiles.size(); ++stars) view.ratingSmiles.push_back(SmileName(stars));
}

}  // namespace

void RegisterRateUsView(engine::Resources& resources) {
    resources.RegisterTemplate(kStarPath, BuildStar);
    resources.RegisterTemplate(Kelvane::RateUsController::kViewPath, BuildView);
}

}  // namespace Kelvane::looks
