// The older hospital panels of the template HUD: cream cards with a title ribbon and a close button. The
// staff panel has two tabs, four hire blocks on the first and the speed and cash-collection rows on the
// second; the idle-station panel shows the station's level and its two offers; the money case its sum.

#include <fmt/format.h>

#include "engine/canvas/localization.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/widgets/button.h"
#include "hospital/staff/assistants_manager.h"
#include "progression/idle/idle_moneyitem_controller.h"
#include "progression/staff/doctor_block_controller.h"
#include "template/looks/kit.h"
#include "template/looks/panel_kit.h"
#include "template/looks/views.h"
#include "template/panels/assistance_menu.h"
#include "template/panels/idle_points_menu.h"
#include "template/panels/vip_case_menu.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane::looks {

using engine::Color;
using engine::widgets::SpriteWidget;

namespace {

// The term is looked up once, while a builder runs, and returned as a string of its own, which
// lets callers join it with glyphs and numbers.
std::string Tr(std::string_view term) {
    return engine::Localization::Translate(term);
}

const Color kTabIdle = Color::Hex("B8C2D9");
constexpr int kHireBlocks = 4;
constexpr glm::vec2 kStaffCard{740, 900};
constexpr glm::vec2 kRow{660, 150};
// Rows step down by their height plus a gap of 24, so the four hire blocks sit at 200, 26, -148
// and -322. The last one ends at -397, inside the card's lower edge at -450, and the first begins
// at 275, just under the tabs, which end at 287. A fifth block, a taller row or a higher start
// would break this fit.
constexpr float kTabsY = 335, kFirstRowY = 200;

/// The panel's card, whose close button hides the panel.
template <class P>
engine::Object& Card(engine::Object& root, P& panel, glm::vec2 size, const std::string& title) {
    // The panel is both the subscription's owner and the object the lambda holds by reference, so
    // the click handler can't outlast what it calls. As a template this works for any panel type
    // that has HidePanel, without a common base.
    return MakePanelCard(root, size, title, &panel, [&panel] { panel.HidePanel(); }).card;
}

// Builds one row and hands its parts to the block's controller. The id counts from 0 and sets the
// row's position, its name and the controller's _id, while the caption shows id + 1, so id 2 reads
// as number 3 and sits at y -148.
void HireBlock(engine::Object& tab, AssistanceMenu& menu, int id) {
    auto& card = Sprite(tab, fmt::format("Hire{}", id), "card",
                        {.at = {0, kFirstRowY - id * (kRow.y + 24.f)}, .size = kRow, .depth = 2});
    engine::Object& row = card.GetObject();
    auto& block = row.AddComponent<DoctorBlockController>();
    block._id = id;
    Glyph(row, "🩺", {.at = {-kRow.x / 2 + 75, 0}, .size = {100, 100}, .depth = 3});
    Ink(row, fmt::format("{} {}", Tr("hireMenu_assistant"), id + 1),
        {.at = {-95, 0}, .size = {250, 70}, .depth = 3}, 44);

    engine::Object* unlocked = row.CreateChild("Unlocked");
    // HeldButton returns the face, not the holder. The face carries the Button component, which is
    // why the GetComponent call below finds it, and it is also the sprite that the controller gets
    // for recolouring.
    auto& buy =
        HeldButton(*unlocked, "Buy", {.at = {110, 0}, .size = {190, 100}, .depth = 4}, Color::Hex("62DD45"));
    block._buyButtonSprite = buy;
    // The price button's face: green when the wallet pays, grey when it does not.
    block._activeButtonColor = Color::Hex("62DD45");
    block._unactiveButtonColor = Color::Hex("AEB6C4");
    block._buyButtonLabel = Text(buy.GetObject(), "", {.at = {0, 4}, .size = {160, 70}, .depth = 5}, 46);
    buy.GetComponent<engine::widgets::Button>()->onClick.Subscribe(
        &block, &DoctorBlockController::OnBuyButtonPressed);
    auto& advert =
        HeldButton(*unlocked, "Advert", {.at = {250, 0}, .size = {100, 100}, .depth = 4}, kAdvertColor);
    Glyph(advert.GetObject(), "🎬", {.size = {64, 64}, .depth = 5});
    block._adButtonSprite = advert;
    advert.GetComponent<engine::widgets::Button>()->onClick.Subscribe(
        &block, &DoctorBlockController::OnWatchAdButtonPressed);
    // Both offers hang under this one object, so a single switch shows or hides the pair.
    block._unlockedUI = unlocked;

    engine::Object* locked = row.CreateChild("Locked");
    Glyph(*locked, "🔒", {.at = {180, 0}, .size = {90, 90}, .depth = 4});
    // Two fields share one padlock object: switching either of them switches the same thing.
    block._lockedUI = locked;
    block._blockedImage = locked;
    // The hired pill takes the same place as the padlock and the offers. Nothing is switched off
    // here, so picking the one that shows is left to the block's controller.
    auto& hired =
        Sprite(row, "Hired", "pill", {.at = {180, 0}, .size = {230, 84}, .depth = 4}, Color::Hex("62DD45"));
    Text(hired.GetObject(), "✔ " + Tr("hireMenu_hired"), {.size = {210, 64}, .depth = 5}, 40);
    block._boughtIcon = hired.GetObject();
    // Blocks are appended in the order of the calls; as the caller counts up from 0, a block's
    // index in this list equals its _id.
    menu._doctorBlocks.emplace_back(&block);
}

/// An offer of the upgrade tab: a cash button and an advert button, with what replaces them at the end.
struct OfferRow {
    UIButtonTrigger* cash;
    UIButtonTrigger* advert;
    engine::Object* done;
};
// The two buttons and the done pill share the line at y -70: cash spans -295 to -5, the advert 25
// to 295 and the pill -150 to 150. The pill thus overlaps both, and is meant to take their place
// rather than stand beside them. The pointers in the result only refer to objects in the scene
// tree and own nothing.
OfferRow UpgradeRow(engine::Object& tab, const std::string& name, const std::string& title, float y,
                    const std::string& doneText) {
    auto& card = Sprite(tab, name, "card", {.at = {0, y}, .size = {kRow.x, 300}, .depth = 2});
    engine::Object& row = card.GetObject();
    Ink(row, title, {.at = {0, 100}, .size = {560, 64}, .depth = 3}, 48);
    OfferRow offer{};
    offer.cash =
        &Button(row, "Cash",
                {.place = {.at = {-150, -70}, .size = {290, 110}, .depth = 4}, .icon = "💵", .fontSize = 46});
    offer.advert = &ColouredButton(row, "Advert",
                                   {.place = {.at = {160, -70}, .size = {270, 110}, .depth = 4},
                                    .icon = "🎬",
                                    .color = kAdvertColor,
                                    .fontSize = 46});
    auto& done = Sprite(row, "Done", "pill", {.at = {0, -70}, .size = {300, 100}, .depth = 4}, kGoldColor);
    Text(done.GetObject(), doneText, {.size = {260, 80}, .depth = 5}, 52);
    offer.done = &done.GetObject();
    return offer;
}

// The menu component is added before the card because the card's close button needs it. Tabs,
// pages and rows are then built and stored in the menu's fields, and a tab is activated only at
// the end.
void BuildAssistanceMenu(engine::Object& root) {
    auto& menu = root.AddComponent<AssistanceMenu>();
    engine::Object& card = Card(root, menu, kStaffCard, Tr("hireMenu_title"));
    menu._activeTabColor = Color::Hex("62DD45");
    menu._unactiveTabColor = kTabIdle;
    menu._activeTabSpriteIndex = 3;
    menu._unactiveTabSpriteIndex = 2;
    // Makes a tab's face, which is itself the touch target, and returns its sprite so that the
    // menu can recolour it. With a width of 320, centres at -170 and 170 leave a gap of 20 between
    // the two tabs.
    const auto tab = [&](const char* name, const std::string& caption, float x) -> SpriteWidget& {
        auto& face = Sprite(card, name, "pill", {.at = {x, kTabsY}, .size = {320, 96}, .depth = 2}, kTabIdle);
        face.raycastTarget = true;
        face.GetObject().AddComponent<UIButtonTrigger>();
        Text(face.GetObject(), caption, {.at = {0, 4}, .size = {280, 70}, .depth = 4}, 48);
        return face;
    };
    menu._buyTabButton = tab("HireTab", Tr("hireMenu_tabHire"), -170);
    menu._upgradeTabButton = tab("UpgradeTab", Tr("hireMenu_tabUpgrade"), 170);

    engine::Object* hire = card.CreateChild("HireTab");
    for (int i = 0; i < kHireBlocks; ++i) HireBlock(*hire, menu, i);
    menu._buyTab = hire;

    engine::Object* upgrade = card.CreateChild("UpgradeTab");
    // Each upgrade card is 300 high: this one covers 280 to -20 and the collect card at -210
    // covers -60 to -360, so 40 units stay free between them.
    OfferRow speed = UpgradeRow(*upgrade, "Speed", Tr("hireMenu_speed"), 130, Tr("upgrMenu_max"));
    // OfferRow doesn't carry the row itself, but the done pill is a direct child of it, so its
    // parent is the row. The level texts and the arrow go there at y 30, between the title at 100
    // and the buttons at -70.
    engine::Object& speedRow = *speed.done->Parent();
    menu._currentUpgradeSpeedLevelText =
        Ink(speedRow, "", {.at = {-150, 30}, .size = {160, 56}, .depth = 3}, 40);
    menu._upgradeSpeedArrowIcon = &Glyph(speedRow, "➡️", {.at = {0, 30}, .size = {56, 56}, .depth = 3});
    menu._nextUpgradeSpeedLevelText = Ink(speedRow, "", {.at = {150, 30}, .size = {160, 56}, .depth = 3}, 40);
    menu._moneyUpgradeSpeedLevelButton = speed.cash;
    menu._adUpgradeSpeedLevelButton = speed.advert;
    menu._upgradeSpeedCostText = speed.cash->label;
    // UpgradeRow builds the advert button without a caption, so each row supplies its own: a fixed
    // word here, while the collect row hands the label to the menu to fill.
    speed.advert->SetCaption(Tr("upgrMenu_free"));
    menu._upgradeSpeedMaxButtons = {&speed.cash->GetObject(), &speed.advert->GetObject()};
    menu._upgradeSpeedMaxIcon = speed.done;

    OfferRow collect = UpgradeRow(*upgrade, "Collect", Tr("hireMenu_collect"), -210, "✔");
    menu._moneyTakeMoneyButton = collect.cash;
    menu._adUpgradeTakeMoneyButton = collect.advert;
    menu._takeMoneyUpgradeCostText = collect.cash->label;
    menu._takeMoneyUpgradeAdText = collect.advert->label;
    menu._takeMoneySpeedMaxButtons = {&collect.advert->GetObject()};
    menu._takeMoneySpeedMaxIcon = collect.done;
    menu._upgradeTab = upgrade;
    // Must stay last: by now both tab faces, both pages and the rows' parts are in the menu's
    // fields.
    menu.ActivateTab(0);
}

void BuildIdlePointsMenu(engine::Object& root) {
    auto& menu = root.AddComponent<IdlePointsMenu>();
    engine::Object& card = Card(root, menu, {700, 660}, Tr("idlePointMenu_title"));
    // Works on a copy of the kit's atlas, so that the extra shape doesn't end up in the atlas that
    // other looks share.
    auto icons = std::make_shared<engine::widgets::Atlas>(*KitAtlas());
    icons->Shape("Idle", kGoldColor, 500, 8, Color::Hex("D9901E"));
    auto& icon = Sprite(card, "Icon", "Idle", {.at = {0, 150}, .size = {200, 200}, .depth = 2});
    // "Idle" is defined only in the copied atlas, so the sprite needs this assignment to find its
    // picture. The shared pointer keeps the copy alive for as long as the sprite uses it.
    icon.atlas = icons;
    Glyph(icon.GetObject(), "💰", {.size = {130, 130}, .depth = 3});
    menu._icon = icon;
    menu._currentUpgradeSpeedLevelText = Ink(card, "", {.at = {0, -10}, .size = {500, 80}, .depth = 2}, 56);
    auto& cash = Button(
        card, "Cash",
        {.place = {.at = {-150, -170}, .size = {290, 120}, .depth = 4}, .icon = "⬆️", .fontSize = 50});
    auto& advert = Button(card, "Advert",
                          {.place = {.at = {160, -170}, .size = {270, 120}, .depth = 4},
                           .icon = "🎬",
                           .color = kAdvertColor,
                           .fontSize = 50});
    menu._moneyUpgradeSpeedLevelButton = cash;
    menu._adUpgradeSpeedLevelButton = advert;
    menu._upgradeSpeedCostText = cash.label;
    menu._upgradeSpeedAdText = advert.label;
    // These are the objects to hide once the station can't be upgraded further; the pill built
    // next lies at the same height and overlaps both.
    menu._upgradeLevelButtons = {&cash.GetObject(), &advert.GetObject()};
    auto& top = Sprite(card, "Top", "pill", {.at = {0, -170}, .size = {320, 110}, .depth = 4}, kGoldColor);
    Text(top.GetObject(), "⭐ " + Tr("idlePointMenu_max"), {.size = {280, 86}, .depth = 5}, 56);
    menu._upgradeSpeedMaxIcon = top.GetObject();
    // Starts hidden, so a fresh panel shows its two offers.
    top.GetObject().SetActive(false);
}

void BuildVIPCaseMenu(engine::Object& root) {
    auto& menu = root.AddComponent<VIPCaseMenu>();
    engine::Object& card = Card(root, menu, {660, 640}, Tr("moneyCase_title"));
    Glyph(card, "💼", {.at = {-20, 120}, .size = {200, 200}, .depth = 2});
    Glyph(card, "💵", {.at = {90, 70}, .size = {100, 100}, .depth = 3});
    // The sum stays blank until the menu writes it; only the button below has a fixed caption.
    menu._rewardAdText = Ink(card, "", {.at = {0, -60}, .size = {540, 90}, .depth = 2}, 60);
    menu._adButton = ColouredButton(card, "Advert",
                                    {.place = {.at = {0, -200}, .size = {400, 124}, .depth = 4},
                                     .caption = Tr("moneyCase_take"),
                                     .icon = "🎬",
                                     .color = kAdvertColor});
}

}  // namespace

void RegisterOlderPanels(engine::Resources& resources) {
    resources.RegisterTemplate(kAssistanceMenuPath, BuildAssistanceMenu);
    resources.RegisterTemplate(kIdlePointsMenuPath, BuildIdlePointsMenu);
    resources.RegisterTemplate(kVIPCaseMenuPath, BuildVIPCaseMenu);
}

}  // namespace Kelvane::looks
