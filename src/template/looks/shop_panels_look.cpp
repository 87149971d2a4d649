// The older shops of the template HUD: the upgrade shop's four rows, each with its icon, name, levels, a
// green price and a purple advert button; and the skin shop's stand for the chosen skin, in its colour and
// with its name, over a grid of six tiles, the owned ones bright and the others locked, with the purple
// button that unlocks a new one.

#include "engine/canvas/localization.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/widgets/button.h"
#include "template/looks/kit.h"
#include "template/looks/panel_kit.h"
#include "template/looks/views.h"
#include "template/shops/shop_block_controller.h"
#include "template/shops/skin_shop_menu.h"
#include "template/shops/upgrades_shop_menu.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane::looks {

using engine::Color;
using engine::widgets::SpriteWidget;

namespace {

// Returns an owned string, so a caller can join a glyph in front of it, as the advert caption
// does.
std::string Tr(std::string_view term) {
    return engine::Localization::Translate(term);
}

constexpr int kUpgrades = 4;
constexpr int kSkins = 6;
// Sizes and places are in the HUD's own units, and a child's place is an offset from its parent.
// Four rows of 190 with gaps of 20 reach from 425 down to -395, inside the card's half height of
// 500, so a fifth row would not fit.
constexpr glm::vec2 kUpgradeCard{720, 1000};
constexpr glm::vec2 kUpgradeRow{650, 190};
constexpr glm::vec2 kSkinCard{740, 1060};
constexpr glm::vec2 kTile{200, 200};
// A pitch of 220 leaves 20 between tiles of 200. Three columns span 640 of the card's 740.
constexpr float kTilePitch = 220;
constexpr int kShadowReach = 500;
const std::map<std::string, std::string, std::less<>> kUpgradeGlyphs = {
    {"Magnet", "🧲"}, {"Cash", "💵"}, {"Speed", "👟"}, {"Pickup", "🤲"}};
/// Each skin's coat by its icon's name; the classic white coat shows its blue shirt on the white tile.
const std::map<std::string, Color, std::less<>> kSkinColours = {
    {"skin_classic", Color::Hex("6EC6FF")}, {"skin_surgeon", Color::Hex("5FD3A8")},
    {"skin_night", Color::Hex("4A5BB8")},   {"skin_candy", Color::Hex("FF8FBF")},
    {"skin_royal", Color::Hex("9B6BFF")},   {"skin_sunny", Color::Hex("FFD23F")}};
const Color kUnknownSkin = Color::Hex("C9D2E6");

// The map's std::less<> lets find take the string_view without building a std::string. A name that
// is not in the map gives the pale grey-blue instead of failing.
Color SkinColour(std::string_view sprite) {
    const auto it = kSkinColours.find(sprite);
    return it == kSkinColours.end() ? kUnknownSkin : it->second;
}

/// Colours a tile's disc after the skin its icon names, so that a tile shows the skin the panel gave it.
class SkinDisc : public engine::Behaviour {
public:
    engine::Ref<SpriteWidget> icon, disc;

private:
    // The name is read anew at every LateUpdate, so when the block changes its icon the disc
    // follows without being told. Both references must be set, or the disc keeps its colour.
    void LateUpdate() override {
        if (icon && disc) disc->color = SkinColour(icon->SpriteName());
    }
};

/// The stand under the preview: the chosen skin's colour and its name. The toolkit draws no models, so the
/// preview model that the panel places here is kept out of the world's drawing.
class SkinStand : public engine::Behaviour {
public:
    engine::Ref<SkinShopMenu> menu;
    engine::Ref<SpriteWidget> disc;
    engine::Ref<engine::widgets::Label> name;

private:
    // Polls the menu and the shop's items instead of subscribing to them, so a new choice, a new
    // preview model or a changed display name shows at the next update.
    void LateUpdate() override {
        if (!menu) return;
        // Remembering the model handled last keeps the search through its children to one pass per
        // model. A replacement differs from the remembered one and is hidden in its turn.
        if (engine::Object* model = menu->PreviewModel(); model && model != _hiddenModel.Get()) {
            for (auto* renderer : model->GetComponentsInChildren<engine::MeshRenderer>())
                renderer->SetEnabled(false);
            for (auto* shadow : model->GetComponentsInChildren<engine::BlobShadow>())
                shadow->SetEnabled(false);
            _hiddenModel = model;
        }
        // Stays null while there is no shops manager, while it is not configured, or while nothing
        // is selected. If several skins were marked as selected, the last in the list would win.
        const PlayerShopItem* chosen = nullptr;
        if (const PlayerShopsManager* shops = menu->playerShopsManager.Get(); shops && shops->Configured())
            for (const PlayerShopItem& skin : shops->skinShopItems)
                if (skin.isSelected) chosen = &skin;
        if (disc) disc->color = chosen ? SkinColour(chosen->sprite) : kUnknownSkin;
        const std::string wanted = chosen ? chosen->DisplayName() : std::string();
        // The label is touched only when its text differs, since this runs at every update. With
        // no chosen skin the name is cleared.
        if (name && name->Text() != wanted) name->SetText(wanted);
    }

