// The older hospital panels of the template HUD, over the running game's level 0: they sell through the
// same staff managers, stations, wallet, tickets and adverts as the live screens, with their own places.

#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/device/local_adverts.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/widgets/button.h"
#include "engine/widgets/ui_root.h"
#include "framework/core/systems.h"
#include "framework/core/zel_engine.h"
#include "hospital/patients/drop_item_controller.h"
#include "hospital/staff/assistants_manager.h"
#include "progression/idle/idle_moneyitem_controller.h"
#include "progression/shops_fixture.h"
#include "progression/staff/doctor_block_controller.h"
#include "template/core/menu.h"
#include "template/core/object_factory.h"
#include "template/core/panel_links.h"
#include "template/looks/kit.h"
#include "template/looks/views.h"
#include "template/panels/assistance_menu.h"
#include "template/panels/idle_points_menu.h"
#include "template/panels/vip_case_menu.h"
#include "template/widgets/ui_button_trigger.h"
#include "ui/overlays/money_case_overlay.h"

namespace {

using Kelvane::AssistanceMenu;
using Kelvane::IdlePointsMenu;
using Kelvane::VIPCaseMenu;

/// The template's toast as the panels see it: it keeps what it was asked to say.
class Toast : public Zelmora::Core::ISystem, public Kelvane::IController, public Kelvane::IPopupNotify {
public:
    void AddedToEngine() override {}
    void RemovedFromEngine() override {}
    Toast& SetDescription(const std::string& aValue) override {
        text = aValue;
        return *this;
    }
    // Files the text set last, so the list tells both what was said and how many times.
    void Show() override { shown.push_back(text); }
    void Hide() override {}
    std::string text;
    std::vector<std::string> shown;
};

// Plays the game, then gives the panels a UI root of their own. The tests press a panel's buttons
// and read the outcome from the wallet, the tickets, the staff and the log.
class OlderPanels : public testing_support::ShopsGame {
protected:
    void SetUp() override {
        ShopsGame::SetUp();
        // The game has to be running before its world, its active scene and its rooms are used, so
        // the templates and the root come after this.
        Play();
        Kelvane::looks::RegisterTemplates(World().GetResources());
        engine::Object* root = World().Scenes().Active()->CreateRoot("TemplateUi");
        root->AddComponent<engine::widgets::UiRoot>();
        ui = root;
    }
    /// A panel made from its template and hidden, as the in-game view does when it wakes.
    template <class P>
    P& Panel(const char* path) {
        P* panel = Kelvane::ObjectFactory::Create<P>(path, ui.Get());
        Seconds(.1);
        // The panel gets a moment to wake before it is hidden and another for its alpha to run
        // down, so a test starts from a fully hidden panel.
        panel->HidePanel();
        Seconds(.1);
        return *panel;
    }
    AssistantsManager& Staff(const std::string& room) { return *Room(room).CoreAssistantManager(); }
    // Calls the button's handler directly instead of sending a touch, so a click also reaches a
    // panel that is closing and would take no touches.
    static void Click(const engine::Ref<Kelvane::UIButtonTrigger>& button) { button->OnClick(); }

