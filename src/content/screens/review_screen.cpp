// The rating window: a card asking how the game is liked, five stars to tap, the rate button and a quieter
// "maybe later" that comes a little after; the face of the rating rises from the stars once rated.

#include <fmt/format.h>

#include "content/screens/screen_kit.h"
#include "content/screens/screens.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "ui/overlays/in_app_review_overlay.h"

namespace content::screens {

namespace {

namespace ui = engine::ui;
using engine::TextAnchor;

constexpr glm::vec2 kCard{700, 760};
constexpr float kPromptTop = 110;
constexpr glm::vec2 kPrompt{600, 150};
constexpr float kPromptSize = 46;
/// A star's touch box, and the lit star's emoji inside it.
constexpr glm::vec2 kStarBox{128, 160};
constexpr float kStarSize = 100;
constexpr float kUnlitSize = 125;
constexpr float kStarPitch = 128;
constexpr float kStarsAt = 40;
constexpr float kFaceSize = 150;
constexpr glm::vec2 kRateButton{380, 124};
constexpr float kRateBottom = 130;
constexpr glm::vec2 kLaterButton{320, 70};
constexpr float kLaterBottom = 40;
constexpr float kLaterText = 38;
const engine::Color kEmptyStar = engine::Color::Hex("C9D1E3");
constexpr const char* kStar = "⭐";
/// An unlit star is a plain glyph, which takes a tint; the lit one is the colour emoji laid over it.
constexpr const char* kUnlitStar = "★";
constexpr std::array<const char*, InAppReviewOverlay::kStars> kFaces = {"😞", "🙁", "😐", "🙂", "😍"};

engine::Button& Star(engine::Object& card, InAppReviewOverlay& screen, int index) {
    const float x = (static_cast<float>(index) - 2) * kStarPitch;
    engine::Text& empty = ui::Label(card, kUnlitStar,
                                    {.box = {.size = kStarBox, .at = {x, kStarsAt}},
                                     .fontSize = kUnlitSize,
                                     .color = kEmptyStar,
                                     .outline = 0,
                                     .bestFit = false});
    empty.GetObject().SetName(fmt::format("Star {}", index + 1));
    empty.raycastTarget = true;  // a label takes no touch of its own
    engine::Text& gold = Icon(empty.GetObject(), kStar, {.size = {kStarSize * kIconAspect, kStarSize}});
    gold.GetObject().SetName("Gold");
    gold.raycastTarget = false;
    screen._goldStars[static_cast<size_t>(index)] = &gold.GetObject();
    auto& button = empty.GetObject().AddComponent<engine::Button>();
    button.onClick.Subscribe(&screen, [target = &screen, index] { target->OnStarTapped(index); });
    return button;
}

}  // namespace

InAppReviewOverlay& ReviewPrompt(engine::Object& manager) {
    auto [screen, window] =
        MakeWindowScreen<InAppReviewOverlay>(manager, {.name = "InAppReviewOverlay",
                                                       .window = {.size = kCard, .title = Tr("review_title")},
                                                       .intro = Torvik::UI::UIAnimationType::Opacity,
                                                       .outro = Torvik::UI::UIAnimationType::Instantly,
                                                       .duration = .25f});
    engine::Object& card = window.card;
    Prompt(card, Tr("review_prompt"), {.size = kPrompt, .top = kPromptTop, .fontSize = kPromptSize});
    for (int i = 0; i < InAppReviewOverlay::kStars; ++i) Star(card, screen, i);

    engine::Text& face =
        Icon(card, kFaces[0], {.size = {kFaceSize * kIconAspect, kFaceSize}, .at = {0, kStarsAt}});
    face.GetObject().SetName("Face");
    face.raycastTarget = false;
    face.GetObject().SetActive(false);
    screen._smileImage = &face;
    for (size_t i = 0; i < kFaces.size(); ++i) screen._smiles[i] = kFaces[i];

    engine::Button& rate = ui::PushButton(
        card, Tr("review_rate"),
        {.box = {.size = kRateButton, .at = {0, kRateBottom}, .anchor = TextAnchor::LowerCenter}});
    rate.GetObject().SetName("RateButton");
    rate.onClick.Subscribe(&screen, &InAppReviewOverlay::OnRateTapped);
    screen._rateButton = &rate;

    engine::Button& laterButton = QuietButton(
        card, Tr("review_later"),
        {.size = kLaterButton, .at = {0, kLaterBottom}, .anchor = TextAnchor::LowerCenter}, kLaterText);
    laterButton.GetObject().SetName("MaybeLaterButton");
    laterButton.onClick.Subscribe(&screen, &InAppReviewOverlay::OnMaybeLaterTapped);
    screen._maybeLaterButton = &laterButton;
    return screen;
}

}  // namespace content::screens
