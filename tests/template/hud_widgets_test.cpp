// The template HUD's older booster button, reward button and break advert, over the running game's level 0
// with its real adverts.

#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/device/local_adverts.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/widgets/ui_root.h"
#include "progression/shops_fixture.h"
#include "services/ads/ad_interstitial.h"
#include "services/ads/ad_wrapper.h"
#include "services/ads/inter_controller.h"
#include "template/core/object_factory.h"
#include "template/core/panel_links.h"
#include "template/hud/in_game_bonus_controller.h"
#include "template/hud/in_game_reward_video_button.h"
#include "template/hud/take_break_ad.h"
#include "template/looks/views.h"
#include "template/widgets/ui_button_trigger.h"

namespace {

using Kelvane::InGameBonusController;
using Kelvane::InGameRewardVideoButton;
using Kelvane::TakeBreakAd;

/// The in-game view as a break sees it: it counts what it was asked.
class GameUi : public engine::Behaviour, public Kelvane::IGameUi {
public:
    GameUi& ShowGameUI() override {
        ++shows;
        return *this;
    }
    GameUi& HideGameUI() override {
        ++hides;
        return *this;
    }
    // The break waits this long after hiding the game before it plays its advert; the timings in
    // the break test rest on the half second.
    float GameUIFadeTime() const override { return 0.5f; }
    int shows = 0, hides = 0;
};

// Runs the real game and puts the template widgets on a UI root of their own. The order matters:
// Play comes before the root is made in the active scene, and the templates are registered before
// Make asks for one by path.
class HudWidgets : public testing_support::ShopsGame {
protected:
    void SetUp() override {
        ShopsGame::SetUp();
        Play();
        // The level's own scheduler stays out of the way of the break advert's interstitials.
        if (InterController* scheduler = InterController::i()) scheduler->SetCanShowAd(false);
        // The wrapper's own gap would otherwise hold back interstitials that the break wants to
        // show. The last test switches it on again for just that effect.
        Kelvane::AdWrapper::SetIsUseDelayBetweenInterstitials(false);
        Kelvane::looks::RegisterTemplates(World().GetResources());
        ui = World().Scenes().Active()->CreateRoot("TemplateUi");
        ui->AddComponent<engine::widgets::UiRoot>();
    }
    template <class T>
    T& Make(const char* path) {
        T* made = Kelvane::ObjectFactory::Create<T>(path, ui.Get());
        // Gives the new widget a few frames to start before a test touches it.
        Seconds(.05);
        return *made;
    }
    // Counts the logged show actions for interstitials over the whole log, so a test in which one
    // has been shown already needs a count from before to compare with.
    int InterstitialsShown() const {
        return CountLogged({R"("action":"show")", R"("adType":"interstitial")"});
    }
    engine::Ref<engine::Object> ui;
};

TEST_F(HudWidgets, TheBoosterButtonShowsATicketWhileThePlayerHoldsOneAndAlwaysAsksToBePaid) {
    auto& booster = Make<InGameBonusController>(Kelvane::looks::kBoosterButtonPath);
    std::vector<bool> presses;
    booster.onPressed.Subscribe([&](bool paid) { presses.push_back(paid); });
    // The same button sees both counts, so its icons must follow the change from 1 ticket to 0.
    // The press reports true both times, ticket or not.
    for (int tickets : {1, 0}) {
        Tickets(tickets);
        EXPECT_EQ(booster.ticketSprite->GetObject().ActiveSelf(), tickets > 0);
        EXPECT_EQ(booster.adSprite->GetObject().ActiveSelf(), tickets == 0);
        booster.OnPressed();
    }
    EXPECT_EQ(presses, (std::vector<bool>{true, true}));

    booster.Hide();
    EXPECT_FALSE(booster.GetObject().ActiveSelf());
    booster.Show(false);
    // Caught early in the slide, where the button is still right of its place; a second later it
    // must rest at exactly 0.
    Seconds(.1);
    EXPECT_GT(booster.buttonTween->GetObject().LocalPosition().x, 0) << "sliding in from the edge";
    Seconds(1);
    EXPECT_FLOAT_EQ(booster.buttonTween->GetObject().LocalPosition().x, 0);
}

TEST_F(HudWidgets, TheRewardButtonPaysWhenTheAdvertClosesAndOnlyForAnEarnedOne) {
    auto& reward = Make<InGameRewardVideoButton>(Kelvane::looks::kRewardButtonPath);
    reward.SetRewardMoney(250);
    EXPECT_EQ(reward._rewardMoneyText->Text(), "+ $250");
    Money(0);
    // The player holds tickets, so a button that paid with one instead of an advert would show up
    // in the count below.
    Tickets(3);
    int presses = 0;
    reward.EventSettings.Subscribe([&] { ++presses; });

    reward.btn->OnClick();
    Seconds(5.2);  // the reward is earned
    EXPECT_EQ(PlayerMoney::Money(), 0) << "not before the close";
    // The money arrives on closing, not on earning, so the advert is closed by hand and the
    // balance is read on both sides of it.
    engine::device::Device::Adverts().CloseShowing();
    Seconds(.1);
    EXPECT_EQ(PlayerMoney::Money(), 250);
    EXPECT_EQ(GameParametersHub::BonusTickets(), 3) << "the button takes no ticket";

    reward.btn->OnClick();
    SkipAdvert();
    EXPECT_EQ(PlayerMoney::Money(), 250) << "a skipped advert pays nothing";
    // The press event fires for the skipped advert as well: it reports the click and not the
    // reward.
    EXPECT_EQ(presses, 2);
    EXPECT_FALSE(GameParametersHub::IsWatchingAd());

    reward.Hide();
    Seconds(.6);
    EXPECT_FALSE(reward.GetObject().ActiveSelf());
    reward.btn->OnClick();
    EXPECT_EQ(presses, 2) << "a hidden button hears no click";
}

TEST_F(HudWidgets, TheBreakHidesTheGameFirstThenPlaysAfterTheFadeAndShowsTheGameAgain) {
    GameParametersHub::SetTimeBetweenInterstitials(10);
    auto& brk = Make<TakeBreakAd>(Kelvane::looks::kTakeBreakAdPath);
    auto& game = ui->CreateChild("InGameView")->AddComponent<GameUi>();
    // The break is given the object and not the component; the counts below show that it reaches
    // the GameUi on it.
    brk.inGameView = &game.GetObject();
    Seconds(2);
    EXPECT_EQ(game.hides, 0) << "idle until it is switched on";

    brk.SetCanShowAd(true);
    // Measured from the switching on: nothing at 9.95 s, the game hidden by 10.05 s, no advert yet
    // at 10.45 s and one by 10.6 s. That is the gap of 10 s followed by the fade of 0.5 s.
    Seconds(9.95);
    EXPECT_EQ(game.hides, 0);
    Seconds(.1);
    EXPECT_EQ(game.hides, 1);
    EXPECT_EQ(InterstitialsShown(), 0) << "the game's widgets fade first";
    Seconds(.4);
    EXPECT_EQ(InterstitialsShown(), 0);
    Seconds(.15);
    EXPECT_EQ(InterstitialsShown(), 1);
    EXPECT_TRUE(GameParametersHub::IsWatchingAd());

    // Read while the advert is still up, since the count goes up once it has closed.
    const int watched = GameParametersHub::WatchedIS();
    Seconds(2);
    engine::device::Device::Adverts().CloseShowing();
    Seconds(.1);
    EXPECT_EQ(GameParametersHub::WatchedIS(), watched + 1);
    EXPECT_EQ(game.shows, 1);
    EXPECT_FALSE(brk.GameUIHided());
    EXPECT_FALSE(GameParametersHub::IsWatchingAd());
    // With the 0.1 s above this is 9.6 s after the close, short of the gap, and 1.2 s more take it
    // past. A gap measured from the advert's start would have ended already, as the advert was up
    // for two seconds.
    Seconds(9.5);
    EXPECT_EQ(game.hides, 1) << "the next gap runs from the close";
    Seconds(1.2);
    EXPECT_EQ(game.hides, 2);
}

TEST_F(HudWidgets, ABreakWithNoReadyAdvertHidesItsWindowAndStartsItsGapAgain) {
    GameParametersHub::SetTimeBetweenInterstitials(10);
    auto& brk = Make<TakeBreakAd>(Kelvane::looks::kTakeBreakAdPath);
    auto& game = ui->CreateChild("InGameView")->AddComponent<GameUi>();
    brk.inGameView = &game.GetObject();
    // An interstitial just closed elsewhere: the wrapper's own gap keeps the next one unready.
    Kelvane::AdWrapper::SetIsUseDelayBetweenInterstitials(true);
    Kelvane::AdWrapper::SetDelayBetweenInterstitials(30);
    Kelvane::AdWrapper::Interstitial()->ClearCallbacks().Show("elsewhere");
    engine::device::Device::Adverts().CloseShowing();
    // Cleared by hand so that the break does not start in a state where an advert still counts as
    // being watched.
    GameParametersHub::SetIsWatchingAd(false);
    Seconds(.1);
    // Includes the advert shown just above, so the last check asks for no further one.
    const int shown = InterstitialsShown();

    brk.Show();
    Seconds(3);
    brk.btn->OnClick();
    // No frame runs between the click and this line, so the times can be compared exactly: the gap
    // starts again at the press itself.
    EXPECT_DOUBLE_EQ(brk.LastTimeUsed(), World().GetTime().time);
    EXPECT_FLOAT_EQ(brk.Alpha(), 0) << "the window is gone";
    EXPECT_EQ(game.shows, 1) << "and the game is back";
    brk.btn->OnClick();
    EXPECT_EQ(game.shows, 1) << "a hidden window hears no click";
    Seconds(.1);
    EXPECT_EQ(InterstitialsShown(), shown);
}

}  // namespace
