// The offline income window: "welcome back", the cash earned while away on a dark pill, the green offer of
// the multiplied sum, and a quiet "no thanks" that rises into place a second after the card has grown. It
// has only its own buttons.

#include "content/screens/offer_button.h"
#include "content/screens/screen_kit.h"
#include "content/screens/screens.h"
#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "ui/overlays/offline_income_overlay.h"

namespace content::screens {

namespace {

namespace ui = engine::ui;
using engine::TextAnchor;

constexpr glm::vec2 kCard{700, 720};
// The card goes from 560 by 560 to its full 700 by 720. Its contents are laid out for the full
// size.
constexpr glm::vec2 kStartCard{560, 560};
constexpr float kPromptTop = 100;
constexpr glm::vec2 kPrompt{600, 120};
constexpr float kPromptSize = 40;
constexpr glm::vec2 kEarnPill{440, 120};
constexpr float kEarnAt = 40;
constexpr float kEarnIcon = 110;
constexpr float kEarnSize = 64;
constexpr glm::vec2 kOffer{460, 124};
constexpr float kOfferBottom = 150;
constexpr float kOfferText = 44;
constexpr glm::vec2 kNoThanks{340, 72};
constexpr float kNoThanksBottom = 50;
constexpr float kNoThanksText = 38;
/// The plain choice waits below the screen until it rises.
constexpr glm::vec2 kNoThanksStart{0, -1400};

}  // namespace

// Builds the window and gives the overlay what its opening needs: the card with its two sizes, and
// the "no thanks" button with its starting point. The sums are placeholders until the overlay
// fills them in.
OfflineIncomeOverlay& OfflineIncome(engine::Object& manager) {
    auto [screen, window] = MakeWindowScreen<OfflineIncomeOverlay>(
        manager, {.name = "OfflineIncomeOverlay",
                  .window = {.size = kCard, .title = Tr("offline_title")},
                  .intro = Torvik::UI::UIAnimationType::Opacity});
    engine::Object& card = window.card;
    // The overlay is given the card's own RectTransform, so changing its size affects the anchor
    // points of everything placed on the card.
    screen._window = card.GetComponent<engine::RectTransform>();
    screen._windowStartSize = kStartCard;
    screen._windowNormalSize = kCard;

    Prompt(card, Tr("offline_prompt"), {.size = kPrompt, .top = kPromptTop, .fontSize = kPromptSize});

    // The pill is moved 27.5 right to make room for the cash icon. Its left end is then at -192.5
    // and the icon's centre at -198, so the icon straddles that end.
    auto& pill = ui::Pill(card, {.size = kEarnPill, .at = {kEarnIcon * 0.25f, kEarnAt}});
    pill.GetObject().SetName("Earned");
    pill.raycastTarget = false;
    Icon(card, "💵",
         {.size = {kEarnIcon * kIconAspect, kEarnIcon},
          .at = {-kEarnPill.x * 0.5f + kEarnIcon * 0.2f, kEarnAt}})
        .raycastTarget = false;
    // The left inset of 55, half the icon's height, keeps the sum clear of the icon that overlaps
    // the pill.
    screen._earnValueText = &ui::Label(
        pill.GetObject(), "+0",
        {.box = {.fill = true, .insets = {kEarnIcon * 0.5f, 6, 24, 6}}, .fontSize = kEarnSize, .outline = 5});

    // The offer is built with an empty label, since this button shows two texts of its own in
    // different colours. The icons and their changer are still used.
    OfferButtonParts offer = OfferButton(
        card, "", {.size = kOffer, .at = {0, kOfferBottom}, .anchor = TextAnchor::LowerCenter}, kOfferText);
    offer.button.GetObject().SetName("OfflineAdButton");
    offer.button.onClick.Subscribe(&screen, &OfflineIncomeOverlay::AdButtonHandler);
    screen._adButton = &offer.button;
    // "x3" and "+450" side by side on the button.
    offer.label.GetObject().SetActive(false);
    engine::Object& face = offer.button.GetObject();
    // The multiplier is anchored to the button's left and starts at 128, past the icon, while the
    // sum is anchored to the right. Either can change length without moving the other.
    screen._adMultiplierText =
        &ui::Label(face, "x1",
                   {.box = {.size = {120, kOffer.y - 16}, .at = {128, 0}, .anchor = TextAnchor::MiddleLeft},
                    .fontSize = kOfferText,
                    .color = engine::Color::Hex("FFE14D")});
    screen._adEarnText =
        &ui::Label(face, "+0",
                   {.box = {.size = {200, kOffer.y - 16}, .at = {-24, 0}, .anchor = TextAnchor::MiddleRight},
                    .fontSize = kOfferText});
    // The two texts lie on top of the button, so they are taken out of touch handling to leave
    // presses to the button beneath.
    screen._adMultiplierText->raycastTarget = false;
    screen._adEarnText->raycastTarget = false;

    // This element marks where "no thanks" comes to rest. The button is its child and has no
    // offset of its own, so zero is its final position, and the start position stored below is
    // measured from here: 1400 units further down.
    engine::Object& place =
        ui::Element(card, "NoThanksPlace",
                    {.size = kNoThanks, .at = {0, kNoThanksBottom}, .anchor = TextAnchor::LowerCenter})
            .GetObject();
    engine::Button& laterButton =
        QuietButton(place, Tr("offline_noThanks"), {.size = kNoThanks}, kNoThanksText);
    laterButton.GetObject().SetName("OfflineNoThanksButton");
    laterButton.onClick.Subscribe(&screen, &OfflineIncomeOverlay::NoThanksButtonHandler);
    screen._noThanksButton = &laterButton;
    // The overlay gets the button's transform as well as the button: one to move it, the other for
    // the press. The start position is only stored here; this function does not move the button to
    // it.
    screen._noThanksButtonTransform = laterButton.GetObject().GetComponent<engine::RectTransform>();
    screen._noThanksButtonStartPosition = kNoThanksStart;
    return screen;
}

}  // namespace content::screens
