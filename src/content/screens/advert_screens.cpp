// The house adverts: a full-screen card over a dimmed game, with a picture of the hospital, a tip, a
// countdown pill on a rewarded card and a green button once it may close; and a slim banner at the bottom
// centre, below every control, that lets touches through.

#include "content/screens/screen_kit.h"
#include "content/screens/screens.h"
#include "engine/animation/tweens.h"
#include "engine/canvas/button.h"
#include "engine/scene/object.h"
#include "ui/overlays/house_adverts.h"

namespace content::screens {

namespace {

namespace ui = engine::ui;
using engine::TextAnchor;

// Also the face of the slim banner, so a change here shows in both adverts.
const engine::Color kHeader = engine::Color::Hex("B4ECF5");
const engine::Color kHeaderDeep = engine::Color::Hex("A5E4F1");
const engine::Color kTag = engine::Color::Hex("FFB92E");
const engine::Color kTagLip = engine::Color::Hex("D98E0B");

constexpr glm::vec2 kCard{700, 1060};
constexpr float kCardRadius = 52;
constexpr float kCardLip = 16;
constexpr float kInset = 30;
// The picture is as wide as the card less one inset on each side: 700 - 2 * 30 = 640.
constexpr glm::vec2 kHeaderSize{kCard.x - 2 * kInset, 420};
constexpr float kHeaderTile = 80;
constexpr float kPictureIcon = 230;
constexpr glm::vec2 kTitlePill{400, 88};
constexpr float kTitleSize = 50;
constexpr glm::vec2 kAdTag{96, 60};
constexpr float kAdTagSize = 36;
// Measured down from the card's top. The picture ends at 30 + 420 = 450, so the tip starts 30
// below it; its box of 300 ends at 780, which leaves 100 above the action button, whose top is at
// 1060 - 56 - 124 = 880.
constexpr float kTipTop = 480;
constexpr glm::vec2 kTipBox{kCard.x - 2 * kInset - 20, 300};
constexpr float kTipSize = 48;
constexpr glm::vec2 kActionButton{420, 124};
constexpr float kActionBottom = 56;
constexpr glm::vec2 kCountdownPill{440, 104};
constexpr float kCountdownSize = 50;
constexpr float kPictureBob = 12;
constexpr double kPictureBobSeconds = 0.9;

constexpr glm::vec2 kBanner{560, 50};
constexpr float kBannerIcon = 40;
constexpr float kBannerText = 30;

/// Two tints of floor in a checker, as the rooms have.
void Checker(engine::Object& parent, glm::vec2 size) {
    // The casts drop the fraction, so kHeaderTile is the least size of a tile and not its exact
    // one. The picture's floor of 580 by 360 gives 7 columns (7.25) and 4 rows (4.5). Each side of
    // the area must be at least one kHeaderTile long, or there is no tile to share it among.
    const int columns = static_cast<int>(size.x / kHeaderTile);
    const int rows = static_cast<int>(size.y / kHeaderTile);
    // The area is shared out again among the whole tiles so that they reach its edges with no
    // strip left over: 580 / 7 is about 82.9 wide and 360 / 4 is 90 high. Only every second tile
    // is drawn, starting one column later on odd rows; the other tint is the parent's own colour
    // showing through.
    const glm::vec2 tile{size.x / static_cast<float>(columns), size.y / static_cast<float>(rows)};
    for (int row = 0; row < rows; ++row)
        for (int column = row % 2; column < columns; column += 2)
            ui::Panel(parent,
                      {.box = {.size = tile,
                               .at = {tile.x * static_cast<float>(column), -tile.y * static_cast<float>(row)},
                               .anchor = TextAnchor::UpperLeft},
                       .color = kHeaderDeep,
                       .radius = 0})
                .raycastTarget = false;
}

// Builds the picture and returns a button that sits on the header itself, so the whole picture can
// be pressed and not just the icon.
engine::Button& Picture(engine::Object& card, AdvertCardOverlay& screen) {
    auto& header =
        ui::Panel(card, {.box = {.size = kHeaderSize, .at = {0, -kInset}, .anchor = TextAnchor::UpperCenter},
                         .color = kHeader,
                         .radius = kCardRadius - kInset / 2});
    header.GetObject().SetName("Picture");
    engine::Object& tiles =
        ui::Element(header.GetObject(), "Floor", {.fill = true, .insets = {kInset, kInset, kInset, kInset}})
            .GetObject();
    // This size repeats the insets of Floor by hand: 640 - 60 by 420 - 60. The two must change
    // together, or the tiles run past the floor or stop short of its edge.
    Checker(tiles, kHeaderSize - glm::vec2(2 * kInset));
    engine::Text& icon =
        Icon(header.GetObject(), "🏥", {.size = {kPictureIcon * kIconAspect, kPictureIcon}, .at = {0, 40}});
    // The 40 is the icon's own height from the line above, so both must be moved together. The
    // loop has no end: 0.9 seconds up by kPictureBob and 0.9 back, eased at both ends so that the
    // turn does not jerk.
    engine::tweens::LocalMove(icon.GetObject(), {0, 40 + kPictureBob, 0}, kPictureBobSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);

    auto& title =
        ui::Pill(header.GetObject(), {.size = kTitlePill, .at = {0, 36}, .anchor = TextAnchor::LowerCenter});
    // The title lies over the picture's button; it is no touch target itself, so that a tap on it
    // is left to the picture.
    title.raycastTarget = false;
    ui::Label(title.GetObject(), "💡 " + Tr("advert_title"),
              {.box = {.fill = true, .insets = {24, 4, 24, 4}}, .fontSize = kTitleSize});
    return header.GetObject().AddComponent<engine::Button>();
}

// The tag's place is counted from the card's corner, not from the picture's: the inset of 30
// brings it to the picture's corner and 14 more sets it inside.
void AdTag(engine::Object& card) {
    auto& tag = ui::Panel(
        card, {.box = {.size = kAdTag, .at = {kInset + 14, -kInset - 14}, .anchor = TextAnchor::UpperLeft},
               .color = kTag,
               .radius = 18,
               .lip = 5,
               .lipColor = kTagLip});
    tag.raycastTarget = false;
    ui::Label(tag.GetObject(), Tr("advert_tag"),
              {.box = {.fill = true, .insets = {8, 0, 8, 0}}, .fontSize = kAdTagSize, .outline = 3});
}

}  // namespace

// Builds the card and hands its parts to the overlay through pointers. No click is subscribed to
// here: the picture, close and action buttons are only passed on, and the tip, the countdown and
// the action's caption are built empty, so the overlay has to fill them. A part added here needs
// its pointer set before the screen is returned.
AdvertCardOverlay& AdvertCard(engine::Object& manager) {
    engine::Object* container = nullptr;
    AdvertCardOverlay& screen = MakeScreen<AdvertCardOverlay>(manager,
                                                              {.name = "AdvertCardOverlay",
                                                               .depth = depth::kAdvert,
                                                               .entity = Torvik::UI::UIEntity::Advertisement,
                                                               .intro = Torvik::UI::UIAnimationType::Opacity,
                                                               .duration = 0.2f},
                                                              container);
    // The dim fills the container and, unlike the decorations, stays a touch target. It is built
    // before the card so that the card is drawn over it.
    ui::Panel(*container, {.box = {.fill = true}, .color = palette::kDim, .radius = 0})
        .GetObject()
        .SetName("Dim");
    auto& card = ui::Panel(*container, {.box = {.size = kCard, .at = {0, 20}},
                                        .color = palette::kCard,
                                        .radius = kCardRadius,
                                        .border = 8,
                                        .borderColor = palette::kInk,
                                        .lip = kCardLip,
                                        .lipColor = palette::kCardLip});
    card.GetObject().SetName("Card");
    screen._picture = &Picture(card.GetObject(), screen);
    // The tag follows the picture because it overlaps the picture's corner, and later children are
    // drawn on top.
    AdTag(card.GetObject());
    screen._closeButton = &CloseButton(card.GetObject());

    screen._tip =
        &ui::Label(card.GetObject(), "",
                   {.box = {.size = kTipBox, .at = {0, -kTipTop}, .anchor = TextAnchor::UpperCenter},
                    .fontSize = kTipSize,
                    .color = palette::kInk,
                    .outline = 0,
                    .wrap = true});
    screen._tip->GetObject().SetName("Tip");

    // The pill and the action button take the same place and are meant to be seen one at a time.
    // The extra 10 lines up their middles: 66 + 104 / 2 and 56 + 124 / 2 are both 118 above the
    // card's bottom. A change to either height needs a new offset.
    auto& pill =
        ui::Pill(card.GetObject(),
                 {.size = kCountdownPill, .at = {0, kActionBottom + 10}, .anchor = TextAnchor::LowerCenter});
    pill.GetObject().SetName("Countdown");
    pill.raycastTarget = false;
    screen._countdownPill = &pill.GetObject();
    screen._countdown = &ui::Label(
        pill.GetObject(), "", {.box = {.fill = true, .insets = {28, 6, 28, 6}}, .fontSize = kCountdownSize});

    engine::Button& action = ui::PushButton(
        card.GetObject(), "",
        {.box = {.size = kActionButton, .at = {0, kActionBottom}, .anchor = TextAnchor::LowerCenter}});
    action.GetObject().SetName("ActionButton");
    screen._actionButton = &action;
    // PushButton returns only the button, so its label is looked up among the children. The label
    // has to exist even though the caption passed is empty.
    screen._actionText = action.GetObject().GetComponentInChildren<engine::Text>(true);
    screen.tipCount = kAdvertTips;
    return screen;
}

// Builds the banner as a strip across the screen's bottom with a small panel in its middle. The
// screen lets touches through, and every graphic in it is also switched off as a touch target, so
// a new part here needs the same or it would cover the game beneath.
AdvertBannerOverlay& AdvertBanner(engine::Object& manager) {
    engine::Object* container = nullptr;
    AdvertBannerOverlay& screen = MakeScreen<AdvertBannerOverlay>(
        manager, {.name = "AdvertBannerOverlay", .depth = depth::kBanner, .letsTouchesThrough = true},
        container);
    auto& strip =
        ui::Panel(*container, {.box = {.size = {0, kBannerStrip}, .anchor = TextAnchor::LowerCenter},
                               .color = engine::kWhite,
                               .radius = 0});
    strip.GetObject().SetName("Strip");
    // The anchors are set after the panel is built, since LowerCenter alone would leave the strip
    // with a width of 0. Anchored to both lower corners, its width is the parent's plus size.x,
    // and the 0 then means exactly the full width on any screen.
    strip.GetRectTransform().anchorMin = {0, 0};
    strip.GetRectTransform().anchorMax = {1, 0};
    strip.raycastTarget = false;
    screen._background = &strip;

    auto& banner = ui::Panel(strip.GetObject(),
                             {.box = {.size = kBanner, .at = {0, 5}, .anchor = TextAnchor::LowerCenter},
                              .color = kHeader,
                              .radius = 14,
                              .border = 3,
                              .borderColor = palette::kInk});
    banner.GetObject().SetName("Banner");
    banner.raycastTarget = false;
    Icon(banner.GetObject(), "🏥",
         {.size = {kBannerIcon * kIconAspect, kBannerIcon}, .at = {14, 0}, .anchor = TextAnchor::MiddleLeft})
        .raycastTarget = false;
    // The left inset of 70 keeps the words clear of the icon, which starts 14 from the same edge;
    // a bigger kBannerIcon needs a bigger inset.
    ui::Label(banner.GetObject(), Tr("advert_banner"),
              {.box = {.fill = true, .insets = {70, 2, 16, 2}},
               .fontSize = kBannerText,
               .color = palette::kInk,
               .outline = 0})
        .raycastTarget = false;
    return screen;
}

}  // namespace content::screens
