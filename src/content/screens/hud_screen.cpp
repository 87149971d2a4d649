// The in-game HUD: a top bar of counters, each an icon over the end of a dark pill with its number; the
// quest button with its red badge under the bar; the drop button at the bottom, shown while hands are full.

#include "content/screens/screen_kit.h"
#include "content/screens/screens.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/object.h"
#include "ui/overlays/live_overlays.h"

namespace content::screens {

namespace {

namespace ui = engine::ui;
using engine::TextAnchor;

constexpr float kBarTop = 56;  // clear of a phone's notch
// Exactly the three counters and the two gaps of 22 between them: the last one ends at 562 + 218 =
// 780.
constexpr float kBarWidth = 780;
constexpr float kBarHeight = 92;
constexpr float kPillHeight = 78;
constexpr float kNumberSize = 56;
constexpr float kNumberOutline = 5;
constexpr float kNumberRightPad = 22;
// The line of a number is taller than its digits: it may stand out of the pill above and below.
constexpr float kNumberOverflow = (kPillHeight - LineBox(kNumberSize, kNumberOutline)) / 2;

// One counter's glyph, place and sizes. The left edge is counted from the bar's left and the width
// takes in the icon, so a wider counter means moving those after it and widening the bar.
struct CounterLook {
    const char* name;
    const char* glyph;
    float left;
    float width;
    float icon;
};
constexpr CounterLook kCash{"CashCounter", "💵", 0, 300, 92};
constexpr CounterLook kKeys{"KeysCounter", "🔑", 322, 218, 80};
constexpr CounterLook kTickets{"TicketsCounter", "🎫", 562, 218, 80};

constexpr float kScreenMargin = 24;
constexpr float kQuestButton = 124;
constexpr float kQuestButtonBelowBar = 30;
constexpr float kQuestIcon = 88;
constexpr float kQuestBadge = 58;
constexpr float kQuestBadgeText = 38;
constexpr float kQuestBadgeOutline = 3;
// Half the difference between the badge and its line of text. When the line is the taller it is
// negative, and as an inset it lets the label stand out of the badge: a line of 64 in a badge of
// 58 would give -3 above and below.
constexpr float kBadgeOverflow = (kQuestBadge - LineBox(kQuestBadgeText, kQuestBadgeOutline)) / 2;
constexpr glm::vec2 kDropButton{236, 112};
constexpr glm::vec2 kDropAt{28, 64};
constexpr float kDropText = 48;
// The space at the end parts the glyph from the translated word that is joined to it.
constexpr const char* kDropGlyph = "🫳 ";

/// A counter of the top bar; returns its number.
engine::Text& Counter(engine::Object& bar, const CounterLook& look) {
    engine::Object& group =
        ui::Element(
            bar, look.name,
            {.size = {look.width, kBarHeight}, .at = {look.left, 0}, .anchor = TextAnchor::MiddleLeft})
            .GetObject();
    // The icon overlaps the pill's left end by half its width.
    const float pillWidth = look.width - look.icon * 0.5f;
    // The pill is held by the group's right end and takes what the icon leaves: 300 - 46 = 254 for
    // cash, 218 - 40 = 178 for the others. It is built before the icon so that the icon is drawn
    // over its end.
    auto& pill = ui::Pill(group, {.size = {pillWidth, kPillHeight}, .anchor = TextAnchor::MiddleRight});
    Icon(group, look.glyph, {.size = {look.icon * kIconAspect, look.icon}, .anchor = TextAnchor::MiddleLeft});
    // The left inset is a little more than the half icon that lies over the pill: 0.6 * 92 = 55.2
    // against 46 for cash. With 22 kept at the right, the number has about 177 of width for cash
    // and 178 - 48 - 22 = 108 for keys and tickets; a longer number has to fit in that.
    engine::Text& number =
        ui::Label(pill.GetObject(), "0",
                  {.box = {.fill = true,
                           .insets = {look.icon * 0.6f, kNumberOverflow, kNumberRightPad, kNumberOverflow}},
                   .fontSize = kNumberSize,
                   .outline = kNumberOutline});
    number.GetObject().SetName("Count");
    return number;
}

// Builds the button and its badge and gives the badge's parts to the screen. The button hangs 56 +
// 92 + 30 = 178 below the screen's top, the height at which the booster column starts on the other
// side.
void QuestsButton(engine::Object& parent, InGameScreen& screen) {
    auto& button =
        ui::Panel(parent, {.box = {.size = {kQuestButton, kQuestButton},
                                   .at = {-kScreenMargin, -(kBarTop + kBarHeight + kQuestButtonBelowBar)},
                                   .anchor = TextAnchor::UpperRight},
                           .color = palette::kCard,
                           .radius = 30,
                           .border = 6,
                           .borderColor = palette::kInk,
                           .lip = 8,
                           .lipColor = palette::kCardLip});
    button.GetObject().SetName("QuestsButton");
    button.GetObject().AddComponent<engine::Button>();
    Icon(button.GetObject(), "📋", {.size = {kQuestIcon * kIconAspect, kQuestIcon}});

    // A circle, as its radius is half its side, standing out of the button's corner by 0.3 of its
    // size, 17.4 each way. It is no touch target, so a tap on it is left to the button.
    auto& badge = ui::Panel(button.GetObject(), {.box = {.size = {kQuestBadge, kQuestBadge},
                                                         .at = {kQuestBadge * 0.3f, kQuestBadge * 0.3f},
                                                         .anchor = TextAnchor::UpperRight},
                                                 .color = palette::kBadge,
                                                 .radius = kQuestBadge / 2,
                                                 .border = 4,
                                                 .borderColor = palette::kBadgeRim});
    badge.GetObject().SetName("QuestsBadge");
    badge.raycastTarget = false;
    // The screen gets the badge as well as its number, so the whole badge can be hidden and not
    // just the text in it.
    screen.questsCountContainer = &badge.GetObject();
    screen.questsCount = &ui::Label(badge.GetObject(), "0",
                                    {.box = {.fill = true, .insets = {4, kBadgeOverflow, 4, kBadgeOverflow}},
                                     .fontSize = kQuestBadgeText,
                                     .outline = kQuestBadgeOutline});
}

}  // namespace

// Builds the bar, the quest button and the drop button, then sets the state the HUD opens in. The
// container is null until MakeScreen has filled it, so nothing can be placed before that call.
InGameScreen& Hud(engine::Object& manager) {
    engine::Object* container = nullptr;
    InGameScreen& screen = MakeScreen<InGameScreen>(manager,
                                                    {.name = "InGameScreen",
                                                     .depth = depth::kHud,
                                                     .type = Torvik::UI::UIType::Screen,
                                                     .entity = Torvik::UI::UIEntity::Level,
                                                     .intro = Torvik::UI::UIAnimationType::Opacity,
                                                     .duration = 0.25f},
                                                    container);
    // The bar keeps its fixed width and stays in the middle of the top edge, while the quest and
    // drop buttons hang from the screen's corners; on a wider screen only they move outwards.
    engine::Object& bar =
        ui::Element(*container, "TopBar",
                    {.size = {kBarWidth, kBarHeight}, .at = {0, -kBarTop}, .anchor = TextAnchor::UpperCenter})
            .GetObject();
    // Labels in the world that come up under the bar, or above it by the notch, are not drawn there.
    ui::Element(*container, "WorldLabelShade",
                {.size = {kBarWidth, kBarTop + kBarHeight}, .anchor = TextAnchor::UpperCenter})
        .GetObject()
        .AddComponent<engine::WorldCanvasShade>();
    // Each counter starts at "0", and the screen keeps the address of its number to write the real
    // amount.
    screen._cashText = &Counter(bar, kCash);
    screen._keysText = &Counter(bar, kKeys);
    screen._ticketsText = &Counter(bar, kTickets);
    QuestsButton(*container, screen);

    engine::Button& drop =
        ui::PushButton(*container, kDropGlyph + Tr("hud_drop"),
                       {.box = {.size = kDropButton, .at = kDropAt, .anchor = TextAnchor::LowerLeft},
                        .fontSize = kDropText});
    drop.GetObject().SetName("DropButton");
    screen._dropButton = &drop;
    // The handler is tied once, here, and stays tied while the button is hidden; showing the
    // button again needs no new subscription.
    drop.onClick.Subscribe(&screen, &InGameScreen::DropButtonHandler);
    // These two calls come last because they act on parts of the screen set above: the drop
    // button, and the quest badge with its number. Moved before those lines, they would run while
    // the pointers are still unset.
    screen.SetDropButtonVisible(false);
    screen.SetQuestsCount(0);
    return screen;
}

}  // namespace content::screens
