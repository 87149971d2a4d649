// The level's automatic interstitials, its progress milestones, and the economy and attribution reports, in
// the whole game: what reaches events.jsonl, and what the preferences store keeps.

#include <gtest/gtest.h>

#include <string>

#include "engine/device/device.h"
#include "engine/device/local_adverts.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "hospital/zones/level_switcher.h"
#include "hospital/zones/room_zone_buy_trigger_controller.h"
#include "services/ads/ad_interstitial.h"
#include "services/ads/ad_wrapper.h"
#include "services/ads/inter_controller.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/attribution_analytics_manager.h"
#include "services/analytics/resource_events_manager.h"
#include "shell/level/level_link_hub.h"
#include "shell/level/level_manager.h"
#include "shell/parameters/game_parameters_hub.h"
#include "support/app_fixture.h"

namespace {

using engine::device::Device;
using Kelvane::AdWrapper;

// These two fragments are used together, so that showings of rewarded adverts are not counted as
// interstitials.
constexpr const char* kInterShow = R"("action":"show")";
constexpr const char* kInterType = R"("adType":"interstitial")";

// The whole game runs in each test, with a level loaded. The wrapper's own gap between
// interstitials is switched off in SetUp, so the scheduler's wait of 10 seconds alone decides when
// an advert comes, unless a test turns the gap on again.
class Reports : public testing_support::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Start();
        Seconds(1);  // the level is in, the advert loaded
        AdWrapper::SetIsUseDelayBetweenInterstitials(false);
        GameParametersHub::SetTimeBetweenInterstitials(10);
    }
    int InterstitialsShown() const { return CountLogged({kInterShow, kInterType}); }
    engine::World& World() { return engine::World::Current(); }
    // The scheduler is looked up at every call and not kept, because a level switch replaces it
    // along with its level.
    InterController& Scheduler() {
        InterController* scheduler = InterController::i();
        EXPECT_NE(scheduler, nullptr);
        return *scheduler;
    }
    AnalyticsManager& Analytics() { return *LevelLinkHub::i()->GetModule<AnalyticsManager>(); }
    /// Sends the doctor through a teleport back into level 0; the old level goes.
    void Teleport() {
        engine::Object& stage = LevelLinkHub::i()->GetObject();
        auto& teleport = stage.CreateChild("Teleport")->AddComponent<LevelSwitcher>();
        Seconds(0.1);
        engine::Collider* doctor = nullptr;
        // The doctor is found by the "Player" tag among the colliders of all root objects, and is
        // then handed straight to the teleport's trigger method, so nobody has to walk there.
        for (int r = 0; r < stage.GetScene()->RootCount(); ++r)
            for (auto* c : stage.GetScene()->Root(r)->GetComponentsInChildren<engine::Collider>())
                if (c->GetObject().CompareTag("Player")) doctor = c;
        ASSERT_NE(doctor, nullptr);
        teleport.OnTriggerEnter(*doctor);
    }
};

TEST_F(Reports, AnInterstitialComesOnceTheWaitHasPassedAndItsCloseStartsTheNextWait) {
    Seconds(30);
    EXPECT_EQ(InterstitialsShown(), 0) << "nothing while the tutorial has not allowed adverts";

    Scheduler().SetCanShowAd(true);
    // The 30 seconds spent before adverts were allowed must not count towards the wait. It ends 10
    // seconds after the permission, between this check at 9.9 seconds and the next at 10.2.
    Seconds(9.9);
    EXPECT_EQ(InterstitialsShown(), 0);
    Seconds(0.3);
    EXPECT_EQ(InterstitialsShown(), 1);
    EXPECT_TRUE(GameParametersHub::IsWatchingAd());

    // The 4 seconds the advert stays open are not part of the next wait. After the close, 9.8
    // seconds show nothing and 10.1 seconds show the second advert.
    Seconds(4);
    Device::Adverts().CloseShowing();
    Seconds(0.1);
    EXPECT_FALSE(GameParametersHub::IsWatchingAd());
    Seconds(9.7);
    EXPECT_EQ(InterstitialsShown(), 1) << "the wait runs from the close";
    Seconds(0.3);
    EXPECT_EQ(InterstitialsShown(), 2);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Reports, AnyAdvertRestartsTheWaitAndAnUnreadyInterstitialHoldsIt) {
    Scheduler().SetCanShowAd(true);
    Seconds(8);
    GameParametersHub::SetIsWatchingAd(false);  // a repeat of the value still restarts it
    // By now 16 seconds have passed since the permission, but only 8 since the restart, so no
    // advert is due.
    Seconds(8);
    EXPECT_EQ(InterstitialsShown(), 0);

    AdWrapper::SetIsUseDelayBetweenInterstitials(true);
    AdWrapper::SetDelayBetweenInterstitials(30);
    // This showing does not come from the scheduler, but it counts as the first interstitial and
    // its close starts the wrapper's gap of 30 seconds.
    AdWrapper::Interstitial()->ClearCallbacks().Show("elsewhere");
    Device::Adverts().CloseShowing();
    GameParametersHub::SetIsWatchingAd(false);
    // The scheduler's 10 seconds are long over, while the gap still has about 5 to run. The due
    // advert must be held and not dropped, so it appears soon after the gap ends, within the next
    // 6 seconds.
    Seconds(25);
    EXPECT_EQ(InterstitialsShown(), 1) << "the wrapper's real-time gap keeps it unready";
    Seconds(6);
    EXPECT_EQ(InterstitialsShown(), 2);
}

