// The advert controllers on the house adverts, in the whole game: readiness and the gap between
// interstitials, which callbacks a showing runs, and what reaches the analytics services.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/device.h"
#include "engine/device/local_adverts.h"
#include "services/ads/ad_interstitial.h"
#include "services/ads/ad_rewarded.h"
#include "services/ads/ad_wrapper.h"
#include "services/analytics/stats_wrapper.h"
#include "support/app_fixture.h"

namespace {

using engine::device::AdFormat;
using engine::device::Device;
using Kelvane::AdWrapper;

// Each test starts with the whole game running and its adverts loaded. The tests then steer time
// by hand: they show an advert, let it stay open for a chosen number of seconds, close it, and
// compare the recorded callbacks and the logged events.
class Adverts : public testing_support::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Start();
        Seconds(1);  // loaded, and the remote configuration has arrived
    }
    // The time before the close is how long the advert was watched, which decides a rewarded
    // showing: in these tests 2 seconds end in failure and 5.2 seconds earn the reward. The short
    // wait after the close lets its callbacks run before the test looks at them.
    void CloseShowing(double afterSeconds = 0.1) {
        Seconds(afterSeconds);
        Device::Adverts().CloseShowing();
        Seconds(0.1);
    }
    std::vector<std::string> calls;
    std::function<void()> Note(const char* what) {
        // The callback keeps only the pointer, so `what` has to outlive it; the tests pass string
        // literals.
        return [this, what] { calls.emplace_back(what); };
    }
};

TEST_F(Adverts, AnInterstitialWaitsOutTheRealTimeGapAfterTheLastClose) {
    AdWrapper::SetIsUseDelayBetweenInterstitials(true);
    AdWrapper::SetDelayBetweenInterstitials(30);
    ASSERT_TRUE(AdWrapper::Interstitial()->IsReady()) << "before any close it is ready at once";
    // OnClosed is attached after Show has returned, so the events of a showing must arrive later
    // than the Show call itself for this callback to hear them.
    AdWrapper::Interstitial()->ClearCallbacks().Show("reward_ingame_Interstitial").OnClosed(Note("closed"));
    CloseShowing();
    EXPECT_EQ(calls, std::vector<std::string>{"closed"});
    // Together with the 0.1 seconds in CloseShowing this makes 10.1 seconds since the close,
    // inside the gap of 30. The next 21 seconds bring it to 31.1, just past it.
    Seconds(10);
    EXPECT_FALSE(AdWrapper::Interstitial()->IsReady());
    Seconds(21);
    EXPECT_TRUE(AdWrapper::Interstitial()->IsReady());
}

TEST_F(Adverts, ARewardedAdvertClosedEarlyRunsTheFailurePathAndKeepsTheSuccessCallback) {
    AdWrapper::Rewarded()
        ->ClearCallbacks()
        .Show("reward_ingame_test")
        .OnSuccess(Note("success"))
        .OnFailure(Note("failure"))
        .OnClosed(Note("closed"));
    int failures = 0;
    // EventFailure is a lasting event beside the OnFailure callback of one showing. An early close
    // must reach both, and each once.
    AdWrapper::Rewarded()->EventFailure.Subscribe([&failures] { ++failures; });
    CloseShowing(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"failure", "closed"}));
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(AdWrapper::Rewarded()->IsGotReward());
    EXPECT_EQ(CountLogged({R"("name":"AdRewardCollected")"}), 0);
    EXPECT_EQ(CountLogged({R"("name":"AdRewardSuccess")"}), 0);

    // The stored success callback is cleared by the next ClearCallbacks, not run by the next reward.
    Seconds(1);
    AdWrapper::Rewarded()->ClearCallbacks().Show("reward_ingame_test");
    // This showing is long enough to earn the reward, so a success callback left over from the
    // first showing would add a third entry to `calls`.
    CloseShowing(5.2);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(Adverts, ARewardWithNoSuccessCallbackIsReportedButNotCollected) {
    AdWrapper::Rewarded()->ClearCallbacks().Show("reward_ingame_test").OnClosed(Note("closed"));
    CloseShowing(5.2);
    EXPECT_EQ(calls, std::vector<std::string>{"closed"});
    // The reward itself is reported as AdRewardSuccess, whether or not anybody waits for it.
    // AdRewardCollected needs a success callback to have taken it, so it stays at zero here.
    EXPECT_EQ(CountLogged({R"("name":"AdRewardSuccess")", R"("service":"buffered")"}), 1);
    EXPECT_EQ(CountLogged({R"("name":"AdRewardCollected")"}), 0);
    // The duration is matched only up to the decimal point, so any value from 5 to just under 6
    // seconds passes.
    EXPECT_EQ(CountLogged({R"("action":"show")", R"("adType":"rewarded-video")", R"("duration":5.)"}), 1);
}

