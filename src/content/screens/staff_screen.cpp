// The staff screen of a room's desk: a card low on the screen, so that the doctor stays in view, with two
// tabs: the four assistants to hire, and the staff's speed and cash collection. It draws no backdrop and
// lets touches between its buttons through to the stick, so that the doctor can walk off the desk.

#include <fmt/format.h>
#include <array>

#include "content/screens/screens.h"
#include "content/screens/shop_kit.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "progression/staff/assistants_shop_overlay.h"
#include "progression/widgets/universal_button.h"
#include "progression/widgets/universal_shop_block.h"

namespace content::screens {

namespace {
namespace ui = engine::ui;
using engine::TextAnchor;

// Four rows must fit under the tabs: the last one starts at 190 + 3 * 164 = 682 and ends at 832,
// which leaves 48 of the 880.
constexpr glm::vec2 kCard{720, 880};
// Measured from the bottom of the screen, so the card clears the banner strip by 12.
constexpr float kCardBottom = kBannerStrip + 12;
constexpr glm::vec2 kTab{300, 84};
constexpr float kTabsTop = 84;
constexpr float kTabText = 40;
constexpr glm::vec2 kRow{660, 150};
constexpr float kRowsTop = 190;
constexpr float kRowPitch = 164;
// Tab paints with these two colours, and the overlay gets the same two for later switches. Change
// them here so that both agree.
const engine::Color kActiveTab = engine::Color::Hex("3D9BFF");
const engine::Color kInactiveTab = engine::Color::Hex("B8C2D9");
constexpr std::array<const char*, 4> kNurses = {"👩", "🧑", "👨", "👱"};

// Makes one tab header, with index 0 on the left and any other on the right. The centres lie at
// -162 and 162, so two tabs of 300 leave a gap of 24. Tab 0 is painted as the active one, which
// has to match the body that StaffScreen leaves visible.
engine::Image& Tab(engine::Object& card, AssistantsShopOverlay& screen, int index, const std::string& label) {
    const float x = (index == 0 ? -1.f : 1.f) * (kTab.x * .5f + 12);
    engine::Image& tab =
        ui::Panel(card, {.box = {.size = kTab, .at = {x, -kTabsTop}, .anchor = TextAnchor::UpperCenter},
                         .color = index == 0 ? kActiveTab : kInactiveTab,
                         .radius = kTab.y * .5f,
                         .border = 5,
                         .borderColor = palette::kInk});
    tab.GetObject().SetName(fmt::format("Tab {}", index));
    ui::Label(tab.GetObject(), label, {.fontSize = kTabText, .outline = 4}).raycastTarget = false;
    // The index is captured by value because the parameter is gone by the time of the click. The
    // pointer to the screen is kept, so the screen must outlive its clicks.
    tab.GetObject().AddComponent<engine::Button>().onClick.Subscribe(
        &screen, [target = &screen, index] { target->ActivateTab(index); });
    return tab;
}

// Both tab bodies use these slots, so the rows of either tab stand in the same places under the
// headers.
ui::Box Row(int i) {
    return {.size = kRow,
            .at = {0, -(kRowsTop + kRowPitch * static_cast<float>(i))},
            .anchor = TextAnchor::UpperCenter};
}
}  // namespace

AssistantsShopOverlay& StaffScreen(engine::Object& manager) {
    // MakeScreen fills this in; it is null until then, so the window can be built only afterwards.
    engine::Object* container = nullptr;
    auto& screen = MakeScreen<AssistantsShopOverlay>(manager,
                                                     {.name = "AssistantsShopOverlay",
                                                      .depth = depth::kWindow,
                                                      .type = Torvik::UI::UIType::Overlay,
                                                      .intro = Torvik::UI::UIAnimationType::DownToUp,
                                                      .duration = .2f},
                                                     container);
    WindowParts window = Window(*container, {.size = kCard, .title = Tr("hireMenu_title")});
    window.dim.SetActive(false);
    engine::Object& card = window.card;
    auto* cardBox = card.GetComponent<engine::RectTransform>();
    // Ties the card to the bottom centre by its own bottom edge. With these anchors and this
    // pivot, the position set below is the distance from the screen's bottom to the card's.
    cardBox->SetAnchors({.5f, 0}, {.5f, 0});
    cardBox->pivot = {.5f, 0};
    cardBox->SetAnchoredPosition({0, kCardBottom});
    HidingCloseButton(card, screen, "StaffClose");

    screen._activeTabColor = kActiveTab;
    screen._inactiveTabColor = kInactiveTab;
    screen._tabHeader0 = &Tab(card, screen, 0, Tr("hireMenu_tabHire"));
    screen._tabHeader1 = &Tab(card, screen, 1, Tr("hireMenu_tabUpgrade"));
    // Both bodies fill the card, so the offsets from Row count from the card's top.
    engine::Object& hire = ui::Element(card, "HireTab", {.fill = true}).GetObject();
    engine::Object& upgrade = ui::Element(card, "UpgradeTab", {.fill = true}).GetObject();
    screen._tabBody0 = &hire;
    screen._tabBody1 = &upgrade;
    for (int i = 0; i < 4; ++i) {
        UniversalShopBlock& block =
            ShopBlock(hire, fmt::format("Assistant {}", i),
                      {.box = Row(i), .icon = kNurses[static_cast<size_t>(i)], .levels = false});
        // Ids count from 0 and match the index in _doctorBlocks, while the name shown to the
        // player counts from 1: block 0 reads as assistant 1.
        block.id = i;
        // The name stands on both looks.
        const std::string name = fmt::format("{} {}", Tr("hireMenu_assistant"), i + 1);
        // The header is written before and after the switch to locked, and the last call leaves
        // the block unlocked. Dropping one of the two writes would leave one look without the
        // name.
        block.SetHeader(name, false);
        block.SetIsLocked(true);
        block.SetHeader(name, false);
        block.SetIsLocked(false);
        block.buyAddButton->SetHeader(Tr("upgrMenu_free"), false, true);
        screen._doctorBlocks.emplace_back(&block);
    }
    // Speed keeps its level labels, since it is bought in steps; cash collection below turns them
    // off.
    UniversalShopBlock& speed = ShopBlock(upgrade, "Speed", {.box = Row(0), .icon = "👟"});
    speed.SetHeader(Tr("hireMenu_speed"), false);
    speed.buyAddButton->SetHeader(Tr("upgrMenu_free"), false, true);
    screen._speedUpgradeBlock = &speed;
    UniversalShopBlock& collect =
        ShopBlock(upgrade, "Collect", {.box = Row(1), .icon = "💰", .levels = false});
    collect.SetHeader(Tr("hireMenu_collect"), false);
    screen._takeMoneyUpgradeBlock = &collect;
    // Matches Tab, which paints header 0 as active: the screen opens on hiring.
    upgrade.SetActive(false);
    // Runs last, once the card, tabs and rows all stand under the container, as it works on the
    // graphics it finds there.
    LetTouchesThroughBetweenButtons(*container);
    return screen;
}

}  // namespace content::screens
