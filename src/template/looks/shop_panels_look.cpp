// The older shops of the template HUD: the upgrade shop's four rows, each with its icon, name, levels, a
// green price and a purple advert button; and the skin shop's stand for the chosen skin over a grid of six
// tiles, the owned ones bright and the others locked, with the purple button that unlocks a new one.

#include "engine/canvas/localization.h"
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

std::string Tr(std::string_view term) {
    return engine::Localization::Translate(term);
}

constexpr int kUpgrades = 4;
constexpr int kSkins = 6;
constexpr glm::vec2 kUpgradeCard{720, 1000};
constexpr glm::vec2 kUpgradeRow{650, 190};
constexpr glm::vec2 kSkinCard{740, 1060};
constexpr glm::vec2 kTile{200, 200};
constexpr float kTilePitch = 220;
constexpr int kShadowReach = 500;
const std::map<std::string, std::string, std::less<>> kUpgradeGlyphs = {
    {"Magnet", "🧲"}, {"Cash", "💵"}, {"Speed", "👟"}, {"Pickup", "🤲"}};
const Color kShirts[kSkins] = {Color::Hex("3D9BFF"), Color::Hex("62DD45"), Color::Hex("9B6BFF"),
                               Color::Hex("FF7FA8"), Color::Hex("FFB92E"), Color::Hex("FF6B6B")};

/// A face with the toolkit's button, under a holder whose alpha shows or hides it.
SpriteWidget& HeldButton(engine::Object& parent, const std::string& name, const Place& place, Color color) {
    auto& holder = Sprite(parent, name, "", place);
    auto& face =
        Sprite(holder.GetObject(), "Face", "button", {.size = place.size, .depth = place.depth}, color);
    face.atlas = ButtonAtlas(color);
    face.raycastTarget = true;
    face.GetObject().AddComponent<engine::widgets::Button>();
    face.GetObject().AddComponent<engine::widgets::ButtonScale>();
    return face;
}

template <class P>
engine::Object& ShopCard(engine::Object& root, P& panel, glm::vec2 size, const std::string& title,
                         engine::Ref<engine::Object>* closeButton = nullptr) {
    root.AddComponent<engine::widgets::Widget>().SetSize(size);
    auto& card = Sprite(root, "Card", "panel", {.size = size, .depth = 1});
    auto& ribbon = Sprite(card.GetObject(), "Title", "pill",
                          {.at = {0, size.y / 2}, .size = {460, 110}, .depth = 3}, kInk);
    Text(ribbon.GetObject(), title, {.at = {0, 4}, .size = {420, 90}, .depth = 4}, 60);
    auto& close =
        ColouredButton(card.GetObject(), "Close",
                       {.place = {.at = {size.x / 2 - 40, size.y / 2 - 20}, .size = {96, 96}, .depth = 5},
                        .caption = "✕",
                        .color = kCloseColor,
                        .fontSize = 56});
    close.EventClick.Subscribe(&panel, [&panel] { panel.Hide(); });
    if (closeButton) *closeButton = &close.GetObject();
    return card.GetObject();
}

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
    block._headerText = Ink(object, "", {.at = {-40, 45}, .size = {270, 60}, .depth = 3}, 44);
    block._currentUpgradeLevelText = Ink(object, "", {.at = {-120, -40}, .size = {110, 50}, .depth = 3}, 36);
    block._arrow = &Glyph(object, "➡️", {.at = {-40, -40}, .size = {44, 44}, .depth = 3});
    block._nextUpgradeLevelText = Ink(object, "", {.at = {40, -40}, .size = {110, 50}, .depth = 3}, 36);
    block._unlockedUI = object.CreateChild("Unlocked");
    auto& buy = HeldButton(*block._unlockedUI, "Buy", {.at = {190, 40}, .size = {200, 84}, .depth = 4},
                           Color::Hex("62DD45"));
    block._buyButtonImage = buy;
    // The price button's face: green when the wallet pays, grey when it does not.
    block._activeButtonColor = Color::Hex("62DD45");
    block._unactiveButtonColor = Color::Hex("AEB6C4");
    block._buyButtonText = Text(buy.GetObject(), "", {.at = {0, 4}, .size = {170, 66}, .depth = 5}, 44);
    buy.GetComponent<engine::widgets::Button>()->onClick.Subscribe(&block,
                                                                   &ShopBlockController::OnBuyButtonPressed);
    auto& advert = HeldButton(*block._unlockedUI, "Advert", {.at = {190, -52}, .size = {200, 66}, .depth = 4},
                              kAdvertColor);
    Text(advert.GetObject(), "🎬 " + Tr("upgrMenu_free"), {.at = {0, 4}, .size = {180, 54}, .depth = 5}, 36);
    block._buyAdButtonImage = advert;
    advert.GetComponent<engine::widgets::Button>()->onClick.Subscribe(
        &block, &ShopBlockController::OnWatchAdButtonPressed);
    menu._shopBlocks.emplace_back(&block);
}