TEST_F(Adverts, DisplayFailuresCloseAndReportTheirOwnParameters) {
    // One display of each format is set to fail, so both showings below end by themselves, with no
    // CloseShowing. OnClosed must still run, or a caller that waits for the close would hang.
    Device::House()->FailDisplays(AdFormat::Rewarded, 1);
    Device::House()->FailDisplays(AdFormat::Interstitial, 1);
    AdWrapper::Rewarded()->ClearCallbacks().Show("reward_ingame_test").OnClosed(Note("rewarded closed"));
    AdWrapper::Interstitial()
        ->ClearCallbacks()
        .Show("reward_ingame_Interstitial")
        .OnClosed(Note("inter closed"));
    Seconds(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"rewarded closed", "inter closed"}));
    // The two formats build their error text differently: the rewarded one goes straight to the
    // placement, while the interstitial one puts the error code first.
    EXPECT_EQ(CountLogged({R"("event":"AdRewardError:placereward_ingame_test:networkNamehouse")"}), 1);
    EXPECT_EQ(
        CountLogged({R"("event":"AdInterError:code-23:placereward_ingame_Interstitial:networkNamehouse")"}),
        1);
    Seconds(0.6);
    EXPECT_TRUE(AdWrapper::Rewarded()->IsReady()) << "the next advert is asked for at the close";
}

TEST_F(Adverts, WithTrackingOffNoAdvertEventReachesTheServicesButTheGameAnalyticsOnesDo) {
    // Tracking is switched off after the game has started, so the setting must take effect when an
    // event is sent and not only at start.
    const_cast<Kelvane::AdSettings*>(AdWrapper::Settings())->trackStats = false;
    AdWrapper::Interstitial()->ClearCallbacks().Show("reward_ingame_Interstitial");
    CloseShowing();
    EXPECT_EQ(CountLogged({R"("name":"AdInterShow")"}), 0);
    EXPECT_EQ(CountLogged({R"("name":"AdInterSuccess")"}), 0);
    EXPECT_EQ(CountLogged({R"("action":"show")", R"("adType":"interstitial")"}), 1);
}

TEST_F(Adverts, ALoadThatFailsBeforeAnyShowReportsNoPlacement) {
    Device::House()->FailLoads(AdFormat::Interstitial, 1);
    // Nothing has been shown yet, so no placement is known when the load fails. The design event
    // then ends in a bare "place", and the table keeps the key with an empty value.
    AdWrapper::Interstitial()->Request(true);
    Seconds(0.6);
    EXPECT_EQ(CountLogged({R"("event":"AdInterError:code204:place")", R"("name":"design")"}), 1);
    EXPECT_EQ(CountLogged({R"("table":{"code":"204","place":""})"}), 1);
}

