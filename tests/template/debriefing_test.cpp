/*
 * Plays the screen that follows a level, from its opening to the loading of the next level, with
 * the saved profile, adverts and remote settings arranged by each test. The reward is taken by the
 * claim or the no-thanks button, then followed through the flight of coins into the cash bar and
 * the profile. The fixture counts adverts as they open and notes the cash bar at each coin that
 * lands. Waits are in simulated seconds and lean on the screen's own delays, so a changed delay
 * shifts them.
 */
#include <gtest/gtest.h>

#include "services/ads/ad_interstitial.h"
#include "services/ads/ad_rewarded.h"
#include "template/level_flow_fixture.h"
#include "template/widgets/ui_button_trigger.h"

namespace {

using engine::device::AdFormat;
using engine::device::Device;
using Kelvane::AdWrapper;
using Kelvane::DebriefingView;

class Debriefing : public testing_support::LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        view = debriefing->View();
        AdWrapper::Interstitial()->EventOpened.Subscribe([this] { ++interstitials; });
        AdWrapper::Rewarded()->EventOpened.Subscribe([this] { ++rewardeds; });
        cashSeen.clear();
        // The bar already includes the coin when this runs: with 100 held, the first coin of ten
        // reads 110.
        coins->EventCoinCollect.Subscribe([this] { cashSeen.push_back(static_cast<int>(cashBar->Value())); });
    }
    /// Shows the screen and waits until it is in.
    void Complete() {
        debriefing->Show();
        Seconds(1);
    }
    void TapClaim() {
        TapOn(*view->btnClaim->GetWidget());
        Frames(2);  // an advert opens a moment later
    }
    void TapNoThanks() { TapOn(*view->btnNoThanks->GetWidget()); }
    bool NoThanksShown() const { return view->btnNoThanks->GetObject().ActiveSelf(); }
    /// Until the next level has loaded and the lobby is back.
    void UntilNextLevel() { Seconds(6); }

    DebriefingView* view = nullptr;
    int interstitials = 0, rewardeds = 0;
    std::vector<int> cashSeen;
};

