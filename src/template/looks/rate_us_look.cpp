// The rating popup: a dimmed screen, the title on a ribbon that slides down from the top, and a cream card
// with the prompt, five stars, the rate button and the quiet maybe later; the smiley rises from the stars.

#include <array>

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

// The same path registers the star's template and is handed to the view as its prefab, so the two
// can't drift apart.
constexpr const char* kStarPath = "UI/RateUsView/StarButton";
constexpr float kStarSize = 84;
/// The glyph of a star fills less of its line than a letter does.
constexpr float kGlyphSize = 118;
// The index is the number of stars, from 0 for no rating yet to 5.
constexpr std::array<const char*, 6> kSmiles = {"😶", "😠", "🙁", "😐", "🙂", "😍"};

// Used both for the keys of the glyph map and for the view's list, which have to match exactly; 3
// gives "smile_3".
std::string SmileName(size_t stars) {
    return "smile_" + std::to_string(stars);
}

// The root is a pictureless touch area of 84 by 84. The glyphs are drawn at 118, so the touch area
// is set by the root and not by the letters.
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
    // The full star lies one depth above the hollow one at the same spot, so switching it on
    // covers the grey glyph and nothing has to be hidden. It starts off, which makes a new star
    // read as empty.
    star.sprStar = Sprite(root, "Star", "", {.size = hit.Size(), .depth = 11});
    auto& full =
        Text(star.sprStar->GetObject(), "★", {.size = glm::vec2(kGlyphSize), .depth = 11}, kGlyphSize);
    full.color = Color::Hex("FFB92E");
    star.sprStar->GetObject().SetActive(false);
}

void BuildView(engine::Object& root) {
    auto& view = root.AddComponent<Kelvane::RateUsView>();
    PopupFrame frame =
        PopupScreen(root, Tr("review_title"), {.at = {0, -40}, .size = {700, 720}, .depth = 3});
    view.background = frame.background;
    view.top = frame.top;
    view.lblTitle = frame.title;
    view.popup = frame.card;
    auto& card = frame.card;
    engine::Object& popup = card.GetObject();
    auto& prompt = Text(popup, Tr("review_prompt"), {.at = {0, 230}, .size = {600, 150}, .depth = 4}, 46);
    prompt.wrap = true;
    view.lblDesc = prompt;
    // Only the empty strip is made here; the view gets the star's path instead of finished stars.
    // Five stars of 84 take 420 of its 520 width.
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

    std::map<std::string, std::string, std::less<>> faces;
    for (size_t stars = 0; stars < kSmiles.size(); ++stars) faces[SmileName(stars)] = kSmiles[stars];
    // The map is moved in, so faces must not be read after this call; the list below builds its
    // names again from SmileName. The smiley stays inactive until the view wants it.
    auto& smile =
        GlyphIcon(popup, "Smile", {.at = {0, 90}, .size = {180, 180}, .depth = 8}, std::move(faces), 150);
    smile.GetObject().SetActive(false);
    view.sprSmile = smile;
    // Filled in ascending order, so the entry at index n is the sprite name for n stars.
    for (size_t stars = 0; stars < kSmiles.size(); ++stars) view.ratingSmiles.push_back(SmileName(stars));
}

}  // namespace

void RegisterRateUsView(engine::Resources& resources) {
    resources.RegisterTemplate(kStarPath, BuildStar);
    resources.RegisterTemplate(Kelvane::RateUsController::kViewPath, BuildView);
}

}  // namespace Kelvane::looks
