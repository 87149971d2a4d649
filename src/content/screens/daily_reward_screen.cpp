// The daily reward window: a card with a strip of day cards (the past ones ticked, today's ringed in gold,
// the next one showing its reward and the later ones a question mark), then the plain claim and the
// multiplied claim for a ticket or an advert. It has only its own buttons.

#include "content/screens/offer_button.h"
#include "content/screens/screen_kit.h"
#include "content/screens/screens.h"
#include "engine/canvas/button.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "progression/widgets/ui_ticket.h"
#include "ui/overlays/daily_reward_overlay.h"

namespace content::screens {

namespace {

namespace ui = engine::ui;
using engine::TextAnchor;

// The whole week stands in one row, so that no card is cut at the strip's edge.
constexpr glm::vec2 kCard{800, 720};
// The parts stack down from the card's top: the prompt from 100 to 220, the strip from 240 to 520,
// and the buttons from 720 - 60 - 116 = 544. A taller part pushes into the next one unless these
// are moved with it.
constexpr float kPromptTop = 100;
constexpr glm::vec2 kPrompt{680, 120};
constexpr float kPromptSize = 40;
constexpr float kStripTop = 240;
constexpr int kDays = 7;
constexpr glm::vec2 kDayCard{100, 250};
constexpr float kDaySpacing = 8;
constexpr float kStripPad = 8;
// Wide enough for the whole week: 7 cards of 100, 6 gaps of 8 and a pad of 8 at each end make 764,
// within the card's 800.
constexpr glm::vec2 kStrip{kDays * kDayCard.x + (kDays - 1) * kDaySpacing + 2 * kStripPad, 280};
constexpr float kDayPad = 8;
constexpr float kHeaderSize = 30;
constexpr float kDayIcon = 62;
constexpr float kValueSize = 40;
constexpr float kQuestionSize = 90;
constexpr float kTickSize = 80;
constexpr glm::vec2 kClaim{300, 116};
constexpr glm::vec2 kOffer{300, 116};
constexpr float kButtonsBottom = 60;
// How far each button's middle lies from the card's middle. With buttons 300 wide, the gap between
// them is 2 * 166 - 300 = 32.
constexpr float kButtonsApart = 166;
const engine::Color kDayFace = engine::Color::Hex("EAF6FF");
const engine::Color kDayRim = engine::Color::Hex("B8C2D9");
const engine::Color kGold = engine::Color::Hex("FFC928");
const engine::Color kGoldLip = engine::Color::Hex("E09A00");
const engine::Color kTick = engine::Color::Hex("3DBE3A");
const engine::Color kQuestion = engine::Color::Hex("9AA7C7");
const engine::Color kClaimFace = engine::Color::Hex("3D9BFF");
const engine::Color kClaimLip = engine::Color::Hex("2A6FD1");

/// One day's card, as the window's template.
void DayCard(engine::Object& root) {
    // The template's root gets its size first, since all that follows fills it or hangs from its
    // edges. Whatever is built here is the same for every day; the day's own values go in through
    // the UITicket.
    LaidOutRoot(root, kDayCard);
    auto& card = root.AddComponent<UITicket>();

    // The ring is a full gold panel behind the face, not an outline: only what the face leaves
    // uncovered is seen. It stands 2 outside the card and the face 8 inside, so 10 of gold shows.
    // Two neighbours' rings would still be 8 - 2 * 2 = 4 apart.
    auto& ring = ui::Panel(root, {.box = {.fill = true, .insets = glm::vec4(-2)},
                                  .color = kGold,
                                  .radius = 30,
                                  .lip = 8,
                                  .lipColor = kGoldLip});
    ring.GetObject().SetName("Selection");
    ring.raycastTarget = false;
    // The ring is left active when built, so a card shows as selected until its selection is
    // switched off.
    card._selection = &ring.GetObject();
    // Built after the ring so that it covers the ring's middle. Its inset makes it 100 - 2 * 8 =
    // 84 wide, the width that the header and the value are given below.
    auto& face = ui::Panel(root, {.box = {.fill = true, .insets = glm::vec4(kDayPad)},
                                  .color = kDayFace,
                                  .radius = 22,
                                  .border = 4,
                                  .borderColor = kDayRim});
    face.GetObject().SetName("Face");
    face.raycastTarget = false;
    engine::Object& inside = face.GetObject();

    card._baseTicketText = &ui::Label(
        inside, "",
        {.box = {.size = {kDayCard.x - 2 * kDayPad, 48}, .at = {0, -6}, .anchor = TextAnchor::UpperCenter},
         .fontSize = kHeaderSize,
         .color = palette::kInk,
         .outline = 0});
    card._baseTicketText->raycastTarget = false;
    // The header is built empty, and the translated pattern for it is kept on the card, so the
    // day's number can be put in later without another look-up.
    card.headerFormat = Tr("daily_dayFormat");

    // The reward, the question mark and the tick share the same box and insets, so a card changes
    // from one to another without anything moving. Only one of the three should be active; as
    // built, that is the reward.
    engine::Object& reward =
        ui::Element(inside, "Reward", {.fill = true, .insets = {0, 0, 0, 50}}).GetObject();
    card._unlockedUI = &reward;
    card._unlockedIcon = &Icon(reward, "", {.size = {kDayIcon * kIconAspect, kDayIcon}, .at = {0, 26}});
    card._unlockedIcon->raycastTarget = false;
    // The 4 given to LineBox is the label's outline and must stay equal to the one set below, or
    // the box no longer fits the line.
    card._secondPartUnlockedText =
        &ui::Label(reward, "",
                   {.box = {.size = {kDayCard.x - 2 * kDayPad, LineBox(kValueSize, 4)},
                            .at = {0, 4},
                            .anchor = TextAnchor::LowerCenter},
                    .fontSize = kValueSize,
                    .outline = 4});
    card._secondPartUnlockedText->raycastTarget = false;
    // The same label twice: the text to write the value, and its object to hide the value while
    // the icon stays.
    card._secondPart = &card._secondPartUnlockedText->GetObject();

    // With bestFit off the mark keeps its size of 90 and is not scaled to the box.
    engine::Text& question = ui::Label(inside, "?",
                                       {.box = {.fill = true, .insets = {0, 0, 0, 50}},
                                        .fontSize = kQuestionSize,
                                        .color = kQuestion,
                                        .outline = 0,
                                        .bestFit = false});
    question.GetObject().SetName("Anonymous");
    question.raycastTarget = false;
    question.GetObject().SetActive(false);
    card._anonimousUI = &question.GetObject();

    engine::Text& tick = ui::Label(inside, "✔",
                                   {.box = {.fill = true, .insets = {0, 0, 0, 50}},
                                    .fontSize = kTickSize,
                                    .color = kTick,
                                    .outline = 0,
                                    .bestFit = false});
    tick.GetObject().SetName("Taken");
    tick.raycastTarget = false;
    tick.GetObject().SetActive(false);
    // Despite the field's name this is the view of a day whose reward has been taken: the tick,
    // not a padlock.
    card._lockedUI = &tick.GetObject();
}

}  // namespace

// Builds the window around an empty strip. The overlay gets the parent, the template and the icons
// to make the day cards with, and both claim buttons are tied to its handlers here.
DailyRewardOverlay& DailyReward(engine::Object& manager) {
    auto [screen, window] = MakeWindowScreen<DailyRewardOverlay>(
        manager, {.name = "DailyRewardOverlay", .window = {.size = kCard, .title = Tr("daily_title")}});
    engine::Object& card = window.card;
    Prompt(card, Tr("daily_prompt"), {.size = kPrompt, .top = kPromptTop, .fontSize = kPromptSize});

    engine::RectTransform& view = ui::Element(
        card, "Strip", {.size = kStrip, .at = {0, -kStripTop}, .anchor = TextAnchor::UpperCenter});
    // The content hangs from the strip's left middle, so when it grows it does so to the right and
    // the first day stays in place.
    engine::RectTransform& content = ui::Element(
        view.GetObject(), "Days", {.size = {kStrip.x, kStrip.y}, .anchor = TextAnchor::MiddleLeft});
    auto& row = content.GetObject().AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = kDaySpacing;
    row.padding = {kStripPad, kStripPad, 20, 20};
    row.childAlignment = TextAnchor::MiddleLeft;
    // The fitter replaces the starting width with what the cards need. Seven cards come to 764,
    // exactly the strip, so there is nothing to scroll; an eighth would add 108, and the strip
    // would then scroll sideways.
    auto& fitter = content.GetObject().AddComponent<engine::ContentSizeFitter>();
    fitter.horizontalFit = engine::FitMode::PreferredSize;
    auto& scroll = view.GetObject().AddComponent<engine::ScrollView>();
    scroll.content = &content;
    scroll.viewport = &view;
    scroll.horizontal = true;
    scroll.vertical = false;
    // The parent and the strip's content are the same element, once as an object to put cards
    // under and once as a rect to move or measure.
    screen.cardsParent = &content.GetObject();
    screen.stripContent = &content;
    screen.stripView = &view;
    screen.cardPrefab = DayCard;
    // The day cards are built with an empty icon; these pairs give the glyph for each reward's id.
    // A new kind of reward needs an entry here.
    screen.icons = {
        {.id = "cash", .sprite = "💵"}, {.id = "ticket", .sprite = "🎫"}, {.id = "key", .sprite = "🔑"}};

    engine::Button& claim = ui::PushButton(
        card, Tr("daily_claim"),
        {.box = {.size = kClaim, .at = {-kButtonsApart, kButtonsBottom}, .anchor = TextAnchor::LowerCenter},
         .color = kClaimFace,
         .lipColor = kClaimLip});
    claim.GetObject().SetName("DailyClaimButton");
    claim.onClick.Subscribe(&screen, &DailyRewardOverlay::GetRewardButtonHandler);
    screen._claimButton = &claim;

    // "x1" is only what the label shows until the overlay writes the real multiplier through
    // _multiplierText.
    OfferButtonParts offer = OfferButton(
        card, "x1",
        {.size = kOffer, .at = {kButtonsApart, kButtonsBottom}, .anchor = TextAnchor::LowerCenter});
    offer.button.GetObject().SetName("DailyAdButton");
    offer.button.onClick.Subscribe(&screen, &DailyRewardOverlay::AdButtonHandler);
    screen._adClaimButton = &offer.button;
    screen._multiplierText = &offer.label;
    return screen;
}

}  // namespace content::screens
