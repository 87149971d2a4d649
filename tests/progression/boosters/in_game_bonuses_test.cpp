// The roller skates and the VIP day in the whole game: when their buttons are offered, what pays for them,
// how long they run and when they come back.

#include <gtest/gtest.h>

#include "content/scenes/hall_shops.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "hospital/player/player_movement.h"
#include "hospital/zones/takeable_item_trigger_zone.h"
#include "progression/boosters/boosters_fixture.h"
#include "progression/shops/player_upgrades_shop_trigger.h"
#include "services/ads/ad_rewarded.h"
#include "services/ads/ad_wrapper.h"

namespace {

using engine::device::Device;

// Runs on the fixture's short timings, a wait of 5 s and a run of 3 s, which the expected times
// below are built from. The helpers dereference the level's hub unchecked; SetUp has already
// asserted that the level has its boosters.
class Boosters : public testing_support::BoostersTest {
protected:
    PlayerMovement& Doctor() { return *LevelLinkHub::i()->GetModule<PlayerMovement>(); }
    /// A finger taps the button where it is on the screen.
    void Tap(UniversalIGBonus& button) {
        // The corners are read outside a frame, so the layout is brought up to date first.
        engine::CanvasSystem::Get().UpdateLayout();
        glm::vec2 c[4];
        button.GetObject().GetComponent<engine::RectTransform>()->ScreenCorners(c);
        // The mean of two opposite corners is the centre: (10, 20) and (50, 60) give (30, 40).
        const glm::vec2 at = (c[0] + c[2]) * .5f;
        engine::Input& input = game->World().GetInput();
        input.PointerDown(0, at);
        // A frame between down and up lets the game see the press before the release.
        game->Frame(1.0 / 60);
        input.PointerUp(0, at);
        game->Frame(1.0 / 60);
    }
};

TEST_F(Boosters, TheSkatesForATicketRunTheirTimeAndAreOfferedAgainTheWaitAfterThePress) {
    // One ticket pays for exactly one press, which the count of 0 after the tap confirms.
    GameParametersHub::SetBonusTickets(1);
    ASSERT_TRUE(Within(10, [&] { return Button("RS").IsActivated(); }));
    EXPECT_NEAR(Now() - levelStart, kDelay, 0.2) << "first offered the wait after the level's start";

    // The button counts as activated while it still slides, and the tap aims at its place on the
    // screen, so the slide has to finish first.
    Seconds(UniversalIGBonus::kSlideSeconds);  // slid in
    Tap(Button("RS"));
    // Read after the two frames of the tap, about 0.03 s after the finger went down; the tolerance
    // of 0.1 s below covers that.
    const double pressed = Now();
    EXPECT_TRUE(Doctor().RollersBoostActivated());
    EXPECT_TRUE(Record("RS").isActivated);
    EXPECT_FALSE(Button("RS").IsActivated()) << "the button goes at the press";
    EXPECT_EQ(GameParametersHub::BonusTickets(), 0);
    EXPECT_EQ(Device::Adverts().Showing(), nullptr) << "a ticket needs no advert";
    Seconds(0.1);
    EXPECT_EQ(CountLogged({"TicketShow", "reward_ingame_RS", R"("service":"buffered")"}), 1);

    EXPECT_NEAR(TimeUntil(5, [&] { return !Doctor().RollersBoostActivated(); }), kDuration, 0.1);
    ASSERT_TRUE(Within(10, [&] { return Button("RS").IsActivated(); }));
    // The wait runs alongside the effect and not after it: pressed at 0, ended at 3, offered again
    // at 5, which is about 2 s after the end.
    EXPECT_NEAR(Now() - pressed, kDelay, 0.1) << "offered again the wait after the press";
    EXPECT_TRUE(errors.empty());
}

TEST_F(Boosters, AnAdvertPaysTheVipDayOnlyWhenWatchedAndTheNextOfferCountsFromItsClose) {
    ASSERT_TRUE(Within(10, [&] { return Button("VipDay").IsActivated(); }));
    // Calls the press directly, so neither the slide nor the layout matters here.
    Button("VipDay").OnPressed();
    ASSERT_NE(Device::Adverts().Showing(), nullptr);
    EXPECT_EQ(Device::Adverts().Showing()->placement, "reward_ingame_rvVipDay");
    Seconds(1);
    Device::Adverts().CloseShowing();  // closed early
    Seconds(0.1);
    EXPECT_FALSE(Record("VipDay").isActivated) << "an advert closed early pays nothing";
    // Taken 0.1 s after the close, hence the wider tolerance of 0.2 s on the next offer.
    const double closed = Now();

    ASSERT_TRUE(Within(10, [&] { return Button("VipDay").IsActivated(); }));
    EXPECT_NEAR(Now() - closed, kDelay, 0.2) << "offered again the wait after the close";
    Button("VipDay").OnPressed();
    ASSERT_NE(Device::Adverts().Showing(), nullptr);
    Seconds(2);
    EXPECT_FALSE(Record("VipDay").isActivated) << "nothing while the advert plays";
    // Together with the 2 s above the advert has played for 5.3 s, which is enough for its reward;
    // the first one was closed after 1 s and was not.
    Seconds(3.3);
    Device::Adverts().CloseShowing();  // watched to its reward
    ASSERT_TRUE(Within(0.2, [&] { return Record("VipDay").isActivated; }));
    EXPECT_TRUE(Doctor().VipDayActivated());
    EXPECT_FLOAT_EQ(TakeableItemTriggerZone::fillMultiplier(), 1.5f) << "pickups take the day's factor";
    EXPECT_NEAR(TimeUntil(5, [&] { return !Record("VipDay").isActivated; }), kDuration, 0.2);
    EXPECT_FALSE(Doctor().VipDayActivated());
    // The factor has to return to 1 when the day ends, or pickups would stay changed after the
    // booster.
    EXPECT_FLOAT_EQ(TakeableItemTriggerZone::fillMultiplier(), 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Boosters, NoButtonIsOfferedWhileNoAdvertIsReadyAndOneSlidesInAsSoonAsItIs) {
    // An advert watched elsewhere holds the only loaded one through the boosters' wait.
    Seconds(2);
    // Asserted first, because the test means something only if this call really takes the loaded
    // advert.
    ASSERT_TRUE(Kelvane::AdWrapper::Rewarded()->IsReady());
    Kelvane::AdWrapper::Rewarded()->ClearCallbacks().Show("reward_ingame_test");
    // Now 7 s after the start, past the 5 s wait, so it is the missing advert that holds the
    // buttons back and not the timing.
    Seconds(kDelay);
    EXPECT_FALSE(Button("RS").IsActivated());
    EXPECT_FALSE(Button("VipDay").IsActivated());
    Device::Adverts().CloseShowing();
    // TimeUntil gives -1 when the limit runs out, so any value from 0 up means that both buttons
    // were on offer at the same moment within 3 s.
    EXPECT_GE(TimeUntil(3, [&] { return Button("RS").IsActivated() && Button("VipDay").IsActivated(); }), 0);
}

TEST_F(Boosters, AForcedVipDayRunsWithNoTicketOrAdvertAndTakesItsButtonAway) {
    // Tickets are at hand on purpose: a forced run that spent one would leave 1 instead of 2.
    GameParametersHub::SetBonusTickets(2);
    ASSERT_TRUE(Within(10, [&] { return Button("VipDay").IsActivated(); }));
    Module()->ForceApplyBonus("VipDay");
    EXPECT_TRUE(Record("VipDay").isActivated);
    EXPECT_TRUE(Doctor().VipDayActivated());
    EXPECT_FALSE(Button("VipDay").IsActivated());
    EXPECT_EQ(GameParametersHub::BonusTickets(), 2);
    EXPECT_EQ(Device::Adverts().Showing(), nullptr);
    EXPECT_NEAR(TimeUntil(5, [&] { return !Record("VipDay").isActivated; }), kDuration, 0.1);
}

TEST_F(Boosters, ANewRemoteTimingReachesEveryBoosterButARunningOneKeepsItsEnd) {
    GameParametersHub::SetBonusTickets(1);
    ASSERT_TRUE(Within(10, [&] { return Button("RS").IsActivated(); }));
    Button("RS").OnPressed();
    // The end of the running skates is noted before the timings change, to be compared afterwards.
    const double end = Record("RS").timeToDeactivate;
    GameParametersHub::AddIngameBonus({"RS", 30, 20});
    GameParametersHub::AddIngameBonus({"VipDay", 40, 25});
    // The new records are added first and then applied; the expectations read the boosters
    // themselves, not the parameters.
    GameParametersHub::ApplyRemoteConfig();
    EXPECT_FLOAT_EQ(Record("RS").delay, 30);
    EXPECT_FLOAT_EQ(Record("RS").duration, 20);
    EXPECT_FLOAT_EQ(Record("VipDay").duration, 25);
    // Compared without a tolerance: an end worked out again from the new 20 s would lie far from
    // the old one, which was set with 3 s.
    EXPECT_DOUBLE_EQ(Record("RS").timeToDeactivate, end);
}

// The upgrade stall shuts while the skates run: from their start, not from the press, so that a skipped
// advert leaves it open.
TEST_F(Boosters, TheUpgradeStallShutsWhenTheSkatesStartNotWhenTheirAdvertIsSkipped) {
    engine::Object& stage = *game->World().Scenes().FindActiveObject("Stage");
    // The stalls are added to the running level by the test, so it holds both of them and can
    // watch their zones.
    content::HallShops shops = content::AddHallShops(stage, content::kUpgradeStall, content::kSkinStall);
    Seconds(.1);
    engine::Object* ring = shops.upgrades.GetObject().FindDescendant("OpenZone");
    // Stops the test here if the zone is missing, since the pointer is dereferenced from now on.
    ASSERT_TRUE(ring && ring->ActiveSelf());

    ASSERT_TRUE(Within(10, [&] { return Button("RS").IsActivated(); }));
    Button("RS").OnPressed();
    // The press has to lead to an advert, or skipping it would prove nothing.
    ASSERT_NE(Device::Adverts().Showing(), nullptr);
    EXPECT_TRUE(ring->ActiveSelf()) << "open while the advert plays";
    Device::Adverts().CloseShowing();  // skipped
    Seconds(.1);
    EXPECT_FALSE(Record("RS").isActivated);
    EXPECT_TRUE(ring->ActiveSelf()) << "a skipped advert leaves the stall open";

    // Starts the skates without an advert; the ring is read straight after with no frame between,
    // so the stall has to shut within this call.
    Module()->ForceApplyBonus("RS");
    EXPECT_FALSE(ring->ActiveSelf()) << "shut while the skates run";
    // The other stall serves as the control: only the upgrade stall reacts to the skates.
    EXPECT_TRUE(shops.skins.GetObject().FindDescendant("OpenZone")->ActiveSelf()) << "skins stay open";
    EXPECT_NEAR(TimeUntil(5, [&] { return ring->ActiveSelf(); }), kDuration, 0.1)
        << "open again when they end";
    EXPECT_TRUE(errors.empty());
}

// The code that follows a booster from elsewhere hears the same moments as the level's effects, right after
// them; the button sliding in is none of them.
TEST_F(Boosters, CodeThatFollowsABoosterHearsEachMomentOfATicketPressAndOfAnAdvertPress) {
    // The handlers write to this list by reference, so one list keeps the order across all the
    // moments.
    std::vector<std::string> heard;
    auto follow = [&heard](InGameBonus& booster) {
        booster.onPressedE.Subscribe([&heard] { heard.push_back("pressed"); });
        // Subscribed only to show that it stays silent: the button slides in after this point, yet
        // "shown" is in neither expected list.
        booster.onButtonShowedE.Subscribe([&heard] { heard.push_back("shown"); });
        booster.onAdShowedE.Subscribe([&heard] { heard.push_back("advert"); });
        booster.onAdRewardE.Subscribe([&heard] { heard.push_back("reward"); });
        booster.onActivatedE.Subscribe([&heard] { heard.push_back("activated"); });
        booster.onDeactivatedE.Subscribe([&heard] { heard.push_back("ended"); });
    };
    follow(Record("RS"));
    GameParametersHub::SetBonusTickets(1);
    ASSERT_TRUE(Within(10, [&] { return Button("RS").IsActivated(); }));
    Button("RS").OnPressed();
    ASSERT_TRUE(Within(5, [&] { return !Record("RS").isActivated; }));
    // With a ticket the effect starts before the reward is told and no advert is heard; with an
    // advert, below, the reward comes first.
    EXPECT_EQ(heard, (std::vector<std::string>{"pressed", "activated", "reward", "ended"}))
        << "a ticket press runs as a free one";

    // Only the list is emptied. The subscriptions stay, and following the booster a second time
    // would record each moment twice.
    heard.clear();
    ASSERT_TRUE(Within(10, [&] { return Button("RS").IsActivated(); }));
    Button("RS").OnPressed();
    Seconds(5.5);
    Device::Adverts().CloseShowing();  // watched to its reward
    // Waits for the fifth moment, the end of the run, which comes about 3 s after the advert
    // closes; a moment left out shows up here as a timeout.
    ASSERT_TRUE(Within(5, [&] { return heard.size() >= 5; }));
    EXPECT_EQ(heard, (std::vector<std::string>{"pressed", "advert", "reward", "activated", "ended"}));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
