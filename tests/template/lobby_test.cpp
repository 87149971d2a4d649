/*
 * Checks the lobby as the screen between loading a level and playing it. The fixture brings the
 * real lobby, HUD and stick; a test shows the lobby, waits 0.6 s for its bars to arrive and then
 * taps. A tap on the open screen starts the level and hands over to the HUD, while a tap on the
 * settings button only puts the lobby away. The HUD's current level tells the two apart, as it
 * stays 0 until a start.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "support/shell_scene.h"
#include "template/health_bars/health_bar_view.h"
#include "template/level_flow_fixture.h"
#include "template/widgets/ui_button_trigger.h"
#include "ui/overlays/live_overlays.h"
#include "ui/screens/tkgui.h"

namespace {

using Kelvane::LobbyView;

class Lobby : public testing_support::LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        view = lobby->View();
    }
    LobbyView* view = nullptr;
};

TEST_F(Lobby, TheFirstTouchStartsTheLevelShownOnceAndHandsOverToTheHud) {
    lobby->Show();
    Seconds(0.6);
    EXPECT_EQ(view->lblLevel->Text(), "Level 1");  // a fresh profile
    EXPECT_TRUE(view->Active());

    Tap({0, 200});
    EXPECT_EQ(hud->CurrentLevel(), 1);
    EXPECT_EQ(hud->NextLevel(), 2);
    EXPECT_TRUE(healthBars->View()->Active());
    Seconds(0.6);
    EXPECT_FALSE(view->Active());
    EXPECT_FLOAT_EQ(stick->View()->sprStick->Alpha(), 0);  // the stick works unseen in play
    EXPECT_TRUE(stick->View()->IsEnabled());

    // The 7 is a marker: a second start would set the level back to 1.
    hud->SetCurrentLevel(7);
    Tap({0, 200});
    EXPECT_EQ(hud->CurrentLevel(), 7);  // a second touch starts nothing
}

TEST_F(Lobby, StartingPlayHidesTheLiveScreensAndShowsTheLiveHud) {
    using Torvik::UI::UIEntity;
    engine::Object* ui = scene->CreateRoot("UI");
    // The parent is off while the parts are added, so they come alive together, after uIEntity has
    // been set and the HUD built.
    ui->SetActive(false);
    ui->AddComponent<engine::Canvas>();
    auto& gui = ui->AddComponent<Torvik::UI::TKGUI>();
    auto& live = ui->CreateChild("Lobby")->AddComponent<LobbyOverlay>();
    live.uIEntity = UIEntity::MainMenu;
    engine::Object* hudObject = &testing_support::BuildTestHud(*ui).GetObject();
    ui->SetActive(true);
    gui.ShowUI<LobbyOverlay>();
    Seconds(1);
    // The overlay must be seen on first, or its being off after the tap would prove nothing.
    ASSERT_TRUE(live.GetObject().ActiveSelf());

    lobby->Show();
    Seconds(0.6);
    Tap({0, 200});
    Seconds(1);
    EXPECT_FALSE(live.GetObject().ActiveSelf());
    EXPECT_TRUE(hudObject->ActiveSelf());
}

TEST_F(Lobby, ShowsTheStoredLevelAndItsBarsSlideInFromBeyondTheEdges) {
    SetProfile(4);
    lobby->Show();
    const float H = view->GetWidget()->height;
    // Read before any time passes, so Show itself must put the bars outside. With a height of 1920
    // and a bar of 200 the top bar's centre is at 960 + 100 = 1060, its lower edge just on the
    // screen's edge.
    EXPECT_FLOAT_EQ(view->top->GetObject().LocalPosition().y, H / 2 + view->top->height / 2);
    EXPECT_FLOAT_EQ(view->bottom->GetObject().LocalPosition().y, -H / 2 - view->bottom->height / 2);
    EXPECT_FLOAT_EQ(view->Alpha(), 0);
    Seconds(0.6);
    EXPECT_EQ(view->lblLevel->Text(), "Level 5");
    // At rest the bars overlap the edges a little. In the same example the top one is at 960 - 100
    // + 10 = 870, 10 units beyond the edge, and the bottom one at -880, 20 units beyond.
    EXPECT_FLOAT_EQ(view->top->GetObject().LocalPosition().y, H / 2 - view->top->height / 2 + 10);
    EXPECT_FLOAT_EQ(view->bottom->GetObject().LocalPosition().y, -H / 2 + view->bottom->height / 2 - 20);
    EXPECT_FLOAT_EQ(view->Alpha(), 1);
}

TEST_F(Lobby, TheSettingsButtonPutsTheLobbyAwayWithoutStartingTheLevel) {
    lobby->Show();
    Seconds(0.6);
    TapOn(*view->btnSettings->GetWidget());
    Seconds(0.6);
    EXPECT_FALSE(view->Active());
    EXPECT_FALSE(stick->View()->IsEnabled());
    Tap({0, 200});
    // The same tap that starts a level from the open lobby must do nothing now.
    EXPECT_EQ(hud->CurrentLevel(), 0);

    // Back from the settings, the lobby starts the level again.
    lobby->Show();
    Seconds(0.6);
    Tap({0, 200});
    EXPECT_EQ(hud->CurrentLevel(), 1);
}

TEST_F(Lobby, DrawsTheLevelOnTheTopRibbonAndTheSettingsAtTheBottom) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    Sky();
    SetProfile(11);
    lobby->Show();
    Seconds(0.6);
    picture.Draw(*world);
    picture.WriteIfAsked("BEDSIDE_TEMPLATE_LOBBY_PICTURE");
    const float H = view->GetWidget()->height;
    // Points are measured from the middle of the screen, so this one is 40 units below the top
    // edge, left of the centre.
    EXPECT_LT(Pixel(picture, {-380, H / 2 - 40}).x, 0.3f);  // the dark ribbon
    EXPECT_GT(Pixel(picture, {0, 0}).z, 0.9f);              // the world shows between the bars
    // Sampled 50 units below the button's centre.
    const glm::vec3 gear = Pixel(
        picture, root->FromScreen(view->btnSettings->GetWidget()->ScreenPosition()) + glm::vec2(0, -50));
    EXPECT_GT(gear.y, 0.75f);  // the green settings button
    EXPECT_LT(gear.x, 0.5f);
}

}  // namespace
