// The staff screen of a room's desk, the idle income stations and the hall's shop stalls in level 0: what is
// offered, what each purchase costs and gives, where an advert's reward goes, and when the screens open.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "content/scenes/idle_station.h"
#include "engine/canvas/text.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/world.h"
#include "hospital/economy/economic_manager.h"
#include "hospital/player/player_movement.h"
#include "hospital/rooms/level_controller.h"
#include "hospital/staff/assistants_manager.h"
#include "hospital/staff/assistants_stand.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "progression/idle/idle_moneyitem_controller.h"
#include "progression/idle/idle_station_overlay.h"
#include "progression/shops/player_shop_overlay.h"
#include "progression/shops/player_upgrades_shop_trigger.h"
#include "progression/staff/assistant_menu_controller.h"
#include "progression/staff/assistant_menu_trigger.h"
#include "progression/staff/assistants_shop_overlay.h"
#include "progression/staff/doctor_block_controller.h"
#include "progression/widgets/universal_button.h"
#include "progression/widgets/universal_shop_block.h"
#include "shops_fixture.h"

namespace {

// These tests work the staff screen through its own buttons and then compare three places that
// must agree: the labels on the blocks, the wallet and tickets, and the staff manager of the room.
// A change that updates one and forgets another shows up here.
class StaffScreen : public testing_support::ShopsGame {
protected:
    // The room is named before the screen is shown, and .3 s of game time passes before a test
    // taps anything. Gui hands out one staff screen for all rooms, so a second Open points the
    // same object at another room.
    AssistantsShopOverlay& Open(const std::string& room) {
        AssistantsShopOverlay& screen = Gui().Get<AssistantsShopOverlay>();
        screen.SetRoomName(room);
        Gui().ShowUI<AssistantsShopOverlay>();
        Seconds(.3);
        return screen;
    }
    // Hires count from 0, and the tests use 0 to 3 for the four places in a room.
    UniversalShopBlock& Hire(int i) {
        return *Gui().Get<AssistantsShopOverlay>()._doctorBlocks[static_cast<size_t>(i)];
    }
    // Reads the label the player sees. A locked button with its locked face switched on shows the
    // locked text; a locked button without that face still shows the unlocked text. IsLocked is
    // asked first, so the locked face is not touched on an open button.
    std::string BuyLabel(UniversalShopBlock& block) {
        UniversalButton& buy = *block.buyButton;
        return (buy.IsLocked() && buy._lockedUI->ActiveSelf() ? buy._lockedText : buy._unlockedText)
            ->GetText();
    }
    // Asks the room's own manager instead of the screen, so a test can check a room the screen is
    // not showing.
    AssistantsManager& Staff(const std::string& room) { return *Room(room).CoreAssistantManager(); }
};

TEST_F(StaffScreen, HiresGoInOrderAndTheNextInLineShowsItsPrice) {
    Play();
    AssistantsShopOverlay& screen = Open("Trauma");
    // The value is the zero-based number of the next hire in line, so 0 means that nobody has been
    // hired yet.
    EXPECT_EQ(screen.AvailableToBuy(), 0);
    EXPECT_EQ(WarningsNaming("availableToBuy"), 0) << "the line is information";
    EXPECT_FALSE(Hire(0).IsLocked());
    EXPECT_EQ(BuyLabel(Hire(0)), "35");
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(Hire(i).IsLocked()) << i;

    // 50 pays the first hire at 35 and leaves 15, which is short of the 70 for the second. That
    // gives a hire which is next in line, shows its price and still cannot be bought.
    Money(50);
    Tap(Hire(0).buyButton->GetObject());
    EXPECT_EQ(PlayerMoney::Money(), 15);
    EXPECT_EQ(screen.AvailableToBuy(), 1);
    EXPECT_EQ(BuyLabel(Hire(0)), "Hired");
    EXPECT_FALSE(Hire(0).buyAddButton->GetObject().ActiveSelf());
    EXPECT_EQ(BuyLabel(Hire(1)), "70");
    EXPECT_TRUE(Hire(1).buyButton->IsLocked()) << "15 in the wallet";
    Tap(Hire(1).buyButton->GetObject());
    EXPECT_EQ(PlayerMoney::Money(), 15) << "refused, nothing charged";

    // A ticket stands in for both the cash and the advert: the hire happens on the tap, the wallet
    // is not touched, and the line moves from 1 to 2.
    Tickets(1);
    Tap(Hire(1).buyAddButton->GetObject());
    EXPECT_EQ(screen.AvailableToBuy(), 2);
    EXPECT_EQ(GameParametersHub::BonusTickets(), 0);
    Seconds(.1);
    // The placement name ends in the zero-based number of the hire, here 1 for the second one.
    EXPECT_EQ(TicketShows("reward_ingame_staffHire_1"), 1);
    // The saved number is a count, not an index: one hire for cash plus one for a ticket makes 2.
    EXPECT_EQ(World().Prefs().GetInt("Assistants_Count_Trauma"), 2) << "the staff manager saved it";
}

TEST_F(StaffScreen, AnAdvertHiresInTheRoomItWasStartedForAndAFullStaffCostsNoTicket) {
    Play();
    Open("Trauma");
    // Without a ticket the tap has to start an advert, which leaves a gap between the tap and its
    // reward. The test uses that gap to change the room.
    Tickets(0);
    Tap(Hire(0).buyAddButton->GetObject());
    // The screen moves on to another room while the advert plays.
    Gui().Get<AssistantsShopOverlay>().SetRoomName("Infection");
    WatchAdvert();
    // The reward belongs to the room that was on screen at the tap. Reading the room name again on
    // success would hire in Infection instead.
    EXPECT_EQ(Staff("Trauma").GetLastBoughtAssistant(), 1);
    EXPECT_EQ(Staff("Infection").GetLastBoughtAssistant(), 0);

    AssistantsShopOverlay& screen = Open("Trauma");
    // Far more than the three remaining hires cost, so a refusal in the loop could not be blamed
    // on the wallet. Hire 0 was already given by the advert, hence the start at 1.
    Money(100000);
    for (int i = 1; i < 4; ++i) Tap(Hire(i).buyButton->GetObject());
    EXPECT_EQ(screen.AvailableToBuy(), AssistantsShopOverlay::kNoneToHire);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(BuyLabel(Hire(i)), "Hired");
    Tickets(3);
    // The handler is called directly, past whatever the button allows. The three tickets must
    // survive, so the handler has to find out that nobody is left to hire before it spends one.
    screen.OnAssistantAdTapped(3);
    EXPECT_EQ(GameParametersHub::BonusTickets(), 3);
}

TEST_F(StaffScreen, SpeedStopsAtItsTopAndTheCashOfferPaysEveryTimeUntilCollectionIsBought) {
    Play();
    AssistantsShopOverlay& screen = Open("Trauma");
    // Speed and money collection are on the second tab, so it is opened before their blocks are
    // tapped.
    screen.ActivateTab(1);
    UniversalShopBlock& speed = *screen._speedUpgradeBlock;
    UniversalShopBlock& collect = *screen._takeMoneyUpgradeBlock;
    Money(10000);
    // Five taps meet three levels: 60 + 100 + 150 = 310 is charged and 9690 remains. The last two
    // taps land on a button at its maximum and must cost nothing.
    for (int i = 0; i < 5; ++i) Tap(speed.buyButton->GetObject());
    EXPECT_EQ(PlayerMoney::Money(), 10000 - 60 - 100 - 150);
    EXPECT_EQ(BuyLabel(speed), "MAX");
    EXPECT_TRUE(speed.buyButton->IsLocked());
    EXPECT_FALSE(speed.buyAddButton->GetObject().ActiveSelf());
    Tickets(1);
    // The advert button is hidden by now, so the handler is called directly. The ticket it leaves
    // untouched is the one the cash offer uses up below.
    screen.OnSpeedUpgradeAdTapped(0);
    EXPECT_EQ(GameParametersHub::BonusTickets(), 1) << "no level left to give";

    Money(0);
    EXPECT_EQ(collect.buyAddButton->_unlockedText->GetText(), "+$35");
    // The first tap spends the ticket left over from the speed check and pays 35 at once. The
    // second finds no ticket and waits for an advert, so the wallet stays at 35 until that has
    // been watched.
    Tap(collect.buyAddButton->GetObject());
    Tap(collect.buyAddButton->GetObject());
    EXPECT_EQ(PlayerMoney::Money(), 35) << "the ticket paid; the second tap started an advert";
    WatchAdvert();
    EXPECT_EQ(PlayerMoney::Money(), 70);
    Seconds(1);
    // A third payment shows that the offer is not used up: 70 + 35 = 105.
    Tap(collect.buyAddButton->GetObject());
    WatchAdvert();
    EXPECT_EQ(PlayerMoney::Money(), 105) << "and it pays every time";
    EXPECT_FALSE(Staff("Trauma").AssistantsCanTakeMoney()) << "the offer never unlocks collection";

    // The wallet is set afresh to 200, so the 95 left afterwards makes the price 105. That it
    // equals the sum the offer had paid in is chance.
    Money(200);
    Tap(collect.buyButton->GetObject());
    EXPECT_TRUE(Staff("Trauma").AssistantsCanTakeMoney());
    EXPECT_EQ(PlayerMoney::Money(), 95);
    EXPECT_FALSE(collect.buyAddButton->GetObject().ActiveSelf());
    EXPECT_EQ(BuyLabel(collect), "MAX");
    Seconds(.1);
    // One event of type collect is expected for the whole test, although three speed levels were
    // bought and the cash offer paid three times. Neither of those may be logged under this type.
    EXPECT_EQ(CountLogged({R"("name":"StaffUpgrade")", R"("service":"events")", R"("type":"collect")"}), 1);
}

TEST_F(StaffScreen, TheDeskOpensTheScreenOnceBoughtAndClosesItWhenTheDoctorStepsOff) {
    Play();
    // The search has to include inactive objects, because the trigger is switched off until the
    // desk has been bought.
    AssistantMenuTrigger& trigger =
        *Room("Trauma").GetObject().GetComponentInChildren<AssistantMenuTrigger>(true);
    EXPECT_FALSE(trigger.GetObject().ActiveSelf()) << "not before the desk is bought";
    BuyableTriggerZone& desk =
        *Room("Trauma").GetObject().GetComponentInChildren<AssistantsStand>(true)->buyableZone;
    Money(100);
    // The doctor is put on the desk's spot and pays by standing there. The wait goes in
    // half-second steps, for ten seconds at the most, and ends with the purchase. The ASSERT stops
    // the test if it never comes, since the rest needs a bought desk.
    Doctor().SetPosition(desk.GetObject().Position());
    for (int i = 0; i < 20 && !desk.IsBought(); ++i) Seconds(.5);
    ASSERT_TRUE(desk.IsBought());
    // The doctor does not move between the purchase and this check. The trigger must therefore
    // notice someone who was already standing there when it was switched on, not just someone who
    // walks in.
    Seconds(.5);
    EXPECT_TRUE(trigger.GetObject().ActiveSelf());
    AssistantsShopOverlay& screen = Gui().Get<AssistantsShopOverlay>();
    EXPECT_TRUE(screen.GetObject().ActiveSelf()) << "the doctor stands on the desk's spot";
    EXPECT_EQ(screen.ActiveRoom(), "Trauma");
    EXPECT_TRUE(Doctor().GetComponent<PlayerMovement>()->Enabled()) << "the staff screen never stops him";

    // Stepping away closes the screen by itself; the Hide that follows meets a screen that is
    // already closed and must not keep OpenUI from showing it again.
    Doctor().SetPosition(Room("Trauma").GetObject().Position() - glm::vec3(4, 0, 2));
    Seconds(.5);
    EXPECT_FALSE(screen.GetObject().ActiveSelf());
    screen.Hide();
    // The doctor is away from the desk here, so it is the call that opens the screen, not his
    // position.
    trigger.OpenUI();
    Seconds(.1);
    EXPECT_TRUE(screen.GetObject().ActiveSelf()) << "well after the load OpenUI opens it";
}

TEST_F(StaffScreen, TheDesksButtonOpensNothingInTheFirstTwoSecondsOfALevel) {
    // The tutorial is written as finished before Start, so that the level loads with it done. The
    // clock is then stepped by hand because the test needs the first moments after the load.
    testing_support::WriteTutorialFinished(profile);
    Start();
    Seconds(.5);
    // Checks the premise. If the load had used up the delay already, the refusal below would be
    // tested at the wrong time, so the test stops here.
    ASSERT_LT(World().GetTime().time, LevelController::SceneLoadTime() + AssistantMenuTrigger::kOpenDelay);
    AssistantMenuTrigger& trigger =
        *Room("Trauma").GetObject().GetComponentInChildren<AssistantMenuTrigger>(true);
    AssistantsShopOverlay& screen = Gui().Get<AssistantsShopOverlay>();
    trigger.OpenUI();
    Seconds(.1);
    EXPECT_FALSE(screen.GetObject().ActiveSelf());
    // Waiting the whole delay puts the clock past its end however much had already gone, and
    // OpenUI is then called afresh.
    Seconds(AssistantMenuTrigger::kOpenDelay);
    trigger.OpenUI();
    Seconds(.1);
    EXPECT_TRUE(screen.GetObject().ActiveSelf());
    EXPECT_EQ(screen.ActiveRoom(), "Trauma");
}

TEST_F(StaffScreen, TheOlderPanelSellsOnlyTheNextHireAndReportsItsOwnPlace) {
    Play();
    engine::Object& panel = *Doctor().Parent()->CreateChild("OlderStaffPanel");
    // The panel stays off while it is put together, so that its components come to life with their
    // ids given and the blocks listed.
    panel.SetActive(false);
    auto& menu = panel.AddComponent<AssistantMenuController>();
    std::vector<DoctorBlockController*> blocks;
    for (int i = 0; i < 4; ++i) {
        auto& block = panel.CreateChild(fmt::format("Block {}", i))->AddComponent<DoctorBlockController>();
        // The id is the zero-based number of the hire, so block 1 sells the second one.
        block._id = i;
        blocks.push_back(&block);
        menu._doctorBlocks.emplace_back(&block);
    }
    panel.SetActive(true);
    Seconds(.1);
    Money(50);
    menu.ShowPanel("Trauma");
    EXPECT_EQ(blocks[0]->State(), DoctorBlockState::CanBuy);
    EXPECT_EQ(blocks[0]->Cost(), 35);
    EXPECT_EQ(blocks[1]->State(), DoctorBlockState::CantBuy);

    blocks[0]->OnBuyButtonPressed();
    EXPECT_EQ(PlayerMoney::Money(), 15);
    EXPECT_EQ(Staff("Trauma").GetLastBoughtAssistant(), 1);
    EXPECT_EQ(blocks[0]->State(), DoctorBlockState::Bought);
    EXPECT_EQ(blocks[1]->State(), DoctorBlockState::CanBuy);
    // 15 is left and the second hire costs more, so the press must leave both the wallet and the
    // staff as they are.
    blocks[1]->OnBuyButtonPressed();
    EXPECT_EQ(PlayerMoney::Money(), 15) << "short: nothing charged";

    Tickets(2);
    // Block 3 is two places past the next hire. Its handler must check the state before it takes a
    // ticket, or the ticket would be lost with nobody hired.
    blocks[3]->OnWatchAdButtonPressed();
    EXPECT_EQ(GameParametersHub::BonusTickets(), 2) << "not for sale yet: no ticket";
    blocks[1]->OnWatchAdButtonPressed();
    EXPECT_EQ(GameParametersHub::BonusTickets(), 1);
    EXPECT_EQ(Staff("Trauma").GetLastBoughtAssistant(), 2);
    Seconds(.1);
    // The placement differs from the staff screen's reward_ingame_staffHire_1, so reports can tell
    // which of the two the hire came from.
    EXPECT_EQ(TicketShows("reward_ingame_rvStaffHire_1"), 1);
}

class IdleStations : public testing_support::ShopsGame {
protected:
    /// A station made now, so that it starts empty at this moment, in place of the room's own.
    IdleMoneyitemController& Station(const std::string& room) {
        // The room's own stations go first, inactive ones included, so that the new one is alone
        // in the room. A little time passes after the removal and again after the new station is
        // added.
        for (IdleMoneyitemController* own :
             Room(room).GetObject().GetComponentsInChildren<IdleMoneyitemController>(true))
            engine::Destroy(&own->GetObject());
        Seconds(.05);
        IdleMoneyitemController& station = content::AddIdleStation(Room(room));
        Seconds(.05);
        return station;
    }
    IdleStationOverlay& Window(IdleMoneyitemController& station) {
        // One window serves all stations, so the reference returned shows whichever station was
        // opened last, not necessarily the one it was first fetched for.
        station.OpenMenu();
        Seconds(.5);
        return Gui().Get<IdleStationOverlay>();
    }
    /// A level bought for cash on the station's window.
    void BuyALevel(IdleMoneyitemController& station) {
        // The wallet is overwritten, not topped up. 1000 covers any single level, as the dearest
        // in these tests is 110.
        Money(1000);
        Window(station);
        Tap(Gui().Get<IdleStationOverlay>()._buyButton->GetObject());
        Seconds(.1);
    }
};

TEST_F(IdleStations, AStationFillsAUnitAtATimeUpToItsCapacity) {
    Play();
    IdleMoneyitemController& station = Station("Trauma");  // 0.1 a second, 50 at most
    EXPECT_EQ(station.CurrCount(), 0);
    EXPECT_EQ(station._countText->GetText(), "<color=#ff6b6bff>0</color> / 50");
    // At 0.1 a second a unit takes 10 s. The station has already run for .05 s, so this stops at
    // about 9.95 s with no whole unit, and the next .3 s carries it past 10.
    Seconds(9.9);
    EXPECT_EQ(station.CurrCount(), 0);
    Seconds(.3);
    EXPECT_EQ(station.CurrCount(), 1);
    EXPECT_EQ(station._countText->GetText(), "<color=#ffffffff>1</color> / 50");
    // About 510 s in total would make 51 units, one over the capacity, so the count has to stop at
    // 50.
    Seconds(500);
    EXPECT_EQ(station.CurrCount(), 50);
    EXPECT_EQ(station.RestoreProgress(), 0) << "a full station keeps no partial progress";
    EXPECT_EQ(station._countText->GetText(), "<color=#ffffffff>50</color> / 50");
}

TEST_F(IdleStations, APayoutThrowsAtMostFivePilesAndCreditsTheRest) {
    Play();
    IdleMoneyitemController& station = Station("Trauma");
    struct Case {
        int stored, credited;
    };
    // With 12 stored, five units leave as piles and 12 - 5 = 7 are credited. With 3 stored, all of
    // them fit into piles and nothing is credited.
    for (const Case c : {Case{12, 7}, Case{3, 0}}) {
        SCOPED_TRACE(c.stored);
        Money(0);
        station.SetCurrCount(c.stored);
        station.TryTakeItemByPlayer();
        // No time passes after the call, so the wallet holds just the credited part and none of
        // the thrown piles.
        EXPECT_EQ(PlayerMoney::Money(), c.credited) << "straight into the wallet";
        EXPECT_EQ(station.CurrCount(), 0);
    }
    station.SetCurrCount(4);
    // Switching the movement off stands for a doctor who cannot act. The stock must stay,
    // otherwise it would be emptied with nobody able to pick the money up.
    Doctor().GetComponent<PlayerMovement>()->SetEnabled(false);
    station.TryTakeItemByPlayer();
    EXPECT_EQ(station.CurrCount(), 4) << "refused while the doctor cannot act";
}

TEST_F(IdleStations, TheWindowSellsLevelsUpToTheTopAndTheOfferPaysTheStationItWasStartedFor) {
    Play();
    IdleMoneyitemController& trauma = Station("Trauma");
    IdleMoneyitemController& infection = Station("Infection");
    IdleStationOverlay& window = Window(trauma);
    EXPECT_EQ(window._levelText->GetText(), "Level 1");
    EXPECT_EQ(window._buyButton->_unlockedText->GetText(), "30");
    EXPECT_EQ(window._buyAdButton->_unlockedText->GetText(), "+$35");

    Money(20);
    Tap(window._buyButton->GetObject());
    EXPECT_EQ(PlayerMoney::Money(), 20) << "short: nothing charged";
    Money(1000);
    // Six taps meet four levels: 30 + 55 + 85 + 110 = 280 is charged and 720 remains. The button
    // is replaced at the top, and the two spare taps cost nothing.
    for (int i = 0; i < 6; ++i) Tap(window._buyButton->GetObject());
    EXPECT_EQ(PlayerMoney::Money(), 1000 - 30 - 55 - 85 - 110);
    EXPECT_EQ(trauma.CurrentUpgradeLevel(), 4);
    // Capacity is 50 at level 0, 100 at level 1 and 250 here at level 4.
    EXPECT_EQ(trauma.MaxCount(), 250);
    EXPECT_TRUE(window._maxLevelFakeButton->ActiveSelf());
    EXPECT_FALSE(window._buyButton->GetObject().ActiveSelf());
    EXPECT_FALSE(window._buyAdButton->GetObject().ActiveSelf());
    Tickets(1);
    // Called directly because the offer's button is hidden. The argument true asks for the offer
    // instead of a purchase with cash.
    window.OnUpgradeLevelBought(true);
    EXPECT_EQ(GameParametersHub::BonusTickets(), 1) << "no offer at the top level";

    // An advert started for Infection's station pays Infection's sum, whichever window shows on success.
    Money(0);
    Tickets(0);
    window.Hide();
    Seconds(.5);
    IdleStationOverlay& second = Window(infection);
    Tap(second._buyAdButton->GetObject());
    // Points the window at Trauma while Infection's advert is still playing. The two sums differ,
    // 35 seen on Trauma's window against 55 for Infection, so the wallet shows which station the
    // reward came from.
    second.SetActiveIdlePoint(&trauma);
    WatchAdvert();
    EXPECT_EQ(PlayerMoney::Money(), 55);
    EXPECT_EQ(infection.CurrentUpgradeLevel(), 0) << "the offer pays cash and raises no level";
    Seconds(.1);
    // Four levels were bought, all of them Trauma's. The short tap, the two spare taps and the
    // offer must add no event.
    EXPECT_EQ(CountLogged({R"("name":"IdleUpgrade")", R"("service":"events")"}), 4);
}

TEST_F(IdleStations, OnlyTheLevelIsSavedAndAStoredLevelPastTheTableIsTheTop) {
    Play();
    IdleMoneyitemController& station = Station("Trauma");
    BuyALevel(station);
    EXPECT_EQ(World().Prefs().GetInt("IdleStation_Trauma"), 1);
    // The table ends at level 4, so 40 is well past it. It is stored before the restart and must
    // come back as the top level, not be used as an index.
    World().Prefs().SetInt("IdleStation_Infection", 40);
    Seconds(.1);
    Restart();
    // The station is made anew after the restart, so its level can come only from the saved value.
    IdleMoneyitemController& again = Station("Trauma");
    EXPECT_EQ(again.CurrentUpgradeLevel(), 1);
    EXPECT_EQ(again.CurrCount(), 0);
    EXPECT_EQ(again.MaxCount(), 100);
    EXPECT_EQ(Station("Infection").CurrentUpgradeLevel(), 4);
}

TEST_F(IdleStations, ANewCostMultiplierRepricesEveryLevelAndKeepsTheLevel) {
    Play();
    IdleMoneyitemController& station = Station("Trauma");
    BuyALevel(station);
    ASSERT_EQ(station.CurrentUpgradeLevel(), 1);
    // Kept as a number, since the station gives another cost as soon as the multiplier changes.
    const int price = station.CurrentUpgradeCost();
    EconomicManager::SetCostMultiplier(2);
    EXPECT_EQ(station.CurrentUpgradeLevel(), 1);
    EXPECT_GE(station.CurrentUpgradeCost(), 2 * price - 100) << "the base price through the new multiplier";
    EXPECT_LE(station.CurrentUpgradeCost(), 2 * price + 100);
    EconomicManager::SetCostMultiplier(1);
    // Going back to 1 must give exactly the first price. That holds if each price is worked out
    // from the base and not from the price before it.
    EXPECT_EQ(station.CurrentUpgradeCost(), price);
}

class HallShops : public testing_support::ShopsGame {};

TEST_F(HallShops, TheUpgradeStallOpensItsShopFromItsRingOncePerVisit) {
    Play();
    engine::Object& stage = *Doctor().Parent();
    engine::Object& ring = Named(Named(stage, "UpgradeShop"), "OpenZone");
    // The doctor is put straight onto the ring and stays there for the rest of the test.
    Doctor().SetPosition(ring.Position());
    Seconds(1.5);
    EXPECT_TRUE(Gui().Get<PlayerShopOverlay>().GetObject().ActiveSelf());
    EXPECT_FALSE(Doctor().GetComponent<PlayerMovement>()->IsActiveAndEnabled() &&
                 GameParametersHub::IsWatchingAd());
    // The shop is closed while he is still on the ring. A trigger that looked only at his position
    // would open it again within the next two seconds.
    Gui().Get<PlayerShopOverlay>().Hide();
    Seconds(2);
    EXPECT_FALSE(Gui().Get<PlayerShopOverlay>().GetObject().ActiveSelf()) << "not again under his feet";
}

}  // namespace
