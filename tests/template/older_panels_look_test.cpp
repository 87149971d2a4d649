// The older panels, the minigame hints and the HUD's widgets as a player sees them over the game's sky.

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "progression/staff/doctor_block_controller.h"
#include "template/core/object_factory.h"
#include "template/hud/in_game_bonus_controller.h"
#include "template/hud/in_game_reward_video_button.h"
#include "template/hud/take_break_ad.h"
#include "template/minigames/minigames_controller.h"
#include "template/minigames/minigames_view.h"
#include "template/panels/assistance_menu.h"
#include "template/panels/idle_points_menu.h"
#include "template/panels/vip_case_menu.h"
#include "template/shops/shop_block_controller.h"
#include "template/shops/skin_shop_menu.h"
#include "template/shops/upgrades_shop_menu.h"
#include "template/template_fixture.h"
#include "template/widgets/ui_button_trigger.h"

namespace {

namespace looks = Kelvane::looks;

// Builds panels from their templates, fills them with sample values by hand instead of playing the
// game behind them, and draws the result. A test is skipped where no picture can be made.
class OlderPanelLooks : public testing_support::TemplateTest {
protected:
    // The path must name a template that holds a T, as the result is used at once. The position is
    // local to the root object.
    template <class T>
    T& Make(const char* path, glm::vec2 at = {0, 0}) {
        T* made = Kelvane::ObjectFactory::Create<T>(path, rootObject);
        made->GetObject().SetLocalPosition({at, 0});
        return *made;
    }
    /// Draws the screen; the picture goes to the file the variable names, when it names one.
    void Draw(const char* variable) {
        // A second passes before drawing, so that a panel is pictured settled rather than on its
        // way in.
        Seconds(1);
        shot->Draw(*world);
        shot->WriteIfAsked(variable);
    }
    void SetUp() override {
        TemplateTest::SetUp();
        shot = std::make_unique<testing_support::Picture>();
    }
    std::unique_ptr<testing_support::Picture> shot;
};

TEST_F(OlderPanelLooks, TheStaffPanelShowsItsHiresAndItsUpgrades) {
    if (!shot->Ok()) GTEST_SKIP() << shot->Error();
    Sky();
    auto& menu = Make<Kelvane::AssistanceMenu>(looks::kAssistanceMenuPath);
    // The new panel gets a frame for its start-up work before the test writes its own costs and
    // states over it.
    Frames(1);
    // The loop below runs over the panel's blocks, so this table needs at least one state for each
    // of them.
    const DoctorBlockState states[] = {DoctorBlockState::Bought, DoctorBlockState::CanBuy,
                                       DoctorBlockState::CantBuy, DoctorBlockState::CantBuy};
    for (size_t i = 0; i < menu._doctorBlocks.size(); ++i) {
        // The costs climb in steps of 35: 35, 70, 105 and so on.
        menu._doctorBlocks[i]->UpdateCost(35 * static_cast<int>(i + 1));
        menu._doctorBlocks[i]->UpdateState(states[i]);
    }
    Draw("BEDSIDE_TEMPLATE_STAFF_PANEL_PICTURE");
    // The hire on offer shows its green buy button; the next ones only a lock.
    const auto at = [&](const engine::widgets::Widget& w) {
        // Samples the single pixel at the widget's position, turned from screen coordinates into
        // the root's units first.
        return Pixel(*shot, root->FromScreen(w.ScreenPosition()));
    };
    // Block 1 was given CanBuy above; y is the pixel's green channel.
    EXPECT_GT(at(*menu._doctorBlocks[1]->_buyButtonSprite).y, 0.6f);

    // The labels are filled after the tab is opened, so nothing written on opening can replace the
    // sample texts.
    menu.ActivateTab(1);
    menu._currentUpgradeSpeedLevelText->SetText("Lv. 1");
    menu._nextUpgradeSpeedLevelText->SetText("Lv. 2");
    menu._upgradeSpeedCostText->SetText("70");
    menu._takeMoneyUpgradeCostText->SetText("100");
    menu._takeMoneyUpgradeAdText->SetText("+$35");
    // Both marks for a finished upgrade are put out, since the labels show upgrades that are still
    // for sale.
    menu._upgradeSpeedMaxIcon->SetActive(false);
    menu._takeMoneySpeedMaxIcon->SetActive(false);
    Draw("BEDSIDE_TEMPLATE_STAFF_UPGRADES_PICTURE");
}

TEST_F(OlderPanelLooks, TheIdleAndMoneyCasePanelsShowTheirOffers) {
    if (!shot->Ok()) GTEST_SKIP() << shot->Error();
    Sky();
    // The two panels stand 420 units above and below the centre, so one picture holds both.
    auto& idle = Make<Kelvane::IdlePointsMenu>(looks::kIdlePointsMenuPath, {0, 420});
    idle._currentUpgradeSpeedLevelText->SetText("Level 2");
    idle._upgradeSpeedCostText->SetText("120");
    idle._upgradeSpeedAdText->SetText("+$50");
    auto& money = Make<Kelvane::VIPCaseMenu>(looks::kVIPCaseMenuPath, {0, -420});
    money._rewardAdText->SetText("Earn 250");
    Draw("BEDSIDE_TEMPLATE_IDLE_CASE_PICTURE");
    EXPECT_FLOAT_EQ(money._adButton->GetWidget()->FinalAlpha(), 1);
}

TEST_F(OlderPanelLooks, TheHintsAndTheHudWidgetsStandWhereAPlayerLooks) {
    if (!shot->Ok()) GTEST_SKIP() << shot->Error();
    Sky();
    // The view is made without its controller, so the hand and its line are switched on directly.
    auto& view = Make<Kelvane::MinigamesView>(Kelvane::MinigamesConroller::kViewPath);
    view.tutorialTapToPlay->SetActive(true);
    view.tapToPlayText->SetText("Tap to play");
    auto& booster = Make<Kelvane::InGameBonusController>(looks::kBoosterButtonPath, {320, 300});
    booster.Show(true);
    auto& reward = Make<Kelvane::InGameRewardVideoButton>(looks::kRewardButtonPath, {-220, 300});
    reward.SetRewardMoney(250);
    Draw("BEDSIDE_TEMPLATE_HINTS_HUD_PICTURE");
    EXPECT_TRUE(booster.adSprite->GetObject().ActiveSelf()) << "no ticket: the advert badge";

    // The hints are put away so that they do not show in the break picture; the two HUD widgets
    // stay where they are.
    view.GetObject().SetActive(false);
    auto& brk = Make<Kelvane::TakeBreakAd>(looks::kTakeBreakAdPath);
    // Made opaque by hand, as no break is started here that could bring it in.
    brk.SetAlpha(1);
    Draw("BEDSIDE_TEMPLATE_BREAK_PICTURE");
}

TEST_F(OlderPanelLooks, TheShopsShowTheirUpgradesAndTheirSkins) {
    if (!shot->Ok()) GTEST_SKIP() << shot->Error();
    Sky();
    auto& upgrades = Make<Kelvane::UpgradesShopMenu>(looks::kUpgradesShopMenuPath);
    // Each name serves as both header and sprite, and there must be at least one for every shop
    // block.
    const char* icons[] = {"Magnet", "Cash", "Speed", "Pickup"};
    for (size_t i = 0; i < upgrades._shopBlocks.size(); ++i) {
        Kelvane::ShopBlockController& block = *upgrades._shopBlocks[i];
        block.SetHeader(icons[i]);
        block.SetSprite(icons[i]);
        block.SetCurrentUpgradeLevel("Lv. 1");
        block.SetNextUpgradeLevel("Lv. 2");
        // INT_MAX in place of a price marks a block at its top level, which hides the arrow to a
        // next one. The first three cost 50, 100 and 150.
        block.UpdateCost(i == 3 ? INT_MAX : 50 * static_cast<int>(i + 1));
    }
    Draw("BEDSIDE_TEMPLATE_UPGRADE_SHOP_PICTURE");
    EXPECT_FALSE(upgrades._shopBlocks[3]->_arrow->ActiveSelf()) << "the top level has no next level";
    // Switched off so that the upgrade shop does not show in the skin shop's picture.
    upgrades.GetObject().SetActive(false);

    auto& skins = Make<Kelvane::SkinShopMenu>(looks::kSkinShopMenuPath);
    Frames(1);
    const char* coats[] = {"skin_classic", "skin_surgeon", "skin_night",
                           "skin_candy",   "skin_royal",   "skin_sunny"};
    for (size_t i = 0; i < skins.items.size(); ++i) {
        // The names repeat when there are more items than coats: item 6 would take the first coat
        // again.
        skins.items[i]->SetSprite(coats[i % std::size(coats)]);
        // One picture mixes the states: item 1 is selected, items from index 3 on get the Lock
        // call, and items 0 and 2 get neither.
        if (i >= 3) skins.items[i]->Lock(false);
        if (i == 1) skins.items[i]->Select();
    }
    Draw("BEDSIDE_TEMPLATE_SKIN_SHOP_PICTURE");
    // Selection is carried by the tile behind the item, apart from the coat's own sprite.
    EXPECT_EQ(skins.items[1]->_background->SpriteName(), "tile_selected");
}

}  // namespace
