/*
 * Plays the game-over screen and the level transition through the running template game and checks
 * what the player would see, which level is loaded and what the save holds. A test puts the game
 * on a level with ShowAt, taps skip or restart, lets time pass with Seconds and then reads the
 * scene history, the save and the screens. The history size noted by ShowAt is what Loads
 * subtracts, so ShowAt has to come before any check of loads. The transition tests work on the
 * transition controller alone: its fades, callbacks, spinner and cover.
 */
#include <gtest/gtest.h>

#include "engine/core/console.h"
#include "framework/logger/z.h"
#include "template/game_over/game_over_controller.h"
#include "template/level_loads_fixture.h"
#include "template/widgets/preloader_view.h"
#include "template/widgets/ui_button_trigger.h"

namespace {

using Kelvane::GameOverController;
using Kelvane::GameOverView;
using Kelvane::SaveBoxLoader;

// Adds a game-over controller to the level-loading fixture. The controller is made after the base
// SetUp because it is created through the menu that the base provides.
class GameOver : public testing_support::LevelLoadsTest {
protected:
    void SetUp() override {
        LevelLoadsTest::SetUp();
        gameOver = menu->Create<GameOverController>();
        view = gameOver->View();
    }
    // Brings the screen up on a given level with a given level number in the save. The rest of the
    // save is kept as loaded. The number is written before Show, and the screen has been open for
    // one second when this returns, which the tests count towards the restart's two-second wait.
    void ShowAt(int levelIndex, int displayLevel) {
        // Index 0 loads nothing, so such a test stays on the level the fixture started with.
        if (levelIndex != 0) {
            levels->UnloadCurrentAndLoad(levelIndex);
            Seconds(1);
        }
        Kelvane::SaveBox box = SaveBoxLoader::Load();
        box.displayLevelIndex = displayLevel;
        SaveBoxLoader::Write(box);
        gameOver->Show();
        Seconds(1);  // the popup is in
        // Noted last, so the load made above is not counted as one of the flow's own.
        loadsBefore = levels->ScenesHistory().size();
    }
    // Asks for activity in the hierarchy, so a button also counts as not shown when a parent of it
    // is switched off.
    bool Shown(const Kelvane::UIButtonTrigger& button) const {
        return button.GetObject().ActiveInHierarchy();
    }
    void TapSkip() { TapOn(*view->btnSkip->GetWidget()); }
    void TapRestart() { TapOn(*view->btnRestart->GetWidget()); }
    /// Loads since the screen came, and whether the flow came back to the lobby with the screens gone.
    size_t Loads() const { return levels->ScenesHistory().size() - loadsBefore; }
    // Expects exactly one showing of the lobby, so it fits the first return in a test; a second
    // return has to compare the count itself.
    void ExpectBackInTheLobby() const {
        EXPECT_EQ(lobby->shows, 1);
        EXPECT_FALSE(view->Active());
        EXPECT_FALSE(transition->View()->Active());
    }

