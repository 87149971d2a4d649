// What each reward window pays for a plain claim, a bonus ticket, a rewarded advert watched to the end, and
// one skipped; and what it does when no advert is ready.

#include <gtest/gtest.h>

#include "content/scenes/money_case_loot.h"
#include "engine/canvas/text.h"
#include "engine/device/device.h"
#include "engine/device/local_adverts.h"
#include "engine/prefs/prefs_store.h"
#include "hospital/config/costs_config.h"
#include "hospital/config/game_configs.h"
#include "hospital/config/game_level_config.h"
#include "hospital/patients/drop_item_controller.h"
#include "hospital/patients/drop_items_generator.h"
#include "progression/calendar/player_static_data.h"
#include "progression/money_case/vip_case_controller.h"
#include "services/ads/ad_rewarded.h"
#include "services/ads/ad_wrapper.h"
#include "shell/level/level_link_hub.h"
#include "support/progression_fixture.h"
#include "ui/overlays/daily_reward_overlay.h"
#include "ui/overlays/live_overlays.h"
#include "ui/overlays/money_case_overlay.h"
#include "ui/overlays/offline_income_overlay.h"

namespace {

using engine::device::AdFormat;
using engine::device::Device;

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;
/// One of the services an event reaches.
constexpr const char* kEvents = R"("service":"events")";

// A typical case restarts the game so that a reward window opens by itself, presses its advert
// button, and lets the advert run or cuts it short. Wallet, tickets and stored days are then
// compared with values read before the press. An advert closed after 5.2 seconds has earned its
// reward; one closed after 1 second has not.
class RewardClaims : public testing_support::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        StartAt(Utc(2027, 5, 3, 9));
        Seconds(3);
    }
    /// Comes back a day and an hour later, having taken `taken` daily rewards, with `tickets` bonus tickets.
    void ComeBack(int taken, int tickets) {
        // Both values are stored before the restart, so the new game finds them as it starts.
        Prefs().SetInt(PlayerStaticData::kGainedDailyRewards, taken);
        Prefs().SetInt("BonusTickets", tickets);
        RestartAfter(kDay + kHour);
        // Set again in the running game, so that the test begins with exactly this count whatever
        // the start did with the stored one.
        GameParametersHub::SetBonusTickets(tickets);
        // Leaves time for the windows that open after a start; tests look for theirs right after
        // this.
        Seconds(2.5);
    }
    DailyRewardOverlay& Daily() { return Gui().Get<DailyRewardOverlay>(); }
    OfflineIncomeOverlay& Offline() { return Gui().Get<OfflineIncomeOverlay>(); }
    const GameLevelConfig& Tuning() { return *GameConfigs::i()->GetGameConfig(); }
    int Gained() { return Prefs().GetInt(PlayerStaticData::kGainedDailyRewards, 0); }
    void CloseAdvert(double afterSeconds) {
        // The time counts from the moment the advert shows, so it decides between a reward and a
        // skip. The short wait after closing lets the outcome reach the window before the test
        // reads it.
        Seconds(afterSeconds);
        Device::Adverts().CloseShowing();
        Seconds(0.2);
    }
    bool ToastUp() { return Gui().Get<NotifyOverlay>().GetObject().ActiveSelf(); }
    /// Shows the loaded rewarded advert elsewhere, and no other loads.
    void UseUpTheAdvert() {
        // Loads have to fail before the ready advert is shown, or a replacement could load once it
        // closes. Callbacks are cleared so that this showing pays into no window.
        Device::House()->FailLoads(AdFormat::Rewarded, 1000);
        Kelvane::AdWrapper::Rewarded()->ClearCallbacks().Show("reward_ingame_test");
        CloseAdvert(0.5);
        Seconds(1);
        // A failed ASSERT leaves this helper only, and the calling test runs on, though it is
        // marked as failed.
        ASSERT_FALSE(Kelvane::AdWrapper::Rewarded()->IsReady());
    }
};

