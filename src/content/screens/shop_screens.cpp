// The two shops of the hall: the upgrade shop, a card of four upgrade rows; and the skin shop, where the
// chosen skin turns on a stand above a grid of the six, with the button that unlocks a random new one.

#include <fmt/format.h>

#include "content/scenes/skins.h"
#include "content/screens/screens.h"
#include "content/screens/shop_kit.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/model_view.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "progression/shops/player_shop_overlay.h"
#include "progression/shops/skin_shop_overlay.h"
#include "progression/widgets/universal_button.h"
#include "progression/widgets/universal_shop_block.h"

namespace content::screens {

namespace {

namespace ui = engine::ui;
using engine::TextAnchor;
namespace sp = shop_palette;

// The rows follow from these four numbers: row i starts at 110 + 222 * i from the card's top, so
// with a height of 200 there are 22 between rows. The fourth starts at 776 and ends at 976, which
// leaves 104 of the 1080. A fifth row would need a taller card or a smaller pitch.
constexpr glm::vec2 kUpgradeCard{720, 1080};
constexpr glm::vec2 kUpgradeRow{650, 200};
constexpr float kRowsTop = 110;
constexpr float kRowPitch = 222;

// The skin card is stacked from top to bottom: preview, stand, two rows of tiles, unlock button.
// The second row of tiles ends at 590 + 250 + 232 = 1072 and the button starts at 1300 - 46 - 112
// = 1142. A third row would start at 1090 and run over the button, so more than six skins need a
// new layout.
constexpr glm::vec2 kSkinCard{740, 1300};
constexpr glm::vec2 kPreview{420, 470};
constexpr float kPreviewTop = 86;
constexpr glm::vec2 kStand{330, 70};
constexpr glm::vec2 kTile{206, 232};
constexpr float kTilePitchX = 226, kTilePitchY = 250;
constexpr float kTilesTop = 590;
constexpr glm::vec2 kUnlockButton{440, 112};
constexpr float kUnlockBottom = 46;
constexpr float kNameSize = 30;

// UpgradeShop builds its rows without a glyph and hands this table to the overlay, so a row's icon
// is found by these names.
const IconAtlas kUpgradeIcons = {{"Magnet", "🧲"}, {"Cash", "💵"}, {"Speed", "👟"}, {"Pickup", "🤲"}};

/// A skin's tile: its model turning on a disc and its name, or a padlock while it is not owned. A tap on an
/// owned tile wears it.
UniversalShopBlock& SkinTile(engine::Object& parent, const Skin& skin, glm::vec2 at, engine::World& world) {
    engine::Object& root = ui::Element(parent, fmt::format("Skin {}", skin.id),
                                       {.size = kTile, .at = at, .anchor = TextAnchor::UpperLeft})
                               .GetObject();
    auto& block = root.AddComponent<UniversalShopBlock>();
    // The id is the skin's own and not the tile's place in the grid, so the two can differ if the
    // list is reordered.
    block.id = skin.id;
    engine::Image& face = ui::Panel(root, {.box = {.fill = true},
                                           .color = sp::kRow,
                                           .radius = 30,
                                           .border = 6,
                                           .borderColor = palette::kInk,
                                           .lip = 8,
                                           .lipColor = palette::kCardLip});
    face.GetObject().SetName("Unlocked");
    block._unlockedUI = &face.GetObject();
    block._unlockedBackground = &face;
    // Both colours are the fill the panel was built with, so neither state changes the tile's base
    // colour.
    block._normalColor = block._lockedColor = sp::kRow;
    // A "sprite" is here a pair of fill and border colours. The deselected pair repeats what the
    // panel above was built with, so deselecting a tile brings back its first look.
    block._deselectedSprite = {sp::kRow, palette::kInk};
    block._selectedSprite = {sp::kRowSelected, ui::kGreenLip};

    auto& view =
        ui::Element(face.GetObject(), "Model",
                    {.size = {kTile.x - 20, kTile.y - 64}, .at = {0, -10}, .anchor = TextAnchor::UpperCenter})
            .GetObject()
            .AddComponent<engine::ModelView>();
    // The model, like the labels further down, takes no touches, so that a tap anywhere on the
    // tile reaches the button on the face.
    view.raycastTarget = false;
    // The tile's model holds one fixed yaw. The large preview in SkinShop leaves turnSpeed at its
    // default.
    view.turnSpeed = 0;
    view.yaw = -20;
    view.margin = .03f;
    const engine::Template* build = world.GetResources().FindTemplate(skin.PreviewPath());
    // A skin whose template isn't found still gets a working tile with its name; the view just has
    // no model.
    if (build) {
        engine::Object* model = view.GetObject().CreateChild("Preview");
        (*build)(*model);
        view.SetModel(model);
    }
    engine::Text& name = ui::Label(face.GetObject(), Tr(skin.term),
                                   {.box = {.size = {kTile.x - 16, LineBox(kNameSize, 3)},
                                            .at = {0, 14},
                                            .anchor = TextAnchor::LowerCenter},
                                    .fontSize = kNameSize,
                                    .outline = 3});
    name.raycastTarget = false;
    block._unlockedText = &name;

    // The whole tile is the select button.
    auto& select = face.GetObject().AddComponent<UniversalButton>();
    // The block treats this button as its buy button, so a tap takes the same way as a purchase:
    // engine::Button, then DoClick, then onClickedEvent, then the block's OnBuyButtonClick.
    // Dropping one of these subscriptions makes the tile deaf.
    block.buyButton = &select;
    face.GetObject().AddComponent<engine::Button>().onClick.Subscribe(&select, &UniversalButton::DoClick);
    select.onClickedEvent.Subscribe(&block, &UniversalShopBlock::OnBuyButtonClick);

    engine::Image& locked = ui::Panel(root, {.box = {.fill = true},
                                             .color = sp::kRowLocked,
                                             .radius = 30,
                                             .border = 6,
                                             .borderColor = palette::kCardLip,
                                             .lip = 8,
                                             .lipColor = palette::kCardLip});
    // This look fills the same root as the unlocked one and carries no button, so selecting is
    // possible only through the other look.
    locked.GetObject().SetName("Locked");
    // Only the owned look shows the selection.
    block._lockedUI = &locked.GetObject();
    engine::Text& question = ui::Label(locked.GetObject(), "?",
                                       {.box = {.size = {kTile.x, kTile.y * .66f}, .at = {0, 10}},
                                        .fontSize = 110,
                                        .color = engine::Color::Hex("C9D1E3"),
                                        .outline = 0,
                                        .bestFit = false});
    question.raycastTarget = false;
    engine::Text& lock = Icon(locked.GetObject(), "🔒",
                              {.size = {64 * 1.4f, 68}, .at = {-8, -10}, .anchor = TextAnchor::UpperRight});
    lock.raycastTarget = false;
    block._lockedIcon = &lock;
    // The tile starts unlocked: both looks cover the same area, so one of them has to be off.
    locked.GetObject().SetActive(false);
    return block;
}

}  // namespace

// Builds the window, then four blank rows. Names, prices and icons are not set here; the overlay
// gets the rows and the icon table to work with.
PlayerShopOverlay& UpgradeShop(engine::Object& manager) {
    auto [screen, window] = MakeWindowScreen<PlayerShopOverlay>(
        manager, {.name = "PlayerShopOverlay",
                  .window = {.size = kUpgradeCard, .title = Tr("upgrMenu_title")},
                  .duration = .25f});
    HidingCloseButton(window.card, screen, "UpgradeShopClose");
    // The overlay holds its own shared copy of the table, not a pointer to the constant.
    screen._playerShopAtlas = std::make_shared<const IconAtlas>(kUpgradeIcons);
    for (int i = 0; i < 4; ++i) {
        UniversalShopBlock& block =
            ShopBlock(window.card, fmt::format("Upgrade {}", i),
                      {.box = {.size = kUpgradeRow,
                               .at = {0, -(kRowsTop + kRowPitch * static_cast<float>(i))},
                               .anchor = TextAnchor::UpperCenter}});
        // The id equals the row's index in _shopBlocks, because the rows are appended in the order
        // of the loop. Keep the two in step when adding or moving a row.
        block.id = i;
        block.buyAddButton->SetHeader(Tr("upgrMenu_free"), false, true);
        screen._shopBlocks.emplace_back(&block);
    }
    return screen;
}

// Builds the card from top to bottom and hands the overlay the parts it works with: the dim, the
// close button, the preview, the tiles and the unlock button.
SkinShopOverlay& SkinShop(engine::Object& manager) {
    auto [screen, window] = MakeWindowScreen<SkinShopOverlay>(
        manager, {.name = "SkinShopOverlay",
                  .window = {.size = kSkinCard, .title = Tr("skinMenu_title"), .lift = 0},
                  .duration = .25f});
    screen.shadow = &window.dim;
    screen.closeButton = &HidingCloseButton(window.card, screen, "SkinShopClose").GetObject();

    engine::Object& card = window.card;
    // The stand's top is at 86 + 470 - 42 = 514 and the preview ends at 556, so the model's feet
    // overlap the stand by 42. The stand ends at 584, just above the tiles at 590.
    auto& stand = ui::Panel(card, {.box = {.size = kStand,
                                           .at = {0, -(kPreviewTop + kPreview.y - kStand.y * .6f)},
                                           .anchor = TextAnchor::UpperCenter},
                                   .color = engine::Color::Hex("DDEBFF"),
                                   .radius = kStand.y * .5f,
                                   .lip = 10,
                                   .lipColor = engine::Color::Hex("B9CFF2")});
    stand.GetObject().SetName("Stand");
    stand.raycastTarget = false;
    engine::Object& preview =
        ui::Element(card, "Preview",
                    {.size = kPreview, .at = {0, -kPreviewTop}, .anchor = TextAnchor::UpperCenter})
            .GetObject();
    auto& view = preview.AddComponent<engine::ModelView>();
    view.raycastTarget = false;
    // Both handles lead to the same object: modelParent is the object itself, and modelView is the
    // view component on it.
    screen.modelParent = &preview;
    screen.modelView = &view;

    engine::World& world = manager.GetWorld();
    const auto& skins = Skins();
    for (size_t i = 0; i < skins.size(); ++i) {
        // Columns run from -1 to 1 around the card's middle, and the row is the whole part of i /
        // 3. Skin 5 gets column 1 and row 1.
        const float column = static_cast<float>(i % 3) - 1;
        const float row = static_cast<float>(i / 3);
        // Tiles are placed by their upper left corner, hence the half tile taken off x. Column -1
        // gives 370 - 226 - 103 = 41, and column 1 gives 493 with its right edge at 699, so 41 is
        // left on both sides.
        UniversalShopBlock& tile = SkinTile(
            card, skins[i],
            {kSkinCard.x * .5f + column * kTilePitchX - kTile.x * .5f, -(kTilesTop + row * kTilePitchY)},
            world);
        screen.items.emplace_back(&tile);
    }
    UniversalButton& unlock = ShopButton(
        card, "UnlockButton",
        {.box = {.size = kUnlockButton, .at = {0, kUnlockBottom}, .anchor = TextAnchor::LowerCenter},
         .advert = true,
         .fontSize = 42});
    unlock.SetHeader(Tr("skinMenu_unlock"), false, true);
    // The click goes straight to the overlay, with no shop block in between as there is for the
    // tiles.
    unlock.onClickedEvent.Subscribe(&screen, &SkinShopOverlay::OnBuyAdButtonClicked);
    screen.buyAdButton = &unlock.GetObject();
    return screen;
}

}  // namespace content::screens
