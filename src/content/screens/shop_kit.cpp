/*
 * Builds the rows of a shop and the buttons in them, each with an unlocked and a locked look
 * stacked on one root. ShopBlock lays out the icon, name, levels and buttons of a row, calling
 * ShopButton for each button, and stores the addresses of the parts in the controllers' fields. A
 * tap goes from the engine Button to UniversalButton::DoClick, while the block listens to the
 * button's onClickedEvent. Names, levels and button labels are created empty.
 * LetTouchesThroughBetweenButtons works on a finished tree, so it has to come last.
 */
#include "content/screens/shop_kit.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "progression/widgets/universal_button.h"
#include "progression/widgets/universal_shop_block.h"
#include "services/ads/video_and_ticket_icon_changer.h"

namespace content::screens {

namespace {
namespace ui = engine::ui;
using engine::TextAnchor;
namespace sp = shop_palette;

constexpr float kButtonRadius = 28;
// Besides drawing the lip, this is taken off the space for the label and half of it lifts the
// icon, so both are centred on the face and not on face and lip together.
constexpr float kButtonLip = 9;
constexpr float kButtonOutline = 4;
constexpr float kBlockRadius = 34;
constexpr float kIconDisc = 120;
// Only the ratio to kIconDisc matters: a smaller disc shrinks its icon by the same share.
constexpr float kIconSize = 82;
constexpr float kHeaderSize = 40;
constexpr float kLevelSize = 28;
constexpr float kInset = 22;
/// Between the buy and advert buttons, and below them for the lower one's lip.
constexpr float kButtonGap = 10, kButtonLipRoom = 6;

/// A glyph of the icon font at the left of a button's face, with a little room for its rounding.
engine::Text& Glyph(engine::Object& parent, const std::string& glyph, float height, glm::vec2 at,
                    TextAnchor anchor) {
    const float size = std::floor(height / kLineHeight);
    engine::Text& icon =
        ui::Label(parent, glyph,
                  {.box = {.size = {height * kIconAspect + 4, height + 4}, .at = at, .anchor = anchor},
                   .fontSize = size,
                   .outline = 0,
                   .bestFit = false});
    icon.GetObject().SetName("Icon");
    icon.raycastTarget = false;
    return icon;
}
engine::Text& ButtonIcon(engine::Object& parent, const std::string& glyph, float height) {
    return Glyph(parent, glyph, height, {14, kButtonLip * .5f}, TextAnchor::MiddleLeft);
}

/// The label over the button's face: as large as asked, or as a line of the face's height allows.
engine::Text& ButtonText(engine::Object& parent, float fontSize, float height, float leftRoom) {
    // This is LineBox turned round, with the lip taken off first: a button 56 high leaves 56 - 9 -
    // 8 - 2 = 37, and 37 / 1.27 rounds down to 29, which wins over an asked size of 38.
    const float fits = std::floor((height - kButtonLip - 2 * kButtonOutline - 2) / kLineHeight);
    engine::Text& text = ui::Label(parent, "",
                                   {.box = {.fill = true, .insets = {leftRoom + 12, kButtonLip, 12, 0}},
                                    .fontSize = std::min(fontSize, fits),
                                    .outline = kButtonOutline});
    text.raycastTarget = false;
    return text;
}
}  // namespace

// The root panel holds both the UniversalButton and the engine Button, and the two looks are its
// children. look.box.size must be a real size, since the icon and the label are measured from its
// height. The caller subscribes to onClickedEvent.
UniversalButton& ShopButton(engine::Object& parent, const std::string& name, const ShopButtonLook& look) {
    const engine::Color face = look.advert ? sp::kAdvert : sp::kPrice;
    const engine::Color lip = look.advert ? sp::kAdvertLip : sp::kPriceLip;
    engine::Image& background = ui::Panel(parent, {.box = look.box,
                                                   .color = face,
                                                   .radius = kButtonRadius,
                                                   .border = 4,
                                                   .borderColor = palette::kInk,
                                                   .lip = kButtonLip,
                                                   .lipColor = lip});
    engine::Object& root = background.GetObject();
    root.SetName(name);
    auto& button = root.AddComponent<UniversalButton>();
    button._unlockedBackground = &background;
    button._normalColor = face;
    // An advert button gets the same colour for both states, so switching to the locked colour
    // leaves its face unchanged; a price button turns to kShort.
    button._lockedColor = look.advert ? face : sp::kShort;

    engine::Object& unlocked = ui::Element(root, "Unlocked", {.fill = true}).GetObject();
    // The icon takes 0.62 of the height, 34.7 on a button 56 high, and the label starts after it.
    // With no icon the room is 0. `advert` is tested first below, so it overrides any icon given
    // in the look.
    const float iconRoom = look.advert || !look.icon.empty() ? look.box.size.y * .62f : 0;
    if (look.advert) {
        // A video while no ticket is held, a ticket while one is.
        auto& changer = unlocked.AddComponent<VideoAndTicketIconChanger>();
        engine::Text& video = ButtonIcon(unlocked, "🎬", iconRoom);
        engine::Text& ticket = ButtonIcon(unlocked, "🎫", iconRoom);
        changer.videoIcon = &video.GetObject();
        changer.ticketIcon = &ticket.GetObject();
        // This is the same object as _unlockedUI, and it holds the label as well as the two icons:
        // hiding one field's object hides the other's.
        button._adIconBlock = &unlocked;
    } else if (!look.icon.empty()) {
        ButtonIcon(unlocked, look.icon, iconRoom);
    }
    button._unlockedText = &ButtonText(unlocked, look.fontSize, look.box.size.y, iconRoom);
    button._unlockedUI = &unlocked;

    // Added after "Unlocked" so that it covers that look, and takes no touch so that a press still
    // lands on the root panel.
    engine::Image& locked = ui::Panel(root, {.box = {.fill = true},
                                             .color = sp::kDone,
                                             .radius = kButtonRadius,
                                             .border = 4,
                                             .borderColor = palette::kInk,
                                             .lip = kButtonLip,
                                             .lipColor = sp::kDoneLip});
    locked.GetObject().SetName("Locked");
    locked.raycastTarget = false;
    button._lockedBackground = &locked;
    // No icon is made on the locked face, so its label needs no room on the left.
    button._lockedText = &ButtonText(locked.GetObject(), look.fontSize, look.box.size.y, 0);
    button._lockedUI = &locked.GetObject();
    // A button starts out unlocked; the locked look stays in the tree, inactive, with its fields
    // already wired.
    locked.GetObject().SetActive(false);

    auto& press = root.AddComponent<engine::Button>();
    // Anyone interested in a shop button listens to onClickedEvent on the UniversalButton, as
    // ShopBlock does, and leaves this Button to drive DoClick alone.
    press.onClick.Subscribe(&button, &UniversalButton::DoClick);
    button._button = &press;
    return button;
}

// The row is split from its given size, so look.box.size must be real and not only `fill`. A row
// of 760 by 160 gives the buttons 250.8 of width, the disc 120, and the text 760 - 160 - 250.8 -
// 22 - 12 = 315.2, starting at 160.
UniversalShopBlock& ShopBlock(engine::Object& parent, const std::string& name, const ShopBlockLook& look) {
    engine::Object& root = ui::Element(parent, name, look.box).GetObject();
    auto& block = root.AddComponent<UniversalShopBlock>();
    const glm::vec2 size = look.box.size;
    const float buttonsWidth = size.x * .33f;

    // The unlocked look.
    engine::Image& row = ui::Panel(root, {.box = {.fill = true},
                                          .color = sp::kRow,
                                          .radius = kBlockRadius,
                                          .border = 5,
                                          .borderColor = palette::kInk,
                                          .lip = 8,
                                          .lipColor = palette::kCardLip});
    row.GetObject().SetName("Unlocked");
    row.raycastTarget = false;
    engine::Object& unlocked = row.GetObject();
    block._unlockedUI = &unlocked;
    block._unlockedBackground = &row;
    block._normalColor = sp::kRow;
    // Equal to the normal colour, so a change of state does not tint this panel; the locked look
    // is a panel of its own further down.
    block._lockedColor = sp::kRow;
    // These pairs are a fill and a border colour. The deselected pair repeats what the panel was
    // built with; change them together, or a row would look different once it had been selected
    // and deselected.
    block._deselectedSprite = {sp::kRow, palette::kInk};
    block._selectedSprite = {sp::kRowSelected, engine::ui::kGreenLip};

    // Leaves 20 above and below: a row 140 high gets a disc of 100, and from 160 up it stays at
    // 120. The row must be higher than 40 for the disc to have any size.
    const float disc = std::min(kIconDisc, size.y - 40);
    engine::Image& iconDisc = ui::Panel(
        unlocked, {.box = {.size = {disc, disc}, .at = {kInset, 4}, .anchor = TextAnchor::MiddleLeft},
                   .color = sp::kIconDisc,
                   .radius = disc * .5f,
                   .border = 4,
                   .borderColor = palette::kCardLip});
    iconDisc.GetObject().SetName("IconDisc");
    iconDisc.raycastTarget = false;
    const float iconSize = disc * kIconSize / kIconDisc;
    engine::Text& icon = Glyph(iconDisc.GetObject(), look.icon, iconSize, {0, 0}, TextAnchor::MiddleCenter);
    block._unlockedIcon = &icon;

    // Inset, disc and a gap of 18: 22 + 120 + 18 = 160 for a full-size disc. The locked header
    // uses the same start, so the name does not shift sideways between the two looks.
    const float textLeft = kInset + disc + 18;
    const float textWidth = size.x - textLeft - buttonsWidth - kInset - 12;
    engine::Text& header = ui::Label(unlocked, "",
                                     {.box = {.size = {textWidth, LineBox(kHeaderSize, 4)},
                                              .at = {textLeft, -22},
                                              .anchor = TextAnchor::UpperLeft},
                                      .fontSize = kHeaderSize,
                                      .color = palette::kInk,
                                      .outline = 0,
                                      .align = TextAnchor::MiddleLeft});
    header.raycastTarget = false;
    block._unlockedText = &header;
    // Current level, arrow and next level share the text width as 0.4, 0.2 and 0.4. With 315.2 of
    // width starting at 160, the arrow stands at 286.1 and the next level at 349.1. Without
    // levels, _currentLevel, _arrow and _nextLevel are not assigned here.
    if (look.levels) {
        const float levelWidth = textWidth * .4f;
        const ui::LabelLook level{.box = {.size = {levelWidth, LineBox(kLevelSize, 3)},
                                          .at = {textLeft, 30},
                                          .anchor = TextAnchor::LowerLeft},
                                  .fontSize = kLevelSize,
                                  .outline = 3,
                                  .align = TextAnchor::MiddleLeft};
        engine::Text& current = ui::Label(unlocked, "", level);
        current.GetObject().SetName("CurrentLevel");
        block._currentLevel = &current;
        engine::Text& arrow = ui::Label(unlocked, "→",
                                        {.box = {.size = {textWidth * .2f, LineBox(kLevelSize, 3)},
                                                 .at = {textLeft + levelWidth, 30},
                                                 .anchor = TextAnchor::LowerLeft},
                                         .fontSize = kLevelSize,
                                         .color = engine::ui::kGreen,
                                         .outline = 3});
        arrow.GetObject().SetName("Arrow");
        block._arrow = &arrow.GetObject();
        // A copy, so that both levels keep the same size, height and anchor and differ only in
        // place and colour.
        ui::LabelLook next = level;
        next.box.at.x = textLeft + levelWidth + textWidth * .2f;
        next.color = engine::ui::kGreen;
        engine::Text& nextLabel = ui::Label(unlocked, "", next);
        nextLabel.GetObject().SetName("NextLevel");
        block._nextLevel = &nextLabel;
        for (engine::Text* t : {&current, &arrow, &nextLabel}) t->raycastTarget = false;
    }

    // With two buttons, three margins of 16 come off first: a row 160 high gives (160 - 48) / 2 =
    // 56 each. A lone button takes half the row, 80.
    const float buttonHeight = look.adButton ? (size.y - 3 * 16) / 2 : size.y * .5f;
    const glm::vec2 buttonSize{buttonsWidth, buttonHeight};
    // The buttons stand one over the other in the middle of the row's right side, so that the one left when
    // the advert goes (hired, at the top level) stands in the middle and not alone at the top.
    engine::Object& buttons =
        ui::Element(unlocked, "Buttons",
                    {.size = {buttonsWidth, size.y}, .at = {-kInset, 0}, .anchor = TextAnchor::MiddleRight})
            .GetObject();
    // The group places the buttons, so the looks passed below give them a size and no position.
    // The column is centred, so 6 of padding at the bottom lifts it by 3.
    auto& column = buttons.AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = kButtonGap;
    column.padding.bottom = kButtonLipRoom;
    column.childAlignment = TextAnchor::MiddleCenter;
    UniversalButton& buy = ShopButton(buttons, "BuyButton",
                                      {.box = {.size = buttonSize}, .icon = look.priceIcon, .fontSize = 38});
    block.buyButton = &buy;
    buy.onClickedEvent.Subscribe(&block, &UniversalShopBlock::OnBuyButtonClick);
    if (look.adButton) {
        UniversalButton& advert =
            ShopButton(buttons, "AdButton", {.box = {.size = buttonSize}, .advert = true, .fontSize = 38});
        // Assigned only for a row with an advert button; otherwise the field keeps the value it
        // had when the block was created.
        block.buyAddButton = &advert;
        advert.onClickedEvent.Subscribe(&block, &UniversalShopBlock::OnAdButtonClick);
    }

    // The locked look: greyed, with a padlock.
    engine::Image& lockedRow = ui::Panel(root, {.box = {.fill = true},
                                                .color = sp::kRowLocked,
                                                .radius = kBlockRadius,
                                                .border = 5,
                                                .borderColor = palette::kCardLip,
                                                .lip = 8,
                                                .lipColor = palette::kCardLip});
    // Like the locked face of a button, it comes after the unlocked look in order to lie over it.
    lockedRow.GetObject().SetName("Locked");
    lockedRow.raycastTarget = false;
    block._lockedUI = &lockedRow.GetObject();
    block._lockedBackground = &lockedRow;
    // Centres the padlock where the disc stands in the unlocked look: with a disc of 120 and an
    // icon of 82 the offset is 22 + (120 - 88.56) / 2 = 37.72.
    engine::Text& lockIcon = Glyph(lockedRow.GetObject(), "🔒", iconSize,
                                   {kInset + (disc - iconSize * kIconAspect) / 2, 0}, TextAnchor::MiddleLeft);
    block._lockedIcon = &lockIcon;
    // There are no buttons on a locked row, so the name may run on to the right inset: 760 - 160 -
    // 22 = 578 wide.
    engine::Text& lockedHeader =
        ui::Label(lockedRow.GetObject(), "",
                  {.box = {.size = {size.x - textLeft - kInset, LineBox(kHeaderSize, 0)},
                           .at = {textLeft, 0},
                           .anchor = TextAnchor::MiddleLeft},
                   .fontSize = kHeaderSize,
                   .color = engine::Color::Hex("7A86A8"),
                   .outline = 0,
                   .align = TextAnchor::MiddleLeft});
    lockedHeader.raycastTarget = false;
    block._lockedText = &lockedHeader;
    // Hidden last, once its children are made and wired, so a new block shows the unlocked look.
    lockedRow.GetObject().SetActive(false);
    return block;
}

// Call it once the tree under root is complete, as graphics added later are not marked. Inactive
// objects are included, which reaches the hidden locked looks too. A graphic is spared only when
// the Button sits on its own object, as on ShopButton's root panel; labels and icons inside a
// button are marked like the rest.
void LetTouchesThroughBetweenButtons(engine::Object& root) {
    for (engine::Graphic* graphic : root.GetComponentsInChildren<engine::Graphic>(true))
        if (!graphic->GetObject().GetComponent<engine::Button>()) graphic->passThrough = true;
}

}  // namespace content::screens