TEST(AdvertPlaces, TextsOutsideTheTablesAreEmpty) {
    using Kelvane::InterPlace;
    using Kelvane::RewardPlace;
    EXPECT_EQ(Kelvane::RewardPlaceTo::String(RewardPlace::Interstitial), "reward_ingame_Interstitial");
    // Values on both sides of the table are tried, since a check of the upper end alone would let
    // -1 through to an index below the first entry.
    EXPECT_EQ(Kelvane::RewardPlaceTo::String(static_cast<RewardPlace>(7)), "");
    EXPECT_EQ(Kelvane::RewardPlaceTo::String(static_cast<RewardPlace>(-1)), "");
    EXPECT_EQ(Kelvane::InterPlaceTo::String(InterPlace::LevelRestart), "inter_level_restart");
    EXPECT_EQ(Kelvane::InterPlaceTo::String(static_cast<InterPlace>(3)), "");
}

// The wait is two to the power of the attempt, capped at 64 seconds: attempt 3 waits 8, attempt 6
// waits 64, and attempt 7 stays at 64. Attempts count from 1, hence the shift when the expected
// value is looked up.
TEST(AdvertRetries, FailedLoadsWaitTwiceAsLongEachTimeUpTo64Seconds) {
    const double expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (int attempt = 1; attempt <= 8; ++attempt)
        EXPECT_DOUBLE_EQ(Kelvane::RetryWaitSeconds(attempt), expected[attempt - 1]) << attempt;
}

// Unlike the fixture above, this one does not start the game in SetUp, so a test can prepare the
// profile folder before Start.
class Analytics : public testing_support::AppTest {};

TEST_F(Analytics, EachServiceGetsAnEventInItsOwnForm) {
    Start();
    Seconds(1);
    // The design form joins the name and the pairs with colons, and each key is followed directly
    // by its value: "_" and 4 become "TutorialStage:_4". The other two services get the pair as an
    // object, with the number turned into text.
    Kelvane::StatsWrapper::Track(Kelvane::TrackId::TutorialStage, "_", 4);
    Kelvane::StatsWrapper::Track(Kelvane::TrackId::UnlockLine, {{"sector", "3"}, {"line", "2"}});
    Kelvane::StatsWrapper::Track(Kelvane::TrackId::UnlockAllGame, Kelvane::StatsWrapper::Pairs{});
    EXPECT_EQ(CountLogged({R"("event":"TutorialStage:_4")"}), 1);
    EXPECT_EQ(CountLogged({R"("name":"TutorialStage")", R"("service":"buffered")", R"("table":{"_":"4"})"}),
              1);
    EXPECT_EQ(
        CountLogged({R"("name":"TutorialStage")", R"("parameters":{"_":"4"})", R"("service":"events")"}), 1);
    EXPECT_EQ(CountLogged({R"("event":"UnlockLine:sector3:line2")"}), 1);
    // With no pairs the colon after the name remains, so the expected text ends in it.
    EXPECT_EQ(CountLogged({R"("event":"UnlockAllGame:")"}), 1);
    // The start report left before the dependency check had passed.
    EXPECT_EQ(CountLogged({R"("name":"GameStarted")", R"("service":"events")"}), 0);
    EXPECT_EQ(CountLogged({R"("name":"GameStarted")", R"("service":"buffered")"}), 1);
    EXPECT_TRUE(Kelvane::StatsWrapper::IsEventServiceReady());
}

TEST_F(Analytics, AnUnwritableEventsFileNeverDisturbsPlay) {
    // This has to come before Start, so that the name is already taken when the game first wants
    // to write its events there.
    std::filesystem::create_directory(profile / "events.jsonl");  // a folder where the file should be
    Start();
    Seconds(1);
    AdWrapper::Rewarded()->ClearCallbacks().Show("reward_ingame_test");
    Seconds(5.2);
    Device::Adverts().CloseShowing();
    Seconds(1);
    // A whole showing has been reported by now, yet one warning is expected: the trouble is told
    // once and not again for each event.
    EXPECT_EQ(WarningsNaming("events.jsonl"), 1);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(AdWrapper::Rewarded()->IsReady());
}

}  // namespace
