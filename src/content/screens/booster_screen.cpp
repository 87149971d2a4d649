// The booster buttons down the left edge under the top bar: a white card with the booster's picture and its
// name on a coloured band, and a red advert badge on its corner when an advert or a ticket pays for it.
// Each waits off the screen until its booster is offered.

#include <array>

#include "content/screens/screen_kit.h"
#include "content/screens/screens.h"
#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"
#include "ui/overlays/in_game_bonuses_overlay.h"

namespace content::screens {

namespace {

namespace ui = engine::ui;
using engine::TextAnchor;

// The same height as the HUD's 56 + 92 + 30, written out by hand: a change to the bar or the gap
// under it in the HUD must be repeated here.
constexpr float kColumnTop = 178;  // under the top bar, level with the quest button
constexpr float kScreenMargin = 24;
constexpr glm::vec2 kCard{176, 196};
// From the top of one button to the top of the next: 196 of card and 26 of gap, which also leaves
// room for the badge that stands out above the next card.
constexpr float kPitch = 222;
/// Where a button waits, left of its place at the edge, until it is offered.
constexpr float kOffScreen = -kCard.x - 2 * kScreenMargin - 40;
constexpr float kIconSize = 104;
constexpr float kBandHeight = 64;
constexpr float kBandText = 36;
constexpr float kBadge = 62;
constexpr float kBadgeIcon = 44;

// The name serves twice: as the booster's bonusName and, with "Button" added, as the object's
// name, such as "VipDayButton". The term is the key of the translated caption.
struct BoosterLook {
    const char* name;
    const char* glyph;
    const char* term;
    engine::Color band, bandLip;
};
// The order here is the order down the column and in the screen's list of bonuses. The array's
// size is written in its type, so a new booster needs that number raised as well.
const std::array<BoosterLook, 2> kBoosters = {{
    {"RS", "🛼", "booster_rs", engine::Color::Hex("FFB92E"), engine::Color::Hex("D98A0B")},
    {"VipDay", "👑", "booster_vipDay", engine::Color::Hex("9B6BFF"), engine::Color::Hex("6F45D6")},
}};

// Builds one button at its waiting place and returns its bonus component, which holds the icon and
// the badge. With kOffScreen at -264 and the column 24 from the edge, the card waits from -240 to
// -64, so that its badge, 18.6 further right, is hidden too.
UniversalIGBonus& BoosterButton(engine::Object& column, const BoosterLook& look, int index) {
    auto& card = ui::Panel(column, {.box = {.size = kCard,
                                            .at = {kOffScreen, -static_cast<float>(index) * kPitch},
                                            .anchor = TextAnchor::UpperLeft},
                                    .color = palette::kCard,
                                    .radius = 34,
                                    .border = 6,
                                    .borderColor = palette::kInk,
                                    .lip = 9,
                                    .lipColor = palette::kCardLip});
    engine::Object& object = card.GetObject();
    object.SetName(std::string(look.name) + "Button");
    auto& button = object.AddComponent<UniversalIGBonus>();
    button.bonusName = look.name;
    // Half the band's height and 4 more lift the icon clear of the band. It then spans 82 to 186
    // above the card's bottom, while the band's top is at 12 + 64 = 76.
    button._icon = &Icon(object, look.glyph,
                         {.size = {kIconSize * kIconAspect, kIconSize}, .at = {0, kBandHeight * .5f + 4}});

    auto& band = ui::Panel(
        object,
        {.box = {.size = {kCard.x - 20, kBandHeight}, .at = {0, 12}, .anchor = TextAnchor::LowerCenter},
         .color = look.band,
         .radius = kBandHeight * .5f,
         .lip = 5,
         .lipColor = look.bandLip});
    band.raycastTarget = false;
    ui::Label(band.GetObject(), Tr(look.term),
              {.box = {.fill = true, .insets = {10, 2, 10, 2}}, .fontSize = kBandText, .outline = 3})
        .raycastTarget = false;

    // The radius is half the side, which makes the badge a circle. It stands out of the card's
    // corner by 0.3 of its size, 18.6 each way.
    auto& badge = ui::Panel(object, {.box = {.size = {kBadge, kBadge},
                                             .at = {kBadge * .3f, kBadge * .3f},
                                             .anchor = TextAnchor::UpperRight},
                                     .color = palette::kBadge,
                                     .radius = kBadge * .5f,
                                     .border = 4,
                                     .borderColor = palette::kBadgeRim});
    badge.GetObject().SetName("AdIcon");
    badge.raycastTarget = false;
    Icon(badge.GetObject(), "▶", {.size = {kBadgeIcon, kBadgeIcon}, .at = {3, 0}});
    button._adIcon = &badge.GetObject();

    // The press lands on the card's own panel, the one large graphic left as a touch target; the
    // band and the badge are switched off so as not to take it first.
    auto& press = object.AddComponent<engine::Button>();
    press.onClick.Subscribe(&button, &UniversalIGBonus::OnPressed);
    // Hidden last, once all parts are built and wired. Being off the screen is not enough by
    // itself: the button must be both made active and moved in to be seen.
    object.SetActive(false);
    return button;
}

}  // namespace

InGameBonusesOverlay& Boosters(engine::Object& manager) {
    engine::Object* container = nullptr;
    auto& screen = MakeScreen<InGameBonusesOverlay>(
        manager, {.name = "InGameBonusesOverlay", .depth = depth::kHud, .showOnStart = true}, container);
    // The column is sized from the table, 2 * 222 = 444 high, and the buttons hang from its upper
    // left corner, so their own offsets count from the screen margin.
    engine::Object& column = ui::Element(*container, "Boosters",
                                         {.size = {kCard.x, kPitch * static_cast<float>(kBoosters.size())},
                                          .at = {kScreenMargin, -kColumnTop},
                                          .anchor = TextAnchor::UpperLeft})
                                 .GetObject();
    // The screen keeps the addresses of the components, not copies, so the buttons must live as
    // long as the screen uses them.
    for (size_t i = 0; i < kBoosters.size(); ++i)
        screen._bonuses.emplace_back(&BoosterButton(column, kBoosters[i], static_cast<int>(i)));
    return screen;
}

}  // namespace content::screens