    std::shared_ptr<GameOverController> gameOver;
    GameOverView* view = nullptr;
    size_t loadsBefore = 0;
};

TEST_F(GameOver, TheScreenShowsTheLevelAndOffersTheRestartTwoSecondsAfterItOpened) {
    Kelvane::SaveBox box = SaveBoxLoader::Load();
    box.displayLevelIndex = 7;
    SaveBoxLoader::Write(box);
    gameOver->Show();
    EXPECT_EQ(view->lblLevel->Text(), "level 7");
    // 1.9 s and then 0.4 s more put one check on each side of the two-second mark.
    Seconds(1.9);
    EXPECT_TRUE(Shown(*view->btnSkip));
    EXPECT_FALSE(view->btnSkip->IsLoading());
    EXPECT_FALSE(Shown(*view->btnRestart));
    Seconds(0.4);
    EXPECT_TRUE(Shown(*view->btnRestart));
    EXPECT_FLOAT_EQ(view->background->Alpha(), 0.5f);
}

TEST_F(GameOver, ASkipPaidForByTheAdvertLoadsTheNextLevelAndAdvancesTheProfile) {
    ShowAt(0, 1);
    TapSkip();
    Seconds(0.3);
    EXPECT_FALSE(Shown(*view->btnSkip)) << "the skip is taken";
    WatchAdvert(5);
    Seconds(2);
    EXPECT_EQ(Loaded(), "Run_B");
    EXPECT_EQ(Loads(), 1u);
    const Kelvane::SaveBox box = SaveBoxLoader::Load();
    // Level 0 shown as 1 becomes level 1 shown as 2: the index and the displayed number both move
    // by one.
    EXPECT_EQ(box.levelIndex, 1);
    EXPECT_EQ(box.displayLevelIndex, 2);
    ExpectBackInTheLobby();
}

TEST_F(GameOver, AnAdvertClosedBeforeItPaidPlaysTheSameLevelAgain) {
    ShowAt(1, 2);
    TapSkip();
    // Two seconds are too few to earn the reward, where the five seconds of the paid test are
    // enough. The saved number therefore stays at 2.
    WatchAdvert(2);
    Seconds(2);
    EXPECT_EQ(Loaded(), "Run_B");
    EXPECT_EQ(Loads(), 1u);
    EXPECT_EQ(SaveBoxLoader::Load().displayLevelIndex, 2);
    ExpectBackInTheLobby();
}

TEST_F(GameOver, OnTheLastLevelTheRestartReloadsItAndAPaidSkipLoadsARandomOne) {
    ShowAt(2, 3);
    // With the second spent in ShowAt this makes 2.5 s, past the moment the restart appears.
    Seconds(1.5);
    TapRestart();
    Seconds(2);
    EXPECT_EQ(Loaded(), "Run_C");
    EXPECT_EQ(Loads(), 1u);
    ExpectBackInTheLobby();

    // Sets the displayed number back to 3 and takes a new load baseline, so the paid skip has to
    // end on 4 whatever the restart did before.
    ShowAt(2, 3);
    TapSkip();
    WatchAdvert(5.2);
    Seconds(2);
    // The pick is random, so the check can only rule out the level just played.
    EXPECT_NE(Loaded(), "Run_C") << "a random level of those allowed";
    EXPECT_EQ(SaveBoxLoader::Load().displayLevelIndex, 4);
    EXPECT_EQ(lobby->shows, 2);
}

TEST_F(GameOver, AnAdvertThatIsGoneAtThePressLeavesTheScreenUsable) {
    ShowAt(0, 1);
    // The advert goes after the screen is up, so the button still looks ready and it is the press
    // that finds nothing to show.
    AdvertGone();
    TapSkip();
    Seconds(0.5);
    EXPECT_TRUE(Shown(*view->btnSkip));
    EXPECT_TRUE(view->btnSkip->IsLoading()) << "it waits for the next advert";
    TapSkip();  // ignored while it waits
    EXPECT_EQ(engine::device::Device::Adverts().Showing(), nullptr);

    // The flag is cleared before the request so that the new advert can count as available; the
    // button then leaves its loading look without another press.
    Kelvane::AdWrapper::Current()->hideRewarded = false;
    Kelvane::AdWrapper::Rewarded()->Request(true);
    Seconds(1);
    EXPECT_FALSE(view->btnSkip->IsLoading());

    Seconds(1);
    TapRestart();
    Seconds(2);
    EXPECT_EQ(Loads(), 1u);
    EXPECT_EQ(Loaded(), "Run_A");
    ExpectBackInTheLobby();
}

TEST_F(GameOver, EveryShowingStartsWithTheSkipOnOfferAndTheRestartHidden) {
    ShowAt(0, 1);
    Seconds(1.5);
    TapRestart();
    Seconds(2);
    // The first showing must really have ended with the skip gone, or the checks below would pass
    // without the second Show restoring anything.
    ASSERT_FALSE(Shown(*view->btnSkip));

    gameOver->Show();
    Seconds(1);
    EXPECT_TRUE(Shown(*view->btnSkip));
    EXPECT_FLOAT_EQ(view->btnSkip->Alpha(), 1);
    EXPECT_FALSE(Shown(*view->btnRestart));
}

TEST_F(GameOver, WithNoAdvertLoadedTheSkipWaitsInItsLoadingLook) {
    // Here the advert is missing before the screen opens, so the loading look has to be there from
    // the start and not as the result of a press.
    AdvertGone();
    ShowAt(0, 1);
    EXPECT_TRUE(view->btnSkip->IsLoading());
    EXPECT_TRUE(view->btnSkip->preloader->GetObject().ActiveSelf());
    Seconds(2);
    TapRestart();
    Seconds(2);
    ExpectBackInTheLobby();
}

TEST_F(GameOver, TheScreenDrawsInTheGamesLook) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    Sky();
    ShowAt(0, 3);
    Seconds(1.5);
    picture.Draw(*world);
    picture.WriteIfAsked("BEDSIDE_TEMPLATE_GAME_OVER_PICTURE");
    // The skip button is green, the dimmed sky darker than the sky.
    const glm::vec3 skip =
        Pixel(picture, root->FromScreen(view->btnSkip->GetWidget()->ScreenPosition()) + glm::vec2(-200, 30));
    // High green alone would also fit a white pixel; the limit on red rules that out.
    EXPECT_GT(skip.y, 0.6f);
    EXPECT_LT(skip.x, 0.6f);
    EXPECT_LT(Pixel(picture, {0, 850}).z, 0.8f);
}