void BuildUpgradesShopMenu(engine::Object& root) {
    auto& menu = root.AddComponent<UpgradesShopMenu>();
    engine::Object& card = ShopCard(root, menu, kUpgradeCard, Tr("upgrMenu_title"));
    for (int i = 0; i < kUpgrades; ++i) UpgradeRow(card, menu, i);
}

void SkinTile(engine::Object& card, SkinShopMenu& menu, int id,
              std::shared_ptr<const engine::widgets::Atlas> tiles) {
    const float column = static_cast<float>(id % 3) - 1;
    const float row = static_cast<float>(id / 3);
    auto& tile = Sprite(card, "Skin", "tile",
                        {.at = {column * kTilePitch, -40 - row * kTilePitch}, .size = kTile, .depth = 2});
    tile.atlas = tiles;
    tile.raycastTarget = true;
    engine::Object& object = tile.GetObject();
    auto& block = object.AddComponent<ShopBlockController>();
    block._id = id;
    block._background = tile;
    block.selectedSpriteName = "tile_selected";
    block.deselectedSpriteName = "tile";
    block.buttonToChangeNormalSpriteOnSelection = object.AddComponent<engine::widgets::Button>();
    block.buttonToChangeNormalSpriteOnSelection->onClick.Subscribe(&block,
                                                                   &ShopBlockController::OnBuyButtonPressed);
    block._unlockedUI = object.CreateChild("Unlocked");
    auto& shirt = Sprite(*block._unlockedUI, "Shirt", "round", {.size = {150, 150}, .depth = 3}, kShirts[id]);
    block._icon = GlyphSprite(shirt.GetObject(), "Icon", {.size = {110, 110}, .depth = 4}, {}, "🥼").sprite;
    block._lockedUI = object.CreateChild("Locked");
    Sprite(*block._lockedUI, "Shade", "round", {.size = {150, 150}, .depth = 3}, Color::Hex("C9D2E6"));
    Glyph(*block._lockedUI, "🔒", {.size = {90, 90}, .depth = 4});
    block._lockedUI->SetActive(false);
    menu.items.emplace_back(&block);
}

void BuildSkinShopMenu(engine::Object& root) {
    auto& menu = root.AddComponent<SkinShopMenu>();
    engine::Object& card = ShopCard(root, menu, kSkinCard, Tr("skinMenu_title"), &menu.closeButton);
    // The backdrop reaches past every edge of a phone's screen around the card.
    auto& shadow = Sprite(root, "Shadow", "white", {.depth = 0}, Color::Hex("10142B", 0.5f));
    shadow.SetAnchor(&root, -kShadowReach, -kShadowReach, kShadowReach, kShadowReach);
    shadow.GetObject().SetSiblingIndex(0);
    menu.shadow = &shadow.GetObject();
    Sprite(card, "Stand", "pill", {.at = {0, 250}, .size = {420, 90}, .depth = 2}, Color::Hex("DDEBFF"));
    // What stands there until the chosen skin's model does.
    Glyph(card, "🥼", {.at = {0, 350}, .size = {220, 220}, .depth = 2});
    auto& preview = Sprite(card, "Preview", "", {.at = {0, 340}, .size = {300, 300}, .depth = 3});
    menu.modelParent = &preview.GetObject();
    auto tiles = std::make_shared<engine::widgets::Atlas>();
    tiles->Shape("tile", engine::kWhite, 36, 6, Color::Hex("DDE3F0"))
        .Shape("tile_selected", Color::Hex("F2FFEC"), 36, 10, Color::Hex("62DD45"));
    for (int i = 0; i < kSkins; ++i) SkinTile(card, menu, i, tiles);
    auto& unlock = ColouredButton(card, "Unlock",
                                  {.place = {.at = {0, -445}, .size = {420, 124}, .depth = 4},
                                   .caption = Tr("skinMenu_unlock"),
                                   .icon = "🎬",
                                   .color = kAdvertColor});
    unlock.EventClick.Subscribe(&menu, &SkinShopMenu::OnBuyAdButtonClicked);
    menu.buyAdButton = &unlock.GetObject();
}

}  // namespace

void RegisterShopPanels(engine::Resources& resources) {
    resources.RegisterTemplate(kUpgradesShopMenuPath, BuildUpgradesShopMenu);
    resources.RegisterTemplate(kSkinShopMenuPath, BuildSkinShopMenu);
}

}  // namespace Kelvane::looks
