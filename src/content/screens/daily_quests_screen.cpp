// The daily quests window: the count of quests done on a dark pill under the title, one row per quest (its
// icon, caption, reward, and a progress bar that turns into a claim button when done), and claim-all.

#include "content/screens/screen_kit.h"
#include "content/screens/screens.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "ui/overlays/daily_quests_overlay.h"

namespace content::screens {

namespace {

namespace ui = engine::ui;
using engine::TextAnchor;

constexpr glm::vec2 kCard{740, 1060};
constexpr glm::vec2 kCounter{460, 72};
constexpr float kCounterTop = 96;
constexpr float kCounterText = 38;
// The counter ends at 96 + 72 = 168, which leaves 28 above the first row.
constexpr float kRowsTop = 196;
constexpr glm::vec2 kRow{664, 156};
constexpr float kRowSpacing = 16;
constexpr float kRowIcon = 104;
// Where the text column starts, right of the icon; the caption and the reward both hang from it,
// so they stay in line.
constexpr float kColumn = 146;
constexpr float kCaptionSize = 36;
constexpr glm::vec2 kReward{190, 60};
constexpr float kRewardIcon = 50;
constexpr float kRewardText = 38;
constexpr glm::vec2 kBar{300, 56};
constexpr float kBarText = 34;
constexpr float kBottomRow = 18;
constexpr glm::vec2 kClaim{300, 70};
constexpr float kClaimText = 38;
constexpr glm::vec2 kClaimAll{400, 116};
constexpr float kClaimAllBottom = 60;
const engine::Color kRowFace = engine::Color::Hex("EAF6FF");
const engine::Color kRowRim = engine::Color::Hex("B8C2D9");
const engine::Color kFiller = engine::Color::Hex("62DD45");
const engine::Color kClaimed = engine::Color::Hex("A9B4CE");

// Fills an empty root with one quest's row and gives its parts to the QuestBlock on the root. It
// is used as a template, so it holds nothing about a particular quest: icons and texts are built
// empty, and whatever differs between quests must go through the block.
void QuestRow(engine::Object& root) {
    LaidOutRoot(root, kRow);
    auto& block = root.AddComponent<QuestBlock>();

    auto& face = ui::Panel(
        root, {.box = {.fill = true}, .color = kRowFace, .radius = 28, .border = 4, .borderColor = kRowRim});
    face.raycastTarget = false;
    engine::Object& row = face.GetObject();
    row.SetName("Face");

    block._icon =
        &Icon(row, "",
              {.size = {kRowIcon * kIconAspect, kRowIcon}, .at = {18, 0}, .anchor = TextAnchor::MiddleLeft});
    block._icon->raycastTarget = false;
    // The caption takes all the width right of the icon but for 20 at the edge: 664 - 146 - 20 =
    // 498. It ends 14 + 56 = 70 below the row's top, 86 above its bottom.
    block._text = &ui::Label(
        row, "",
        {.box = {.size = {kRow.x - kColumn - 20, 56}, .at = {kColumn, -14}, .anchor = TextAnchor::UpperLeft},
         .fontSize = kCaptionSize,
         .color = palette::kInk,
         .outline = 0,
         .align = TextAnchor::MiddleLeft});
    block._text->raycastTarget = false;

    // The reward ends at 146 + 190 = 336 and the bar starts at 664 - 18 - 300 = 346, so only 10
    // lies between them; neither can grow without moving the other.
    engine::Object& reward =
        ui::Element(row, "Reward",
                    {.size = kReward, .at = {kColumn, kBottomRow}, .anchor = TextAnchor::LowerLeft})
            .GetObject();
    block._rewardIcon = &Icon(
        reward, "", {.size = {kRewardIcon * kIconAspect, kRewardIcon}, .anchor = TextAnchor::MiddleLeft});
    block._rewardIcon->raycastTarget = false;
    block._rewardText = &ui::Label(reward, "",
                                   {.box = {.fill = true, .insets = {kRewardIcon * kIconAspect + 6, 0, 0, 0}},
                                    .fontSize = kRewardText,
                                    .color = palette::kInk,
                                    .outline = 0,
                                    .align = TextAnchor::MiddleLeft});
    block._rewardText->raycastTarget = false;

    auto& bar = ui::Pill(row, {.size = kBar, .at = {-18, kBottomRow}, .anchor = TextAnchor::LowerRight});
    bar.GetObject().SetName("Progress");
    bar.raycastTarget = false;
    block._progressBlock = &bar.GetObject();
    // The block gets the bar's rect beside the filler's, so the filler can be measured against the
    // bar it lies in.
    block._progressBarContainer = &bar.GetRectTransform();
    // The filler is 12 lower than the bar, which leaves a rim of 6 above and below, the same as at
    // its left end. It is held by its left middle, so a change of width makes it grow to the
    // right.
    auto& filler = ui::Panel(
        bar.GetObject(), {.box = {.size = {24, kBar.y - 12}, .at = {6, 0}, .anchor = TextAnchor::MiddleLeft},
                          .color = kFiller,
                          .radius = (kBar.y - 12) * 0.5f});
    filler.GetObject().SetName("Filler");
    filler.raycastTarget = false;
    block._progressBarFiller = &filler.GetRectTransform();
    block._progressText =
        &ui::Label(bar.GetObject(), "",
                   {.box = {.fill = true, .insets = {8, 2, 8, 2}}, .fontSize = kBarText, .outline = 3});
    block._progressText->raycastTarget = false;

    // The claim button takes the bar's corner and width, and the two are shown in turn. It is 14
    // higher than the bar, so it starts 4 lower: its top is at 14 + 70 = 84, just under the
    // caption's box at 86, where a start at 18 would overlap it.
    engine::Button& claim = ui::PushButton(
        row, "",
        {.box = {.size = kClaim, .at = {-18, kBottomRow - 4}, .anchor = TextAnchor::LowerRight},
         .fontSize = kClaimText});
    // Every row gives its button this same name, so a search by name alone may find any of the
    // rows.
    claim.GetObject().SetName("QuestClaimButton");
    block._claimButton = &claim;
    block._claimButtonText = claim.GetObject().GetComponentInChildren<engine::Text>(true);
    block._claimButtonFace = claim.GetObject().GetComponent<engine::Image>();
    // Both face colours are handed to the block, which also has the button's image, so that one
    // button can show the claimable and the claimed state.
    block.claimableColor = engine::ui::kGreen;
    block.claimedColor = kClaimed;
    // A row starts with its progress bar in view and the claim button hidden; the two must not be
    // active together, as they lie on each other.
    claim.GetObject().SetActive(false);
}

}  // namespace

// Builds the window with an empty list. The rows are not made here: the overlay gets the parent to
// put them under and the template to make them with.
DailyQuestsOverlay& DailyQuests(engine::Object& manager) {
    auto [screen, window] = MakeWindowScreen<DailyQuestsOverlay>(
        manager, {.name = "DailyQuestsOverlay", .window = {.size = kCard, .title = Tr("dailyQuests_title")}});
    engine::Object& card = window.card;

    auto& counter =
        ui::Pill(card, {.size = kCounter, .at = {0, -kCounterTop}, .anchor = TextAnchor::UpperCenter});
    counter.raycastTarget = false;
    screen._questsCounterText =
        &ui::Label(counter.GetObject(), "",
                   {.box = {.fill = true, .insets = {20, 4, 20, 4}}, .fontSize = kCounterText, .outline = 3});
    // Without rich text, any markup in the counter's text would be drawn as plain letters.
    screen._questsCounterText->richText = true;

    // Sized for four rows and the three gaps between them: 4 * 156 + 3 * 16 = 672. From 196 that
    // ends at 868, and the claim-all button starts at 1060 - 60 - 116 = 884. A fifth row would
    // need 172 more and would run over the button, so the card has to grow with it.
    engine::RectTransform& rows = ui::Element(card, "Quests",
                                              {.size = {kRow.x, 4 * kRow.y + 3 * kRowSpacing},
                                               .at = {0, -kRowsTop},
                                               .anchor = TextAnchor::UpperCenter});
    // The layout group sets the rows' places, so a position given to a row by hand would not last.
    auto& list = rows.GetObject().AddComponent<engine::VerticalLayoutGroup>();
    list.spacing = kRowSpacing;
    list.childAlignment = TextAnchor::UpperCenter;
    screen._questBlocksParent = &rows.GetObject();
    screen._questBlockPrefab = QuestRow;

    engine::Button& all = ui::PushButton(
        card, Tr("dailyQuests_claimAll"),
        {.box = {.size = kClaimAll, .at = {0, kClaimAllBottom}, .anchor = TextAnchor::LowerCenter}});
    all.GetObject().SetName("QuestsClaimAllButton");
    all.onClick.Subscribe(&screen, &DailyQuestsOverlay::ClaimAllButtonHandler);
    screen._claimAllButton = &all;

    engine::Button& close = CloseButton(card);
    // Names of their own: the playtests find what they tap by name.
    close.GetObject().SetName("DailyQuestsCloseButton");
    close.onClick.Subscribe(&screen, &DailyQuestsOverlay::CloseButtonHandler);
    return screen;
}

}  // namespace content::screens