    engine::Ref<engine::Object> _hiddenModel;
};

/// The shop's card, whose close button hides the shop.
template <class P>
engine::Object& ShopCard(engine::Object& root, P& panel, glm::vec2 size, const std::string& title,
                         engine::Ref<engine::Object>* closeButton = nullptr) {
    // The close handler holds the panel by reference, so the panel has to live as long as the
    // button. Both belong to the same root here. P needs only a Hide method.
    const PanelCard made = MakePanelCard(root, size, title, &panel, [&panel] { panel.Hide(); });
    if (closeButton) *closeButton = &made.close.GetObject();
    return made.card;
}

// Builds one row and hands its parts to a block. The id sets the height: row 0 sits at 330, row 1
// at 120 and row 3 at 330 - 3 * 210 = -300.
void UpgradeRow(engine::Object& card, UpgradesShopMenu& menu, int id) {
    auto& row = Sprite(card, "Upgrade", "card",
                       {.at = {0, 330 - id * (kUpgradeRow.y + 20.f)}, .size = kUpgradeRow, .depth = 2});
    engine::Object& object = row.GetObject();
    auto& block = object.AddComponent<ShopBlockController>();
    block._id = id;
    block._shopBlockType = ShopBlockType::Upgrade;
    block._background = row;
    auto& badge = Sprite(object, "Badge", "round", {.at = {-250, 0}, .size = {130, 130}, .depth = 3},
                         Color::Hex("DDEBFF"));
    block._icon =
        GlyphSprite(badge.GetObject(), "Icon", {.size = {100, 100}, .depth = 4}, kUpgradeGlyphs, "⭐").sprite;
    // The name and both levels start empty, and the block gets the labels to fill. The current
    // level, the arrow and the next level stand on one line at -120, -40 and 40.
    block._headerText = Ink(object, "", {.at = {-40, 45}, .size = {270, 60}, .depth = 3}, 44);
    block._currentUpgradeLevelText = Ink(object, "", {.at = {-120, -40}, .size = {110, 50}, .depth = 3}, 36);
    block._arrow = &Glyph(object, "➡️", {.at = {-40, -40}, .size = {44, 44}, .depth = 3});
    block._nextUpgradeLevelText = Ink(object, "", {.at = {40, -40}, .size = {110, 50}, .depth = 3}, 36);
    // Both buttons hang under this one object, so switching it hides them together and leaves the
    // icon, name and levels in place.
    block._unlockedUI = object.CreateChild("Unlocked");
    // The price button covers heights -2 to 82 and the advert button -85 to -19, so their touch
    // areas do not overlap and both stay within the row's half height of 95.
    auto& buy = HeldButton(*block._unlockedUI, "Buy", {.at = {190, 40}, .size = {200, 84}, .depth = 4},
                           Color::Hex("62DD45"));
    block._buyButtonImage = buy;
    // The price button's face: green when the wallet pays, grey when it does not.
    block._activeButtonColor = Color::Hex("62DD45");
    block._unactiveButtonColor = Color::Hex("AEB6C4");
    block._buyButtonText = Text(buy.GetObject(), "", {.at = {0, 4}, .size = {170, 66}, .depth = 5}, 44);
    // Relies on HeldButton having put a Button on the same object, because the result is used
    // without a check. The advert button below needs the same.
    buy.GetComponent<engine::widgets::Button>()->onClick.Subscribe(&block,
                                                                   &ShopBlockController::OnBuyButtonPressed);
    auto& advert = HeldButton(*block._unlockedUI, "Advert", {.at = {190, -52}, .size = {200, 66}, .depth = 4},
                              kAdvertColor);
    Text(advert.GetObject(), "🎬 " + Tr("upgrMenu_free"), {.at = {0, 4}, .size = {180, 54}, .depth = 5}, 36);
    block._buyAdButtonImage = advert;
    advert.GetComponent<engine::widgets::Button>()->onClick.Subscribe(
        &block, &ShopBlockController::OnWatchAdButtonPressed);
    // Rows are added in the order of their ids, so a block's place in the list equals its _id.
    menu._shopBlocks.emplace_back(&block);
}

void BuildUpgradesShopMenu(engine::Object& root) {
    auto& menu = root.AddComponent<UpgradesShopMenu>();
    engine::Object& card = ShopCard(root, menu, kUpgradeCard, Tr("upgrMenu_title"));
    for (int i = 0; i < kUpgrades; ++i) UpgradeRow(card, menu, i);
}

// Ids run left to right, then down: id % 3 - 1 gives column -1, 0 or 1, and the whole division id
// / 3 gives the row. Tile 4 has column 0 and row 1, so it sits at (0, -260).
void SkinTile(engine::Object& card, SkinShopMenu& menu, int id,
              std::shared_ptr<const engine::widgets::Atlas> tiles) {
    const float column = static_cast<float>(id % 3) - 1;
    const float row = static_cast<float>(id / 3);
    auto& tile = Sprite(card, "Skin", "tile",
                        {.at = {column * kTilePitch, -40 - row * kTilePitch}, .size = kTile, .depth = 2});
    // All six tiles share one atlas, which holds the two shapes that the selected and deselected
    // names below refer to. Renaming a shape means changing it in both places.
    tile.atlas = tiles;
    tile.raycastTarget = true;
    engine::Object& object = tile.GetObject();
    auto& block = object.AddComponent<ShopBlockController>();
    block._id = id;
    block._background = tile;
    block.selectedSpriteName = "tile_selected";
    block.deselectedSpriteName = "tile";
    // The whole tile is the button, which is why it takes touches itself. A press goes to the same
    // handler as the price button of an upgrade row.
    block.buttonToChangeNormalSpriteOnSelection = object.AddComponent<engine::widgets::Button>();
    block.buttonToChangeNormalSpriteOnSelection->onClick.Subscribe(&block,
                                                                   &ShopBlockController::OnBuyButtonPressed);
    block._unlockedUI = object.CreateChild("Unlocked");
    auto& shirt =
        Sprite(*block._unlockedUI, "Shirt", "round", {.size = {150, 150}, .depth = 3}, kUnknownSkin);
    block._icon = GlyphSprite(shirt.GetObject(), "Icon", {.size = {110, 110}, .depth = 4}, {}, "🥼").sprite;
    auto& colour = object.AddComponent<SkinDisc>();
    // The block's icon must already exist here, as the disc takes its colour from that sprite's
    // name.
    colour.icon = block._icon;
    colour.disc = shirt;
    block._lockedUI = object.CreateChild("Locked");
    Sprite(*block._lockedUI, "Shade", "round", {.size = {150, 150}, .depth = 3}, Color::Hex("C9D2E6"));
    Glyph(*block._lockedUI, "🔒", {.size = {90, 90}, .depth = 4});
    // The two faces fill the same spot, so one has to start hidden. A tile begins with its
    // unlocked face.
    block._lockedUI->SetActive(false);
    menu.items.emplace_back(&block);
}

void BuildSkinShopMenu(engine::Object& root) {
    auto& menu = root.AddComponent<SkinShopMenu>();
    engine::Object& card = ShopCard(root, menu, kSkinCard, Tr("skinMenu_title"), &menu.closeButton);
    // The backdrop reaches past every edge of a phone's screen around the card.
    auto& shadow = Sprite(root, "Shadow", "white", {.depth = 0}, Color::Hex("10142B", 0.5f));
    // Each edge is pushed 500 beyond the root's own, and the first place among the siblings keeps
    // the backdrop ahead of the card in their order.
    shadow.SetAnchor(&root, -kShadowReach, -kShadowReach, kShadowReach, kShadowReach);
    shadow.GetObject().SetSiblingIndex(0);
    menu.shadow = &shadow.GetObject();
    auto& stand =
        Sprite(card, "Stand", "pill", {.at = {0, 205}, .size = {420, 90}, .depth = 2}, Color::Hex("DDEBFF"));
    auto& disc =
        Sprite(card, "Coat", "round", {.at = {0, 350}, .size = {200, 200}, .depth = 2}, kUnknownSkin);
    Glyph(disc.GetObject(), "🥼", {.size = {150, 150}, .depth = 3});
    // This object serves twice: as the parent the menu gets for its preview model, and as the home
    // of the SkinStand that keeps the coat and the name current.
    auto& preview = Sprite(card, "Preview", "", {.at = {0, 340}, .size = {300, 300}, .depth = 3});
    menu.modelParent = &preview.GetObject();
    auto& chosen = preview.GetObject().AddComponent<SkinStand>();
    chosen.menu = &menu;
    chosen.disc = disc;
    chosen.name = Ink(stand.GetObject(), "", {.at = {0, 2}, .size = {380, 70}, .depth = 3}, 48);
    auto tiles = std::make_shared<engine::widgets::Atlas>();
    tiles->Shape("tile", engine::kWhite, 36, 6, Color::Hex("DDE3F0"))
        .Shape("tile_selected", Color::Hex("F2FFEC"), 36, 10, Color::Hex("62DD45"));
    for (int i = 0; i < kSkins; ++i) SkinTile(card, menu, i, tiles);
    // The button's top edge is at -383, and the lower tiles end at -360, which leaves 23 between
    // them.
    auto& unlock = ColouredButton(card, "Unlock",
                                  {.place = {.at = {0, -445}, .size = {420, 124}, .depth = 4},
                                   .caption = Tr("skinMenu_unlock"),
                                   .icon = "🎬",
                                   .color = kAdvertColor});
    unlock.EventClick.Subscribe(&menu, &SkinShopMenu::OnBuyAdButtonClicked);
    menu.buyAdButton = &unlock.GetObject();
}

}  // namespace

// Only hands over the builders. Each path must be the one its panel is made from, so both sides
// take it from views.h.
void RegisterShopPanels(engine::Resources& resources) {
    resources.RegisterTemplate(kUpgradesShopMenuPath, BuildUpgradesShopMenu);
    resources.RegisterTemplate(kSkinShopMenuPath, BuildSkinShopMenu);
}

}  // namespace Kelvane::looks
