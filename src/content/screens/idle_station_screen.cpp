// The window of an idle income station: the station's icon and level, the next level for cash and the
// ticket-or-advert offer of cash, or a grey "max" plate at the top level.

#include "content/screens/screens.h"
#include "content/screens/shop_kit.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "progression/idle/idle_station_overlay.h"
#include "progression/widgets/universal_button.h"

namespace content::screens {

namespace {
namespace ui = engine::ui;
using engine::TextAnchor;
namespace sp = shop_palette;

// The card is 640 by 760. Offsets with an upper anchor are negative because y grows upwards, so
// the constants named Top are negated where they are used, while the Bottom ones are used as they
// stand.
constexpr glm::vec2 kCard{640, 760};
constexpr float kDisc = 240;
constexpr float kDiscTop = 110;
constexpr float kIcon = 150;
constexpr float kLevelTop = 380;
constexpr float kLevelSize = 56;
constexpr glm::vec2 kButton{420, 112};
// The two buttons stand 134 apart (190 - 56) and are 112 tall, which leaves a gap of 22. Making
// kButton taller or moving either offset eats into that gap.
constexpr float kBuyBottom = 190;
constexpr float kAdvertBottom = 56;
const IconAtlas kStationIcons = {{"Idle", "💰"}};
}  // namespace

// Builds the window and hands the overlay pointers to the parts it updates later. On return the
// level label is still empty and the max plate is inactive, so the window shows both buttons until
// the overlay changes that.
IdleStationOverlay& IdleStationWindow(engine::Object& manager) {
    auto [screen, window] = MakeWindowScreen<IdleStationOverlay>(
        manager, {.name = "IdleStationOverlay",
                  .window = {.size = kCard, .title = Tr("idlePointMenu_title")},
                  .duration = .25f});
    engine::Object& card = window.card;
    HidingCloseButton(card, screen, "IdleStationClose");
    // The overlay gets its own shared copy of the table, made from the constant above. Its "Idle"
    // entry has the same glyph that the icon starts with below.
    screen.idleStationAtlas = std::make_shared<const IconAtlas>(kStationIcons);

    // A radius of half the side, 120 for 240, turns the square panel into a circle.
    auto& disc = ui::Panel(
        card, {.box = {.size = {kDisc, kDisc}, .at = {0, -kDiscTop}, .anchor = TextAnchor::UpperCenter},
               .color = sp::kRow,
               .radius = kDisc * .5f,
               .border = 6,
               .borderColor = palette::kCardLip});
    disc.raycastTarget = false;
    engine::Text& icon = Icon(disc.GetObject(), "💰", {.size = {kIcon * kIconAspect, kIcon}});
    icon.raycastTarget = false;
    screen._icon = &icon;
    // The box is 560 wide, 640 less 40 at either side. LineBox is given the outline width as well
    // as the font size, so change both places together if the outline changes.
    engine::Text& level = ui::Label(card, "",
                                    {.box = {.size = {kCard.x - 80, LineBox(kLevelSize, 5)},
                                             .at = {0, -kLevelTop},
                                             .anchor = TextAnchor::UpperCenter},
                                     .fontSize = kLevelSize,
                                     .outline = 5});
    level.GetObject().SetName("Level");
    level.raycastTarget = false;
    screen._levelText = &level;

    UniversalButton& buy =
        ShopButton(card, "BuyButton",
                   {.box = {.size = kButton, .at = {0, kBuyBottom}, .anchor = TextAnchor::LowerCenter},
                    .icon = "💵",
                    .fontSize = 46});
    // Both buttons run the same handler, and the flag alone tells them apart: false from this one,
    // true from the advert button. The lambda holds a plain pointer to the overlay, which stays
    // valid after the local name screen is gone.
    buy.onClickedEvent.Subscribe(&screen, [target = &screen] { target->OnUpgradeLevelBought(false); });
    screen._buyButton = &buy;
    UniversalButton& advert =
        ShopButton(card, "AdButton",
                   {.box = {.size = kButton, .at = {0, kAdvertBottom}, .anchor = TextAnchor::LowerCenter},
                    .advert = true,
                    .fontSize = 46});
    advert.onClickedEvent.Subscribe(&screen, [target = &screen] { target->OnUpgradeLevelBought(true); });
    screen._buyAdButton = &advert;

    // The plate has the same size, offset and anchor as the buy button, so it can take that
    // button's place without the layout shifting. Move the two together.
    auto& max =
        ui::Panel(card, {.box = {.size = kButton, .at = {0, kBuyBottom}, .anchor = TextAnchor::LowerCenter},
                         .color = sp::kDone,
                         .radius = 28,
                         .border = 4,
                         .borderColor = palette::kInk,
                         .lip = 9,
                         .lipColor = sp::kDoneLip});
    max.GetObject().SetName("MaxLevel");
    ui::Label(max.GetObject(), Tr("upgrMenu_max"),
              {.box = {.fill = true, .insets = {12, 9, 12, 0}}, .fontSize = 46})
        .raycastTarget = false;
    screen._maxLevelFakeButton = &max.GetObject();
    // The overlay keeps a pointer to the plate's object, so it can switch it on later even though
    // it starts inactive.
    max.GetObject().SetActive(false);
    return screen;
}

}  // namespace content::screens