class Transition : public testing_support::LevelLoadsTest {};

// The checks at 0.45 s and 0.55 s enclose the expected end: a delay of 0.25 s and then about as
// long again for the fade.
TEST_F(Transition, AShowWithADelayCompletesHalfASecondLaterAndItsCallbackRunsOnce) {
    int events = 0, callbacks = 0;
    transition->EventShowComplete.Subscribe([&events] { ++events; });
    transition->OnShowComplete([&callbacks] { ++callbacks; }).Show(0.25f);
    Seconds(0.45);
    EXPECT_EQ(events, 0);
    Seconds(0.1);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FLOAT_EQ(transition->View()->Alpha(), 1);

    transition->Show();
    Seconds(0.5);
    EXPECT_EQ(events, 2);
    // The subscription to the event lasts over both shows, while the callback given to
    // OnShowComplete is dropped after its first run.
    EXPECT_EQ(callbacks, 1) << "one-shot";
}

TEST_F(Transition, AHideOfAScreenThatIsNotShownStillFadesAndReports) {
    int hidden = 0;
    transition->OnHideComplete([&hidden] { ++hidden; }).Hide();
    Seconds(0.3);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(transition->View()->Active());

    transition->ShowImmediately();
    // No time passes between the call and these checks, so the screen must be active and opaque at
    // once.
    EXPECT_TRUE(transition->View()->Active());
    EXPECT_FLOAT_EQ(transition->View()->Alpha(), 1);
}

TEST_F(Transition, TheSpinnerComesAndGoesAndAScreenWithoutOneSaysSo) {
    Kelvane::PreloaderView& spinner = *transition->View()->preloader;
    transition->ShowPreloaderImmediately(false);
    EXPECT_FALSE(spinner.GetObject().ActiveSelf());
    transition->ShowPreloader(true);
    EXPECT_TRUE(spinner.GetObject().ActiveSelf());

    Z::SetVerbosity(Verbosity::ErrorsAndWarnings);
    std::vector<std::string> warnings;
    // The sink stores into a local vector, so it has to be taken off before the test returns.
    engine::Console::SetSink(
        [&warnings](engine::ConsoleLevel level, const std::string& line, const engine::Tracked*) {
            if (level != engine::ConsoleLevel::Info) warnings.push_back(line);
        });
    transition->View()->preloader.Reset();
    transition->ShowPreloader(true);
    // Removed before the ASSERT below, which leaves the test on failure and would otherwise leave
    // a sink pointing at a dead vector.
    engine::Console::SetSink(nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("No preloader in the Transition screen."), std::string::npos);
}

TEST_F(Transition, TheScreenCoversEverythingWhileALevelLoads) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    Sky();
    transition->Show();
    Seconds(0.4);
    picture.Draw(*world);
    picture.WriteIfAsked("BEDSIDE_TEMPLATE_TRANSITION_PICTURE");
    const glm::vec3 corner = Pixel(picture, {-380, 850});
    EXPECT_LT(corner.x, 0.25f);
    EXPECT_LT(corner.z, 0.45f);
}

}  // namespace