TEST_F(Debriefing, NoThanksFliesFiveCoinsIntoTheCashBarAndMovesOnToTheNextLevel) {
    SetProfile(0, 100);
    Complete();
    EXPECT_EQ(view->lblLevel->Text(), "level 1");
    EXPECT_EQ(view->lblReward->Text(), "50");
    EXPECT_TRUE(roller->IsAnimate());
    EXPECT_FALSE(NoThanksShown());
    // Together with the second in Complete this makes 3.1 s, just past the button's 3 s.
    Seconds(2.1);
    ASSERT_TRUE(NoThanksShown());

    TapNoThanks();
    EXPECT_FALSE(roller->IsAnimate());
    Seconds(0.3);
    EXPECT_TRUE(cashBar->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(cashBar->Value(), 100);  // the cash held before the reward
    Seconds(0.2);
    EXPECT_EQ(view->RewardValue(), 0);  // the counter runs down from the first coin on
    UntilNextLevel();
    // The reward of 50 arrives as five coins of 10 on top of the 100 held.
    EXPECT_EQ(cashSeen, (std::vector<int>{110, 120, 130, 140, 150}));
    EXPECT_FALSE(cashBar->GetObject().ActiveSelf());
    EXPECT_EQ(view->lblReward->Text(), "0");
    const Kelvane::SaveBox profile = Profile();
    EXPECT_EQ(profile.coins, 150);
    // The index counts from 0 and the displayed level from 1, so finishing the first level leaves
    // 1 and 2.
    EXPECT_EQ(profile.levelIndex, 1);
    EXPECT_EQ(profile.displayLevelIndex, 2);
    EXPECT_EQ(LoadedLevel(), "Run_2");
    EXPECT_EQ(transition->hides, 1);
    EXPECT_TRUE(lobby->View()->Active());
    EXPECT_FALSE(view->Active());
    EXPECT_EQ(interstitials, 0);
}

TEST_F(Debriefing, AWatchedAdvertMultipliesTheRewardByTheNeedlesFactor) {
    // With a single factor the result does not depend on where the needle stops: 50 times 1.5 is
    // 75.
    roller->factors = {{80, 1.5f}};
    Complete();
    EXPECT_EQ(roller->lblValue->Text(), "+75");
    ASSERT_FALSE(view->btnClaim->IsLoading());
    TapClaim();
    EXPECT_FALSE(roller->IsAnimate());
    EXPECT_EQ(rewardeds, 1);
    // The advert stays open through this wait, which carries the screen past its 3 s.
    Seconds(2.5);
    ASSERT_TRUE(NoThanksShown());  // it comes 3 s after the screen, advert or not
    TapNoThanks();                 // and does nothing then
    CloseAdvert(3);
    EXPECT_EQ(view->RewardValue(), 75);
    Seconds(1.9);
    EXPECT_TRUE(cashSeen.empty());  // the wait before the flight is 2 s
    UntilNextLevel();
    // The reward of 75 flies as seven coins of 10, so the bar reads 70 at the last landing while
    // the profile receives the full 75.
    EXPECT_EQ(cashSeen.size(), 7u);
    EXPECT_EQ(cashSeen.back(), 70);
    EXPECT_EQ(Profile().coins, 75);
    EXPECT_EQ(interstitials, 0);  // none after a rewarded advert
}

TEST_F(Debriefing, AnAdvertClosedEarlyPaysTheBaseRewardAndAllowsTheInterstitialAfter) {
    SetProfile(3);  // displayed level 4
    // A factor of 3 would pay 150, so the five coins and the 50 in the profile can only be the
    // base reward.
    roller->factors = {{80, 3}};
    Complete();
    TapClaim();
    CloseAdvert(2);
    Seconds(3);
    EXPECT_EQ(cashSeen.size(), 5u);
    EXPECT_EQ(interstitials, 1);
    EXPECT_EQ(Profile().displayLevelIndex, 4);  // the next level waits for the interstitial
    CloseAdvert(1);
    UntilNextLevel();
    EXPECT_EQ(Profile().coins, 50);
    EXPECT_EQ(Profile().displayLevelIndex, 5);
}

TEST_F(Debriefing, TheRemoteConfigurationPlacesTheInterstitialBeforeOrAfter) {
    struct Case {
        const char* debrief;
        int displayedLevel;
        int before, after;
    };
    // With "3" set remotely, "before" shows an advert at displayed level 3 but not at 2, and
    // "after" shows one at 4 but not at 3. The cases share one fixture, so each has to run on to
    // the next level before another starts, and the count is set back to 0 each time.
    for (const Case& c : {Case{"before", 3, 1, 0}, Case{"before", 2, 0, 0}, Case{"after", 3, 0, 0},
                          Case{"after", 4, 0, 1}, Case{"never", 4, 0, 0}}) {
        SCOPED_TRACE(std::string(c.debrief) + " " + std::to_string(c.displayedLevel));
        SetRemote(c.debrief, "3");
        SetProfile(c.displayedLevel - 1);
        interstitials = 0;
        debriefing->Show();
        Frames(2);
        EXPECT_EQ(interstitials, c.before);
        if (c.before) {
            Seconds(1);
            EXPECT_FALSE(view->Active());  // the screen waits for it
            CloseAdvert(0.5);
        }
        // Counted from when the screen is in, after any advert before it, so that the no-thanks
        // button is there to tap.
        Seconds(3.2);
        TapNoThanks();
        Seconds(3);
        EXPECT_EQ(interstitials, c.before + c.after);
        if (interstitials) CloseAdvert(0.5);
        UntilNextLevel();
        EXPECT_EQ(Profile().displayLevelIndex, c.displayedLevel + 1);
    }
}

TEST_F(Debriefing, FromTheSecondToLastLevelOnARandomLevelFollows) {
    SetProfile(1);
    Complete();
    Seconds(2.1);
    TapNoThanks();
    UntilNextLevel();
    EXPECT_EQ(Profile().displayLevelIndex, 3);
    // Run_3 would be next in order. The displayed number still goes up by one, whichever level is
    // loaded.
    EXPECT_NE(LoadedLevel(), "Run_3");
    EXPECT_TRUE(lobby->View()->Active());
}

TEST_F(Debriefing, AClaimJustAfterTheAdvertWentLeavesTheScreenUsable) {
    Complete();
    ASSERT_FALSE(view->btnClaim->IsLoading());
    // The advert is shown elsewhere, and no other loads for a while.
    Device::House()->FailLoads(AdFormat::Rewarded, 1);
    // This uses up the advert that the claim button was counting on, and the failed load set up
    // above keeps another from taking its place at once.
    AdWrapper::Rewarded()->ClearCallbacks().Show("reward_ingame_test");
    CloseAdvert(0.5);
    ASSERT_FALSE(AdWrapper::Rewarded()->IsReady());

    // The tap finds no advert, so the button turns to loading and the dial keeps moving, where a
    // claim with an advert ready would stop it.
    TapClaim();
    EXPECT_TRUE(view->btnClaim->GetObject().ActiveSelf());
    EXPECT_TRUE(view->btnClaim->IsLoading());
    EXPECT_TRUE(roller->IsAnimate());
    Seconds(0.3);
    ASSERT_TRUE(NoThanksShown());  // the base reward can be taken at once
    Seconds(3);
    EXPECT_TRUE(AdWrapper::Rewarded()->IsReady());
    EXPECT_FALSE(view->btnClaim->IsLoading());  // and the claim comes back with the next advert
    TapNoThanks();
    UntilNextLevel();
    EXPECT_EQ(Profile().coins, 50);
    EXPECT_EQ(LoadedLevel(), "Run_2");
}

TEST_F(Debriefing, AClaimWhileTheAdvertLoadsWaitsForIt) {
    Device::House()->FailLoads(AdFormat::Rewarded, 1);
    AdWrapper::Rewarded()->ClearCallbacks().Show("reward_ingame_test");
    CloseAdvert(0.5);
    // Unlike in the test before, the advert is already missing when the screen opens, so the
    // button starts out loading and a tap on it opens nothing.
    Complete();
    ASSERT_TRUE(view->btnClaim->IsLoading());
    TapClaim();
    EXPECT_EQ(rewardeds, 1);  // only the one shown elsewhere
    // Long enough for a new load to succeed after the failed one.
    Seconds(3);
    ASSERT_FALSE(view->btnClaim->IsLoading());
    TapClaim();
    EXPECT_EQ(rewardeds, 2);
}

TEST_F(Debriefing, DrawsTheRewardTheDialAndTheClaim) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    Sky();
    SetProfile(6);
    Complete();
    Seconds(2.5);
    picture.Draw(*world);
    picture.WriteIfAsked("BEDSIDE_TEMPLATE_DEBRIEFING_PICTURE");
    const auto at = [&](const engine::widgets::Widget& widget, glm::vec2 shift = {0, 0}) {
        // The widget's place is turned into the root's units first, so shifts are in layout units
        // and not in screen pixels.
        return Pixel(picture, root->FromScreen(widget.ScreenPosition()) + shift);
    };
    EXPECT_LT(at(*view->background, {-380, 0}).x, 0.3f);  // dimmed
    const glm::vec3 coin = at(*view->coins);
    EXPECT_GT(coin.x, 0.9f);  // a gold coin
    EXPECT_LT(coin.z, 0.4f);
    EXPECT_GT(at(*view->btnClaim->GetWidget(), {120, -40}).y, 0.75f);  // the green claim
    // The profile's index 6 is displayed as level 7.
    EXPECT_EQ(view->lblLevel->Text(), "level 7");
}

}  // namespace