TEST_F(Reports, NoInterstitialStartsDuringALevelSwitchAndOneOpenBeforeItIsClosedWithItsLevelGone) {
    Scheduler().SetCanShowAd(true);
    Seconds(10.2);
    ASSERT_EQ(InterstitialsShown(), 1);
    // The reference does not keep the scheduler alive; it turns false once the object is
    // destroyed, which shows that the old level is really gone.
    const engine::Ref<InterController> old(Scheduler());
    Teleport();
    Seconds(2);
    EXPECT_FALSE(old) << "the level that showed it is gone";
    // The scheduler that opened this advert no longer exists, yet the close must still clear the
    // watching flag, or the game would go on as if an advert were open.
    Device::Adverts().CloseShowing();
    Seconds(0.1);
    EXPECT_FALSE(GameParametersHub::IsWatchingAd());

    // In the new level the switch is over; a switch that is running holds the due advert back.
    Scheduler().SetCanShowAd(true);
    Seconds(9.8);
    // Teleport itself takes 0.1 seconds, so with the 9.8 before it and the 0.3 after it the wait
    // passes its 10 seconds while the level is being switched.
    Teleport();
    Seconds(0.3);  // the advert falls due while the switch runs
    EXPECT_TRUE(LevelSwitcher::IsSwitching());
    EXPECT_EQ(InterstitialsShown(), 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Reports, MilestonesAreStoredAsOneAtOnceReportedOnceAndIgnoredInTheFirstSeconds) {
    engine::Object* holder = LevelLinkHub::i()->GetObject().CreateChild("Area");
    // The holder is inactive, so the area only supplies its name and index to the reports and does
    // not act in the level.
    holder->SetActive(false);
    auto& area = holder->AddComponent<RoomZoneBuyTriggerController>();
    area.roomName = "Infection";
    area.roomZoneIndex = 2;

    Analytics().OnTutorialStageComplete(4);
    Analytics().OnRoomZoneBought(area);
    EXPECT_FALSE(World().Prefs().HasKey("TutorialStage_4")) << "replays of the saves in the first 3 s";
    // With the second spent in SetUp this makes 3.5 seconds, past the time in which reports are
    // ignored. The calls above left no flag, so the same milestones can still be reported now.
    Seconds(2.5);
    for (int twice = 0; twice < 2; ++twice) {
        Analytics().OnTutorialStageComplete(4);
        Analytics().OnRoomZoneBought(area);
    }
    EXPECT_EQ(World().Prefs().GetInt("TutorialStage_4", 0), 1);
    // The key holds the sector's index and not its name: "Infection" is sector 1 and the area is
    // 2, which gives "unlockZone_1_2". The logged table uses the same two numbers.
    EXPECT_EQ(World().Prefs().GetInt("unlockZone_1_2", 0), 1);
    EXPECT_EQ(CountLogged({R"("event":"TutorialStage:_4")"}), 1);
    EXPECT_EQ(CountLogged({R"("name":"UnlockLine")", R"("table":{"line":"2","sector":"1"})"}), 1);
    Seconds(0.1);

    // Saved with the frame: a restart finds the flags and reports nothing again.
    game.reset();
    Start();
    // The new run also has to get past its first 3 seconds. Otherwise the silence below could come
    // from that rule and not from the stored flag.
    Seconds(3.5);
    Analytics().OnTutorialStageComplete(4);
    // The log covers both runs, so a count of 1 means that the second run added nothing.
    EXPECT_EQ(CountLogged({R"("event":"TutorialStage:_4")"}), 1);
}

TEST_F(Reports, TheWholeGameIsNotReportedBoughtWhileTheLevelsStaffIsUnhired) {
    Seconds(2.5);
    // Every room, area and bunk of the level counts as bought; its staff desk has hired nobody.
    World().Prefs().SetInt("unlockAllZonesFull0", 1);
    // With the zones marked as finished, the staff is the one condition still open, so a hiring
    // event must not be enough to report the whole game.
    Analytics().OnAssistantBought();
    EXPECT_FALSE(World().Prefs().HasKey("unlockAllGame0"));
    EXPECT_EQ(CountLogged({R"("event":"UnlockAllGame:")"}), 0);
}

TEST_F(Reports, EconomyEventsAreBatchedOrSentAtOnceInTheGameAnalyticsForm) {
    Seconds(30);  // past the first batch
    // Ten rewards of 50 are collected and leave later as a single event of 500. The three
    // spendings after them are logged at once, before any more time passes.
    for (int cure = 0; cure < 10; ++cure) ResourceEventsManager::RewardOnHeal(50);
    ResourceEventsManager::OnUnlockBunk(120);
    ResourceEventsManager::SinkProgressionMoney(70, "upgradePlayer");
    ResourceEventsManager::OnUpgradePlayer(90);
    EXPECT_EQ(CountLogged({R"("itemId":"unlockBed")", R"("flow":"sink")", R"("amount":120)"}), 1);
    // Both upgrade spendings share the item and the type, so this counts the 70 and the 90
    // together; the next check picks out the 90 by its amount.
    EXPECT_EQ(CountLogged({R"("itemId":"upgradePlayer")", R"("itemType":"progression")"}), 2);
    EXPECT_EQ(CountLogged({R"("itemId":"upgradePlayer")", R"("flow":"sink")", R"("amount":90)"}), 1)
        << "the doctor's upgrade bought in the shop";
    EXPECT_EQ(CountLogged({R"("itemId":"heal")"}), 0);
    Seconds(31);
    EXPECT_EQ(CountLogged({R"("itemId":"heal")", R"("amount":500)", R"("flow":"source")",
                           R"("currency":"money")", R"("itemType":"reward")"}),
              1);
    // Another batch time passes with no reward in it. The count of source events must stay at 1
    // and not gain one with an amount of zero.
    Seconds(31);
    EXPECT_EQ(CountLogged({R"("name":"resource")", R"("flow":"source")"}), 1)
        << "an empty batch sends nothing";
}

TEST_F(Reports, AttributionHearsTheRunsFirstRoomAndSectorThreeOnceAndCountsAdverts) {
    // The first opened sector of the run marks an engaged user and sector 3 a good one, while each
    // of the three adds to the stored total.
    for (int sector : {1, 2, 3}) AnalyticsManager::onSectorOpened().Raise(sector);
    AdWrapper::Interstitial()->ClearCallbacks().Show("elsewhere");
    Device::Adverts().CloseShowing();
    Seconds(0.2);
    EXPECT_EQ(CountLogged({R"("service":"attribution")", R"("name":"Engaged_user")"}), 1);
    EXPECT_EQ(CountLogged({R"("service":"attribution")", R"("name":"Good_user")"}), 1);
    EXPECT_EQ(World().Prefs().GetInt("af_openedSectionsGlobal", 0), 3);
    EXPECT_EQ(World().Prefs().GetInt("af_watchedISGlobal", 0), 1);
    EXPECT_EQ(World().Prefs().GetInt("af_Good_user", 0), 1);

    // Restarting the game keeps the stored preferences but begins a new session. The total
    // therefore goes on from 3 to 4 while the session's count starts again and reaches 1.
    game.reset();
    Start();
    Seconds(1);
    AnalyticsManager::onSectorOpened().Raise(3);
    EXPECT_EQ(CountLogged({R"("name":"Engaged_user")"}), 2) << "once a run";
    EXPECT_EQ(CountLogged({R"("name":"Good_user")"}), 1) << "once an install";
    EXPECT_EQ(AttributionAnalyticsManager::OpenedSections().global, 4);
    EXPECT_EQ(AttributionAnalyticsManager::OpenedSections().session, 1);
}

}  // namespace