    engine::Ref<engine::Object> ui;
};

TEST_F(OlderPanels, TheMoneyCasePaysTheLiveCasesSumByTicketAndByAdvert) {
    VIPCaseMenu& menu = Panel<VIPCaseMenu>(Kelvane::looks::kVIPCaseMenuPath);
    // Read once before any payment, so every later balance is compared with the same amount.
    const int sum = MoneyCaseOverlay::Reward();
    ASSERT_GT(sum, 0);
    // Switched off by hand, so that finding it on again after the sale proves the panel did it.
    DropItemController::SetCanTakeDropItems(false);
    menu.ShowPanel();
    EXPECT_EQ(menu._rewardAdText->Text(), "Earn " + std::to_string(sum));

    // With an empty wallet the new balance is the payment itself, and the one ticket covers one
    // reward without an advert.
    Money(0);
    Tickets(1);
    Click(menu._adButton);
    EXPECT_EQ(PlayerMoney::Money(), sum);
    EXPECT_EQ(GameParametersHub::BonusTickets(), 0);
    EXPECT_FALSE(menu.IsShown());
    EXPECT_TRUE(DropItemController::CanTakeDropItems());
    // The panel is already closing and the ticket is spent, so this click must neither pay again
    // nor start an advert.
    Click(menu._adButton);
    EXPECT_EQ(PlayerMoney::Money(), sum) << "a closing panel pays once";

    menu.ShowPanel();
    Click(menu._adButton);
    // The second click comes while the first one's advert is still to be watched, so it must not
    // count as another request.
    Click(menu._adButton);
    WatchAdvert();
    // The ticket paid the first sum and the advert the second, hence twice the sum.
    EXPECT_EQ(PlayerMoney::Money(), 2 * sum) << "one advert, one payment";
    EXPECT_FALSE(menu.IsShown());
    Seconds(.1);
    // The panel paid out twice, but only the first time with a ticket.
    EXPECT_EQ(TicketShows("reward_ingame_moneyCase"), 1);
    EXPECT_EQ(CountLogged(
                  {R"("name":"WatchedRewardVideo")", R"("service":"events")", R"("rvMoneyCase":"Success")"}),
              1);
}

TEST_F(OlderPanels, WithoutATicketOrAReadyAdvertTheMoneyCaseOnlySaysSoInTheTemplatesToast) {
    // The test brings its own menu, so that the panel's message lands in a toast it can read.
    auto menu = Zelmora::Core::ZelEngine::Add(std::make_shared<Kelvane::Menu>());
    auto toast = menu->Create<Toast>();
    VIPCaseMenu& panel = Panel<VIPCaseMenu>(Kelvane::looks::kVIPCaseMenuPath);
    Tickets(0);
    // An advert that has already loaded is not touched by this, so the panel is opened and used
    // once to spend it before the check that matters.
    engine::device::Device::House()->FailLoads(engine::device::AdFormat::Rewarded, 100);
    panel.ShowPanel();
    Click(panel._adButton);
    WatchAdvert();  // the last advert that loaded; none loads after it
    // Taken after that advert has paid, so the last click can be seen to add nothing.
    const int money = PlayerMoney::Money();
    panel.ShowPanel();
    Seconds(.2);
    Click(panel._adButton);
    EXPECT_EQ(toast->shown, std::vector<std::string>{"Advertising is not ready yet."});
    EXPECT_EQ(PlayerMoney::Money(), money);
    // A refused offer leaves the panel open, unlike a paid one, which closes it.
    EXPECT_TRUE(panel.IsShown());
    // The engine outlives this test, so the menu added above is taken out again. The checks before
    // it are EXPECTs, which do not leave the test early, so this line runs even when one fails.
    Zelmora::Core::ZelEngine::Remove(menu);
}

TEST_F(OlderPanels, AHiddenPanelTakesNoTouchesAndShowsAgainWhenOpened) {
    VIPCaseMenu& menu = Panel<VIPCaseMenu>(Kelvane::looks::kVIPCaseMenuPath);
    EXPECT_FLOAT_EQ(menu.Alpha(), 0);
    EXPECT_TRUE(menu.GetObject().ActiveSelf()) << "only its alpha changes";
    // The object stays active while hidden, so it is this flag that keeps the invisible button
    // from catching touches.
    EXPECT_FALSE(menu._adButton->GetWidget()->raycastTarget);
    menu.ShowPanel();
    Seconds(.2);
    EXPECT_FLOAT_EQ(menu.Alpha(), 1);
    EXPECT_TRUE(menu._adButton->GetWidget()->raycastTarget);
}

TEST_F(OlderPanels, TheStaffPanelPricesEveryBlockAndHiresInOrder) {
    AssistanceMenu& menu = Panel<AssistanceMenu>(Kelvane::looks::kAssistanceMenuPath);
    // Two hires go straight through the staff manager before the panel opens, so the panel has to
    // work out the states itself: two bought, the next for sale, the one after locked.
    Staff("Trauma").UnlockAssistant();
    Staff("Trauma").UnlockAssistant();
    menu.ShowPanel("Trauma");
    using S = DoctorBlockState;
    // Reads the blocks afresh at each call, so the same check works before and after the purchase.
    const auto states = [&] {
        std::vector<S> all;
        for (const auto& block : menu._doctorBlocks) all.push_back(block->State());
        return all;
    };
    EXPECT_EQ(states(), (std::vector<S>{S::Bought, S::Bought, S::CanBuy, S::CantBuy}));
    for (const auto& block : menu._doctorBlocks) EXPECT_GT(block->Cost(), 0) << "priced when the panel opens";
    DoctorBlockController& next = *menu._doctorBlocks[2];
    DoctorBlockController& later = *menu._doctorBlocks[3];
    EXPECT_EQ(next._buyButtonLabel->Text(), std::to_string(next.Cost()));
    // The button's alpha is kept on the widget of the sprite's parent, not on the sprite itself.
    EXPECT_FLOAT_EQ(
        next._buyButtonSprite->GetObject().Parent()->GetComponent<engine::widgets::Widget>()->Alpha(), 1);
    EXPECT_TRUE(later._lockedUI->ActiveSelf());
    EXPECT_FALSE(later._unlockedUI->ActiveSelf());

    // Exactly the price shown, so a balance of 0 afterwards proves that this amount was charged.
    Money(next.Cost());
    next.OnBuyButtonPressed();
    EXPECT_EQ(PlayerMoney::Money(), 0);
    // Two hired beforehand and one bought here make 3, and the sale moves the offer on to the
    // fourth block.
    EXPECT_EQ(Staff("Trauma").GetLastBoughtAssistant(), 3);
    EXPECT_EQ(states(), (std::vector<S>{S::Bought, S::Bought, S::Bought, S::CanBuy}));
}

TEST_F(OlderPanels, AFreeHireShowsFreeAndOffersNoAdvert) {
    AssistanceMenu& menu = Panel<AssistanceMenu>(Kelvane::looks::kAssistanceMenuPath);
    menu.ShowPanel("Trauma");
    DoctorBlockController& block = *menu._doctorBlocks[0];
    const auto advert = [&] { return block._adButtonSprite->GetComponent<engine::widgets::Button>(); };
    const auto advertAlpha = [&] {
        return block._adButtonSprite->GetObject().Parent()->GetComponent<engine::widgets::Widget>()->Alpha();
    };
    ASSERT_EQ(block.State(), DoctorBlockState::CanBuy);
    EXPECT_FLOAT_EQ(advertAlpha(), 1);
    // A cost of 0 turns the price into a word and takes the advert away, since there is nothing
    // left to save by watching one.
    block.UpdateCost(0);
    EXPECT_EQ(block._buyButtonLabel->Text(), "Free");
    EXPECT_FLOAT_EQ(advertAlpha(), 0);
    // Alpha alone would leave a button that can still be pressed, so it is disabled as well.
    EXPECT_FALSE(advert()->IsEnabled());
    // A price above zero brings the advert back, so a block can change both ways.
    block.UpdateCost(35);
    EXPECT_TRUE(advert()->IsEnabled());
}

TEST_F(OlderPanels, TheStaffSpeedStopsAtItsTopAndTheCashOfferNeverUnlocksCollection) {
    AssistanceMenu& menu = Panel<AssistanceMenu>(Kelvane::looks::kAssistanceMenuPath);
    menu.ShowPanel("Trauma");
    menu.ActivateTab(1);
    AssistantsManager& staff = Staff("Trauma");
    Money(100000);
    // One click buys one level, so this many clicks reach the top from any starting level; the
    // assertion below makes sure of it.
    for (int i = 0; i < staff.MaxSpeedLevel(); ++i) Click(menu._moneyUpgradeSpeedLevelButton);
    ASSERT_FALSE(staff.CanUpgradeSpeed());
    EXPECT_EQ(menu._nextUpgradeSpeedLevelText->Text(), "");
    EXPECT_EQ(menu._upgradeSpeedCostText->Text(), "MAX");
    EXPECT_TRUE(menu._upgradeSpeedMaxIcon->ActiveSelf());
    const int money = PlayerMoney::Money();
    // The argument picks the payment: false for money, true for a ticket or an advert. At the top
    // level neither may be taken.
    menu.OnUpgradeSpeedBought(false);
    EXPECT_EQ(PlayerMoney::Money(), money);
    Tickets(1);
    menu.OnUpgradeSpeedBought(true);
    EXPECT_EQ(GameParametersHub::BonusTickets(), 1) << "no level left to give";

    Money(0);
    // The ticket that was left untouched above pays for this click.
    Click(menu._adUpgradeTakeMoneyButton);
    EXPECT_EQ(PlayerMoney::Money(), staff.CanTakeMoneyUpgradeReward());
    // The offer pays out cash and leaves collection locked, so it stays open with the same sum on
    // its label.
    EXPECT_FALSE(staff.AssistantsCanTakeMoney());
    EXPECT_EQ(menu._takeMoneyUpgradeAdText->Text(), "+$" + std::to_string(staff.CanTakeMoneyUpgradeReward()));
    Seconds(.1);
    EXPECT_EQ(TicketShows("reward_ingame_staffUpgrade"), 1);

    Money(staff.CanTakeMoneyUpgradeCost());
    // Only the money button unlocks collection; it then gives way to the mark for a finished
    // upgrade.
    Click(menu._moneyTakeMoneyButton);
    EXPECT_TRUE(staff.AssistantsCanTakeMoney());
    EXPECT_FALSE(menu._moneyTakeMoneyButton->GetObject().ActiveSelf());
    EXPECT_TRUE(menu._takeMoneySpeedMaxIcon->ActiveSelf());
}

TEST_F(OlderPanels, TheIdlePanelBuysLevelsForCashAndItsOfferPaysTheStationsReward) {
    IdleMoneyitemController* station =
        Room("Trauma").GetObject().GetComponentInChildren<IdleMoneyitemController>(true);
    ASSERT_NE(station, nullptr);
    IdlePointsMenu& menu = Panel<IdlePointsMenu>(Kelvane::looks::kIdlePointsMenuPath);
    // The panel works on the station it is opened with, so its labels, price and reward are
    // compared with that one.
    menu.ShowPanel(station);
    // Levels count from 0 in the station and from 1 on the label: level 0 reads "Level 1".
    EXPECT_EQ(menu._currentUpgradeSpeedLevelText->Text(),
              "Level " + std::to_string(station->CurrentUpgradeLevel() + 1));
    const int level = station->CurrentUpgradeLevel();
    Money(0);
    Tickets(1);
    Click(menu._adUpgradeSpeedLevelButton);
    EXPECT_EQ(PlayerMoney::Money(), station->MoneyUpgradeReward());
    // The advert offer gives cash only; the level goes up just by the purchase below.
    EXPECT_EQ(station->CurrentUpgradeLevel(), level);
    Seconds(.1);
    EXPECT_EQ(TicketShows("reward_ingame_idleUpgrade"), 1);

    // Again the exact price, so an empty wallet afterwards shows the right amount was taken.
    Money(station->CurrentUpgradeCost());
    Click(menu._moneyUpgradeSpeedLevelButton);
    EXPECT_EQ(station->CurrentUpgradeLevel(), level + 1);
    EXPECT_EQ(PlayerMoney::Money(), 0);
}

}  // namespace
