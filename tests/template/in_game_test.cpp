/*
 * Checks the in-game HUD: the progress bar's geometry and smoothing, the cash, the dimming for an
 * advert break and the restart that leads through the transition back to the lobby. Tests call the
 * HUD controller and read the result from its view, mostly at once and otherwise after some
 * frames. The restart test is the one that joins the parts, following a single press through the
 * stick, the transition, the level loader and the lobby.
 */
#include <gtest/gtest.h>

#include "template/health_bars/health_bar_view.h"
#include "template/in_game/level_progress.h"
#include "template/level_flow_fixture.h"
#include "template/widgets/ui_button_trigger.h"

namespace {

using Kelvane::InGameView;
using Kelvane::LevelProgress;

// Keeps plain pointers to the view and its progress bar, both reached through the fixture's HUD,
// so they are good only while that HUD lives.
class Hud : public testing_support::LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        view = hud->View();
        progress = view->levelProgress.Get();
    }
    InGameView* view = nullptr;
    LevelProgress* progress = nullptr;
};

// The fill is 0.125 plus 0.75 of the progress, leaving an eighth at both ends for the badges. The
// roller goes from -198 to 198 in step with it, so at a half both sit in the middle: 0.5 and 0.
TEST_F(Hud, TheProgressFillsBetweenTheBadgesAndTheRollerRidesOnItsEnd) {
    struct Case {
        float progress, fill, rollerX;
    };
    for (const Case& c : {Case{0, 0.125f, -198}, Case{0.5f, 0.5f, 0}, Case{1, 0.875f, 198}}) {
        hud->SetLevelProgress(c.progress);
        EXPECT_FLOAT_EQ(progress->fill->fillAmount, c.fill);
        EXPECT_FLOAT_EQ(progress->roller->GetObject().LocalPosition().x, c.rollerX);
    }
}

TEST_F(Hud, ANewProgressIsReachedSmoothlyAndThenSnaps) {
    hud->Show();
    hud->ShowProgressBar(true);
    hud->SetLevelProgress(0);
    hud->SetProgress(1);
    // The getter gives the new target at once, while DisplayProgress still has to travel there.
    EXPECT_FLOAT_EQ(hud->GetLevelProgress(), 1);
    int frames = 0;
    // The cap ends the loop if the bar stops short of 1, so the test fails instead of hanging.
    while (progress->DisplayProgress() < 1 && frames < 200) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 67);
    EXPECT_FLOAT_EQ(progress->roller->GetObject().LocalPosition().x, 198);
}

TEST_F(Hud, TheCashIsWholeAndTheCoinsLandJustRightOfTheCashBar) {
    // The fraction is cut off and not rounded: 12.9 becomes 12.
    hud->SetCash(12.9f);
    EXPECT_FLOAT_EQ(hud->Cash(), 12);
    view->cashBar->SetLocalPosition({100, 50, 0});
    // Thirty units right of the bar: 100 + 30. Moving the content down by 20 then lowers the
    // result from 50 to 30, so the parent's offset counts too.
    EXPECT_EQ(hud->GetCashBarPosition(), glm::vec3(130, 50, 0));
    view->content->GetObject().SetLocalPosition({0, -20, 0});
    EXPECT_EQ(hud->GetCashBarPosition(), glm::vec3(130, 30, 0));
}

TEST_F(Hud, TheBarsStartHiddenAndTheBreakDimsEverything) {
    hud->Show();
    EXPECT_FALSE(view->cashBar->ActiveSelf());
    EXPECT_FALSE(progress->GetObject().ActiveSelf());
    view->HideGameUI();
    // The content vanishes within the call, while the dark background needs time to fade in. On
    // the way back both change at once.
    EXPECT_FLOAT_EQ(view->content->Alpha(), 0);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(view->darkBackground->Alpha(), 1);
    view->ShowGameUI();
    EXPECT_FLOAT_EQ(view->content->Alpha(), 1);
    EXPECT_FLOAT_EQ(view->darkBackground->Alpha(), 0);
    EXPECT_FLOAT_EQ(view->top->Alpha(), 0);
}

TEST_F(Hud, AnUnknownBoosterIsAnError) {
    EXPECT_THROW(hud->GetInGameBonusController("rollerSkates"), std::out_of_range);
}

TEST_F(Hud, RestartReloadsTheLevelBehindTheTransitionAndBringsTheLobbyBack) {
    lobby->Show();
    Seconds(0.6);
    Tap({0, 200});
    hud->Show();
    // The restart button is shown twice on purpose: a click handler added on both calls would
    // restart the level twice for one press.
    hud->ShowProgressBar(true).ShowRestartButton(true).ShowRestartButton(true);
    Seconds(0.3);
    ASSERT_TRUE(restartBar->GetObject().ActiveSelf());
    // A copy and not a reference, so it keeps the state before the press while the real history
    // grows.
    const std::vector<std::string> loadedBefore = levels->ScenesHistory();

    TapOn(*restartBar->btnRestart->GetWidget());
    // The stick is off as soon as the button is pressed and comes back with the lobby, so no
    // steering reaches the level while it is being replaced.
    EXPECT_FALSE(stick->View()->IsEnabled());
    EXPECT_EQ(transition->shows, 1);  // one press restarts once, however often the bar was shown
    EXPECT_EQ(transition->delays, std::vector<float>{0.25f});
    Seconds(0.4);
    EXPECT_FALSE(progress->GetObject().ActiveSelf());
    EXPECT_FALSE(restartBar->GetObject().ActiveSelf());
    EXPECT_FALSE(healthBars->View()->Active());
    EXPECT_EQ(levels->ScenesHistory(), loadedBefore);  // the transition is not in yet
    Seconds(2);
    EXPECT_EQ(LoadedLevel(), "Run_1");
    EXPECT_EQ(levels->ScenesHistory().size(), loadedBefore.size() + 1);
    EXPECT_EQ(transition->hides, 1);
    EXPECT_TRUE(lobby->View()->Active());
    EXPECT_TRUE(stick->View()->IsEnabled());
}

TEST_F(Hud, DrawsTheLevelProgressBetweenItsBadges) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    Sky();
    hud->Show();
    hud->ShowProgressBar(true);
    hud->SetCurrentLevel(3);
    hud->SetNextLevel(4);
    // Fills 0.425 of the bar and puts the roller at -198 + 0.4 * 396 = -39.6.
    hud->SetLevelProgress(0.4f);
    Seconds(0.4);
    picture.Draw(*world);
    picture.WriteIfAsked("BEDSIDE_TEMPLATE_HUD_PICTURE");
    // Reads a pixel beside an object, in the picture's units, so the samples move with the roller
    // and not with fixed coordinates.
    const auto at = [&](const engine::Object& object, float dx) {
        return Pixel(picture,
                     root->FromScreen(object.GetComponent<engine::widgets::Widget>()->ScreenPosition()) +
                         glm::vec2(dx, 0));
    };
    const glm::vec3 filled = at(progress->roller->GetObject(), -60);
    const glm::vec3 empty = at(progress->roller->GetObject(), 60);
    EXPECT_GT(filled.y, 0.7f);  // green behind the roller
    EXPECT_LT(filled.z, 0.5f);
    EXPECT_LT(empty.y, 0.4f);  // the dark track ahead of it
    EXPECT_EQ(progress->currentLevel->Text(), "3");
}

}  // namespace
