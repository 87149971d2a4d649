// The screens over the minigames: the overlay with the close button in the upper right corner, the gesture
// hints low on the screen (a hand that presses, drags or taps, over the words for it), and the wheel of
// fortune's spin and reward windows under the wheel.

#include "content/screens/offer_button.h"
#include "content/screens/screen_kit.h"
#include "content/screens/screens.h"
#include "content/screens/shop_kit.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/object.h"
#include "ui/overlays/minigame_overlays.h"
#include "ui/overlays/wheel_of_fortune_overlay.h"

namespace content::screens {

namespace {

namespace ui = engine::ui;
using engine::TextAnchor;

constexpr float kCloseFromTop = 200;  // under the top of the screen, clear of a notch
constexpr float kCloseFromRight = 56;
constexpr float kHintsFromBottom = 560;  // over the stick's resting place
constexpr glm::vec2 kHintPill{560, 96};
constexpr float kHintText = 46;
constexpr float kHand = 150;
constexpr float kRing = 150;
const engine::Color kRingColor = engine::Color::Hex("FFFFFF", .55f);

constexpr glm::vec2 kSpinCard{720, 330};
constexpr float kCardsFromBottom = 150;
constexpr glm::vec2 kSpinButton{420, 130};
constexpr float kSpinText = 56;
constexpr float kTitleText = 50;
constexpr glm::vec2 kRewardCard{720, 470};
constexpr float kPrizeIcon = 150;
constexpr float kPrizeText = 60;
constexpr glm::vec2 kClaimButton{380, 124};

// One hint is 286 tall: the 96 of the pill, the 150 of the hand and 40 to spare. With the gap of
// 24, rows are 310 apart.
constexpr float kHintHeight = kHintPill.y + kHand + 40;
constexpr float kHintGap = 24;

// Describes how one kind of hint looks. The term is a translation key that goes through Tr when
// the hint is built, not the text itself.
struct HintLook {
    TutorialType type;
    const char* glyph;
    const char* term;
    /// Hints of one game that can show together stand one above the other.
    int row;
};
// Press-and-hold and drag share row 0 and so lie on the same spot; they must not be shown
// together. Tap is in row 1, 310 higher, and can stand over either of them. The order here is also
// the order of the overlay's tutors.
constexpr HintLook kHints[] = {{TutorialType::PressAndHold, "👆", "hint_pressAndHold", 0},
                               {TutorialType::DragToMove, "👉", "hint_dragToMove", 0},
                               {TutorialType::Tap, "👆", "hint_tap", 1}};

// Builds one hint, with the words in a pill at the bottom and the hand above, and returns its
// tutor. The hint is left inactive, so it stays unseen until something switches its object on.
UniversalActionTutor& Hint(engine::Object& parent, const HintLook& look) {
    engine::Object& hint = ui::Element(parent, "Hint",
                                       {.size = {kHintPill.x, kHintHeight},
                                        .at = {0, static_cast<float>(look.row) * (kHintHeight + kHintGap)},
                                        .anchor = TextAnchor::LowerCenter})
                               .GetObject();
    // The tutor class follows the hint type, and a type without a class of its own gets the plain
    // UniversalActionTutor. That last branch also gives the whole expression its base type, which
    // lets the two derived classes share one reference.
    UniversalActionTutor& tutor =
        look.type == TutorialType::PressAndHold ? hint.AddComponent<PressAndHoldActionTutor>()
        : look.type == TutorialType::DragToMove ? hint.AddComponent<DragToMoveActionTutor>()
                                                : hint.AddComponent<UniversalActionTutor>();
    auto& pill = ui::Pill(hint, {.size = kHintPill, .anchor = TextAnchor::LowerCenter});
    pill.raycastTarget = false;
    ui::Label(pill.GetObject(), Tr(look.term),
              {.box = {.fill = true, .insets = {24, 8, 24, 10}}, .fontSize = kHintText, .outline = 4})
        .raycastTarget = false;
    // The hand is an empty box that holds both the ring and the glyph, so a tutor that moves or
    // scales it through tutor.hand takes the two along together. It starts 20 above the pill.
    engine::Object& hand =
        ui::Element(hint, "Hand",
                    {.size = {kRing, kRing}, .at = {0, kHintPill.y + 20}, .anchor = TextAnchor::LowerCenter})
            .GetObject();
    // The drag hint goes without the ring; the pressing and tapping hints have it around the point
    // of touch.
    if (look.type != TutorialType::DragToMove) {
        auto& ring =
            ui::Panel(hand, {.box = {.size = {kRing, kRing}}, .color = kRingColor, .radius = kRing * .5f});
        ring.raycastTarget = false;
    }
    // The glyph is shifted 18 right and 27 down from the middle of the hand. The top of its
    // 150-unit box is then 48 above the ring's centre instead of 75, which brings an upward
    // fingertip nearer to it.
    Icon(hand, look.glyph, {.size = {kHand * kIconAspect, kHand}, .at = {kHand * .12f, -kHand * .18f}})
        .raycastTarget = false;
    tutor.hand = &hand;
    hint.SetActive(false);
    return tutor;
}

/// A white card with its title along the top.
engine::Object& Card(engine::Object& parent, const char* name, glm::vec2 size, const std::string& title) {
    // Both wheel cards come from here and share the same offset from the bottom, so the reward
    // card appears where the spin card stands; they differ only in height.
    auto& card = ui::Panel(
        parent, {.box = {.size = size, .at = {0, kCardsFromBottom}, .anchor = TextAnchor::LowerCenter},
                 .color = palette::kCard,
                 .radius = 52,
                 .border = 8,
                 .borderColor = palette::kInk,
                 .lip = 16,
                 .lipColor = palette::kCardLip});
    card.GetObject().SetName(name);
    // The title is ink-coloured without an outline because it lies on a light card. It gets the
    // card's width less 80, so 640 on a card of 720.
    ui::Label(card.GetObject(), title,
              {.box = {.size = {size.x - 80, LineBox(kTitleText, 0)},
                       .at = {0, -26},
                       .anchor = TextAnchor::UpperCenter},
               .fontSize = kTitleText,
               .color = palette::kInk,
               .outline = 0})
        .raycastTarget = false;
    return card.GetObject();
}

}  // namespace

// Builds the overlay with just a close button. Its own touch handling is set up at the end, rather
// than through the letsTouchesThrough option that the hint overlay uses.
MinigamesOverlay& MinigameOverlay(engine::Object& manager) {
    engine::Object* container = nullptr;
    auto& screen =
        MakeScreen<MinigamesOverlay>(manager, {.name = "MinigamesOverlay", .depth = depth::kHud}, container);
    // CloseButton takes a parent but no position, so this 1 by 1 element stands in as the parent
    // and decides where the button goes: 87 in from the right edge and 169 down from the top.
    engine::Object& corner = ui::Element(*container, "Corner",
                                         {.size = {1, 1},
                                          .at = {-kCloseFromRight - 31, -kCloseFromTop + 31},
                                          .anchor = TextAnchor::UpperRight})
                                 .GetObject();
    engine::Button& close = CloseButton(corner);
    close.GetObject().SetName("MinigameCloseButton");
    close.onClick.Subscribe(&screen, &MinigamesOverlay::Close);
    // Touches go on to the game, except on the close button: a screen that let every touch through would
    // let this one through too.
    LetTouchesThroughBetweenButtons(*container);
    return screen;
}

ActionTutorOverlay& HintOverlay(engine::Object& manager) {
    engine::Object* container = nullptr;
    auto& screen = MakeScreen<ActionTutorOverlay>(
        manager, {.name = "ActionTutorOverlay", .depth = depth::kHud, .letsTouchesThrough = true}, container);
    // The holder is only 1 unit tall and its hints are anchored to its lower edge, so the rows
    // build upwards from 560 above the bottom of the screen.
    engine::Object& place =
        ui::Element(
            *container, "Hints",
            {.size = {kHintPill.x, 1}, .at = {0, kHintsFromBottom}, .anchor = TextAnchor::LowerCenter})
            .GetObject();
    // The overlay receives pointers to tutors that live on their hint objects. They are still
    // inactive at this point.
    for (const HintLook& look : kHints) screen.tutors.emplace_back(&Hint(place, look));
    return screen;
}

// Builds both windows of the wheel at once and connects their buttons to the overlay's handlers.
// The spin card is left active and the reward card inactive, and the overlay gets a CanvasGroup
// for each so that it can treat a card as a whole.
WheelOfFortuneOverlay& WheelScreen(engine::Object& manager) {
    engine::Object* container = nullptr;
    auto& screen = MakeScreen<WheelOfFortuneOverlay>(manager,
                                                     {.name = "WheelOfFortuneOverlay",
                                                      .depth = depth::kWindow,
                                                      .intro = Torvik::UI::UIAnimationType::Opacity,
                                                      .duration = .25f},
                                                     container);
    engine::Object& spin = Card(*container, "SpinWindow", kSpinCard, Tr("wheel_title"));
    screen._spinWindowCG = &spin.AddComponent<engine::CanvasGroup>();
    // It shows what the spin will take: a ticket, or an advert.
    engine::Button& spinButton =
        OfferButton(spin, Tr("wheel_spin"),
                    {.size = kSpinButton, .at = {0, 44}, .anchor = TextAnchor::LowerCenter}, kSpinText)
            .button;
    spinButton.GetObject().SetName("SpinButton");
    spinButton.onClick.Subscribe(&screen, &WheelOfFortuneOverlay::SpinButtonHandler);
    screen._spinButton = &spinButton;
    engine::Button& close = CloseButton(spin);
    close.GetObject().SetName("WheelCloseButton");
    close.onClick.Subscribe(&screen, &WheelOfFortuneOverlay::CloseButtonHandler);

    engine::Object& reward = Card(*container, "RewardWindow", kRewardCard, Tr("wheel_won"));
    screen._rewardWindowCG = &reward.AddComponent<engine::CanvasGroup>();
    // The icon is centred 150 left of the middle. The description is 350 wide around 115, so it
    // runs from -60 to 290 and is left-aligned, which keeps its start beside the icon whatever the
    // length of the prize text.
    engine::Text& icon =
        Icon(reward, "💵", {.size = {kPrizeIcon * kIconAspect, kPrizeIcon}, .at = {-150, 20}});
    icon.raycastTarget = false;
    screen._rewardIcon = &icon;
    engine::Text& description = ui::Label(reward, "",
                                          {.box = {.size = {350, LineBox(kPrizeText, 5)}, .at = {115, 20}},
                                           .fontSize = kPrizeText,
                                           .outline = 5,
                                           .align = TextAnchor::MiddleLeft});
    description.raycastTarget = false;
    screen._rewardDescription = &description;
    // Claiming is a plain push button rather than an offer button, so it shows no ticket or video
    // icon.
    engine::Button& claim =
        ui::PushButton(reward, Tr("wheel_claim"),
                       {.box = {.size = kClaimButton, .at = {0, 44}, .anchor = TextAnchor::LowerCenter}});
    claim.GetObject().SetName("ClaimButton");
    claim.onClick.Subscribe(&screen, &WheelOfFortuneOverlay::ClaimButtonHandler);
    screen._claimButton = &claim;
    // Hidden last, once its parts are built and linked; the pointers stored above stay usable
    // while it is inactive.
    reward.SetActive(false);
    return screen;
}

}  // namespace content::screens