TEST_F(RewardClaims, AWatchedAdvertMultipliesTheTicketsAndEachCountsAsItLands) {
    ComeBack(1, 0);  // day 2: one ticket
    ASSERT_TRUE(Shown<DailyRewardOverlay>());
    // The table is indexed by day number: one reward taken before makes this day 2. Its single
    // ticket times the multiplier of 2 gives the two icons counted below.
    ASSERT_EQ(Tuning().dailyRewardsByDays[2].key, "ticket");
    ASSERT_EQ(Tuning().dailyRewardsBaseRvMultiplier, 2) << "the remote default";
    Press(Daily()._adClaimButton);
    EXPECT_FALSE(Daily()._claimButton->interactable) << "both buttons off while the advert plays";
    CloseAdvert(5.2);
    EXPECT_EQ(Gained(), 2) << "counted with the reward";
    EXPECT_EQ(Gui().Get<FlyingItemsOverlay>().FlyingCount(), 2);
    Seconds(1);
    EXPECT_EQ(GameParametersHub::BonusTickets(), 0) << "a ticket counts as its icon lands";
    Seconds(1);
    EXPECT_EQ(GameParametersHub::BonusTickets(), 2);
    EXPECT_FALSE(Shown<DailyRewardOverlay>());
    EXPECT_FALSE(GameParametersHub::IsWatchingAd());
    EXPECT_EQ(CountLogged({kEvents, "DailyRewardRV", R"("day")", "2"}), 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(RewardClaims, ASkippedAdvertClosesTheDailyWindowWithNothingButTheDayIsTaken) {
    ComeBack(0, 0);
    const int cash = PlayerMoney::Money();
    Press(Daily()._adClaimButton);
    CloseAdvert(1);
    Seconds(0.5);
    EXPECT_FALSE(Shown<DailyRewardOverlay>());
    EXPECT_EQ(Gained(), 1);
    // Longer than the two seconds the icons needed in the test above, so a late payment would show
    // up in the wallet.
    Seconds(3);
    EXPECT_EQ(PlayerMoney::Money(), cash);
}

TEST_F(RewardClaims, ATicketPaysTheMultipliedDayAtOnceAndIsSpent) {
    ComeBack(0, 1);
    const int cash = PlayerMoney::Money();
    Press(Daily()._adClaimButton);
    EXPECT_EQ(GameParametersHub::BonusTickets(), 0);
    Seconds(0.5);
    EXPECT_FALSE(Shown<DailyRewardOverlay>()) << "the window goes at once";
    LandIcons();
    // No reward was taken before, so this is day 1, paid at the advert multiplier of 2 although no
    // advert was shown.
    EXPECT_EQ(PlayerMoney::Money(), cash + 2 * Tuning().dailyRewardsByDays[1].value);
    EXPECT_EQ(CountLogged({kEvents, "TicketShow", "reward_ingame_rvDailyReward"}), 1);
}

TEST_F(RewardClaims, WithNoAdvertReadyTheDailyWindowSaysSoAndStaysUsable) {
    ComeBack(0, 0);
    UseUpTheAdvert();
    Press(Daily()._adClaimButton);
    Seconds(0.1);
    EXPECT_TRUE(ToastUp());
    EXPECT_TRUE(Shown<DailyRewardOverlay>());
    EXPECT_TRUE(Daily()._claimButton->interactable);
    EXPECT_TRUE(Daily()._adClaimButton->interactable);
    // Unlike a skipped advert, a missing one does not use up the day: the reward can still be
    // claimed.
    EXPECT_EQ(Gained(), 0);
}

TEST_F(RewardClaims, TheOfflineIncomePaysItsBaseOrItsMultipleOnceWhicheverWayItIsTaken) {
    struct Way {
        const char* name;
        int tickets;
        double advertSeconds;  // below 0: no advert
        int paid;              // times the base
    };
    // A ticket and a watched advert both pay three times the base, while a skipped advert still
    // pays the base once. The restarts are two hours apart, so the last pass runs at about 15:00
    // on the starting date, short of the day's gap that ComeBack() uses for the daily window.
    for (const Way& way :
         {Way{"ticket", 1, -1, 3}, Way{"advert watched", 0, 5.2, 3}, Way{"advert skipped", 0, 1, 1}}) {
        Prefs().SetInt("BonusTickets", way.tickets);
        RestartAfter(2 * kHour);
        GameParametersHub::SetBonusTickets(way.tickets);
        Seconds(2.5);
        ASSERT_TRUE(Shown<OfflineIncomeOverlay>()) << way.name;
        const int base = Offline().Reward();
        EXPECT_EQ(base, Tuning().offlineIncomePerRooms[1]);
        const int cash = PlayerMoney::Money();
        Press(Offline()._adButton);
        if (way.advertSeconds >= 0) CloseAdvert(way.advertSeconds);
        Seconds(0.5);
        // The base is already in the wallet half a second later, with no icons to wait for as in
        // the daily window.
        EXPECT_EQ(PlayerMoney::Money(), cash + way.paid * base) << way.name;
        EXPECT_FALSE(Shown<OfflineIncomeOverlay>()) << way.name;
        EXPECT_EQ(GameParametersHub::BonusTickets(), 0) << way.name;
        EXPECT_TRUE(PlayerStaticData::i()->IsAllStartWindowsClosed()) << way.name;
    }
    // The log spans the three passes, and just the first had a ticket to spend.
    EXPECT_EQ(CountLogged({kEvents, "TicketShow", "reward_ingame_offlineIncome"}), 1);
    EXPECT_TRUE(errors.empty());
}

class MoneyCase : public RewardClaims {
protected:
    MoneyCaseOverlay& Window() { return Gui().Get<MoneyCaseOverlay>(); }
    void Open() {
        engine::Object* loot = game->World().Instantiate(content::MoneyCaseLoot(), nullptr, "MoneyCase");
        // Calls the pickup handler directly, so the doctor need not walk to the case.
        loot->GetComponent<DropItemController>()->OnActivated();  // the doctor picks it up
        Seconds(0.5);
    }
    int Sum(int openedRooms) {
        // The costs table is indexed by the number of open rooms itself, so three rooms read
        // element 3.
        return GameConfigs::i()->GetCostsConfig()->vipPatientsAdReward[static_cast<size_t>(openedRooms)];
    }
};

TEST_F(MoneyCase, OffersTheSumForTheRoomsOpenAndPaysItForATicket) {
    // A stored 0 is enough for a room to count as open; these two bring the count to 3.
    Prefs().SetInt("Room_Infection", 0);
    Prefs().SetInt("Room_Surgery", 0);
    GameParametersHub::SetBonusTickets(1);
    Open();
    ASSERT_TRUE(Shown<MoneyCaseOverlay>());
    EXPECT_EQ(PlayerStaticData::GetOpenedRoomsCount(), 3);
    EXPECT_EQ(MoneyCaseOverlay::Reward(), Sum(3));
    EXPECT_NE(Window()._rewardAdText->GetText().find(std::to_string(Sum(3))), std::string::npos);
    // Pickups are blocked while the window is up, so another case cannot be taken behind it.
    EXPECT_FALSE(DropItemController::CanTakeDropItems());

    const int cash = PlayerMoney::Money();
    Press(Window()._adButton);
    EXPECT_EQ(PlayerMoney::Money(), cash + Sum(3)) << "straight into the wallet";
    EXPECT_EQ(GameParametersHub::BonusTickets(), 0);
    EXPECT_EQ(CountLogged({kEvents, "TicketShow", "reward_ingame_moneyCase"}), 1);
    Seconds(0.5);
    EXPECT_FALSE(Shown<MoneyCaseOverlay>());
    EXPECT_TRUE(DropItemController::CanTakeDropItems()) << "pickups go on once it has hidden";
}

TEST_F(MoneyCase, ACuredVipPatientThrowsOneCase) {
    engine::Object* patient = game->World().CreateObject("VipPatient");
    DropItemsGenerator& drop = content::AddMoneyCaseDrop(*patient);
    Seconds(0.1);
    ASSERT_NE(LevelLinkHub::i(), nullptr);
    const auto cases = [] {
        // Counts the objects in the level's tree that carry a case controller. The level may hold
        // some already, so the test compares the count before and after the drop.
        int n = 0;
        LevelLinkHub::i()->GetObject().ForEachInTree(
            [&n](engine::Object& o) { n += o.GetComponent<VIPCaseController>() != nullptr; });
        return n;
    };
    const int before = cases();
    drop.GenerateDrop();
    EXPECT_EQ(cases() - before, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MoneyCase, WithoutTicketOrAdvertItOnlySaysSo) {
    GameParametersHub::SetBonusTickets(0);
    // Done before the window opens, as it shows and closes an advert of its own.
    UseUpTheAdvert();
    Open();
    const int cash = PlayerMoney::Money();
    Press(Window()._adButton);
    Seconds(0.1);
    EXPECT_TRUE(ToastUp());
    EXPECT_TRUE(Shown<MoneyCaseOverlay>());
    EXPECT_EQ(PlayerMoney::Money(), cash);
    EXPECT_FALSE(GameParametersHub::IsWatchingAd());
}

TEST_F(MoneyCase, AnAdvertClosedEarlyPaysNothingAndLeavesTheWindowOpen) {
    GameParametersHub::SetBonusTickets(0);
    Seconds(1);
    Open();
    const int cash = PlayerMoney::Money();
    Press(Window()._adButton);
    EXPECT_TRUE(GameParametersHub::IsWatchingAd());
    CloseAdvert(1);
    EXPECT_FALSE(GameParametersHub::IsWatchingAd());
    EXPECT_EQ(PlayerMoney::Money(), cash);
    // A skip here differs from the daily and offline windows, which close: the offer stays up and
    // can be tried again.
    EXPECT_TRUE(Shown<MoneyCaseOverlay>());

    Seconds(1);  // the next advert loads
    Press(Window()._adButton);
    CloseAdvert(5.2);
    // Still measured from the cash before the first press, so the two presses together pay exactly
    // one reward.
    EXPECT_EQ(PlayerMoney::Money(), cash + MoneyCaseOverlay::Reward());
    Seconds(0.5);
    EXPECT_FALSE(Shown<MoneyCaseOverlay>());
}

}  // namespace
