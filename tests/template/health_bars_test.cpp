/*
 * Checks the health bar layer from the arithmetic of one fill up to the drawn picture. The
 * controller hands out bars by index, and the tests set values and places either through it or on
 * the bar item itself, then let time pass to watch the trailing fill, the blinking and the layer's
 * fade. Values are shares of a maximum, and places are units from the middle of the screen.
 */
#include <gtest/gtest.h>

#include "engine/scene/camera.h"
#include "support/picture.h"
#include "template/health_bars/health_bar_controller.h"
#include "template/looks/kit.h"
#include "template/template_fixture.h"

namespace {

using Kelvane::HealthBarController;
using Kelvane::HealthBarItem;
using Kelvane::HealthBarKind;

class HealthBars : public testing_support::TemplateTest {
protected:
    // The camera stands ten units back on the z axis and is made the main one, so the world origin
    // lies straight ahead of it. Show is called here too, which means that a test starts with the
    // layer's fade-in already under way.
    void SetUp() override {
        TemplateTest::SetUp();
        engine::Object* eye = scene->CreateRoot("Camera");
        eye->SetLocalPosition({0, 0, -10});
        camera = &eye->AddComponent<engine::Camera>();
        camera->MakeMain();
        bars = menu->Create<HealthBarController>();
        bars->Show();
    }
    HealthBarItem& Bar(int index) { return *bars->View()->Bar(index); }
    /// A bar of that kind at a value out of 100.
    HealthBarItem& BarAt(HealthBarKind kind, float value) {
        // The lowest free index is given out, so the first bar a test makes has index 0.
        HealthBarItem& bar = Bar(bars->RequestBar(kind));
        bar.SetMaxValue(100);
        bar.SetValueInstant(value);
        return bar;
    }

    engine::Camera* camera = nullptr;
    std::shared_ptr<HealthBarController> bars;
};

// Width is 16 plus 168 times the share: 25 of 100 gives 16 + 42 = 58, and 100 gives 184. Even an
// empty bar keeps its 16 units. SetValueInstant moves both fills together.
TEST_F(HealthBars, AFillIsItsOffsetPlusItsShareOfTheWidth) {
    const std::pair<float, float> cases[] = {{100, 184}, {0, 16}, {50, 100}, {25, 58}};
    for (auto [value, width] : cases) {
        HealthBarItem& bar = BarAt(HealthBarKind::Enemy, value);
        EXPECT_EQ(bar.fill->width, width) << value;
        EXPECT_EQ(bar.previousFill->width, width) << value;
    }
}

TEST_F(HealthBars, TheTrailingFillCatchesUpInAQuarterSecondAndTheSameValueRestartsNothing) {
    HealthBarItem& bar = BarAt(HealthBarKind::Player, 100);
    const int index = 0;
    bars->UpdateBar(index, 50, {0, 100, 0});
    EXPECT_EQ(bar.fill->width, 100);
    EXPECT_EQ(bar.previousFill->width, 184);
    Seconds(0.15);
    const float midway = bar.previousFill->width;
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 184);
    bars->UpdateBar(index, 50, {0, 120, 0});  // the same value: only the place changes
    EXPECT_EQ(bar.Position().y, 120);
    // 0.27 s in all since the change, just over the quarter second. Had the repeated value started
    // the trail afresh, it would have had only 0.12 s and still be on its way.
    Seconds(0.12);
    EXPECT_EQ(bar.previousFill->width, 100);
}

// Both bars hold the same values, so only their kind can make the difference. 25 of 100 is not yet
// low and 15 is.
TEST_F(HealthBars, OnlyAPlayersLowBarBlinksThroughItsColours) {
    HealthBarItem& player = BarAt(HealthBarKind::Player, 25);
    HealthBarItem& enemy = BarAt(HealthBarKind::Enemy, 25);
    EXPECT_FALSE(player.IsBlinking());
    player.SetValue(15);
    enemy.SetValue(15);
    EXPECT_TRUE(player.IsBlinking());
    EXPECT_FALSE(enemy.IsBlinking());

    std::vector<engine::Color> seen;
    for (int i = 0; i < 4; ++i) {
        // Sampled a little over a quarter second apart, so that successive samples fall on
        // alternate colours, beginning with the second one.
        Seconds(0.27);
        seen.push_back(player.background->color);
    }
    EXPECT_EQ(seen[0], player.blinkColors[1]);
    EXPECT_EQ(seen[1], player.blinkColors[0]);
    EXPECT_EQ(seen[2], player.blinkColors[1]);
    EXPECT_EQ(enemy.background->color, enemy.defaultColor);

    player.SetValue(60);
    // No frame has run since the value rose, so the default colour must come back in the call
    // itself.
    EXPECT_EQ(player.background->color, player.defaultColor);
}

TEST_F(HealthBars, TheLowestFreeBarIsTakenFirstAndBarsAreNeverMadeTwice) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(bars->RequestBar(HealthBarKind::Enemy), i);
    // Released in the order 2, 0 but handed out again as 0, 2: the lowest index wins, not the
    // latest release. A new bar is made only when 0, 1 and 2 are all taken.
    bars->ReleaseBar(2);
    bars->ReleaseBar(0);
    bars->ReleaseBar(7);  // no such bar
    bars->SetPosition(-1, {1, 1, 0});
    EXPECT_EQ(bars->RequestBar(HealthBarKind::Player), 0);
    // Bar 0 was an enemy's before, so a reused bar has to take the sprite of the kind now asked
    // for.
    EXPECT_EQ(Bar(0).fill->SpriteName(), "bar_player");
    EXPECT_EQ(bars->RequestBar(HealthBarKind::Enemy), 2);
    EXPECT_EQ(bars->View()->BarCount(), 3);
    EXPECT_EQ(bars->RequestBar(HealthBarKind::Enemy), 3);
}

TEST_F(HealthBars, WorldPointsArePlacedWhereTheCameraSeesThem) {
    const int index = bars->RequestBar(HealthBarKind::Enemy);
    bars->SetPositionWorld(index, {0, 0, 0});  // straight ahead
    EXPECT_NEAR(Bar(index).Position().x, 0, 0.5f);
    EXPECT_NEAR(Bar(index).Position().y, 0, 0.5f);

    // A point that the camera sees at a quarter of the screen's height from the top.
    const glm::vec3 up = camera->ScreenPointToRay({207, 672}).direction;
    // Any distance along the ray lands on the same screen point, so the 10 is free. The ray passes
    // through 672 of 896 pixels up, which on a layer 1792 units high with its origin in the middle
    // is 448, or 1792 / 4.
    bars->UpdateBarWorld(index, 1, camera->GetObject().Position() + up * 10.f);
    EXPECT_NEAR(Bar(index).Position().y, 1792 / 4, 1);
    EXPECT_NEAR(Bar(index).Position().x, 0, 1);
}

TEST_F(HealthBars, TheLayerFadesInAndOutAsAWhole) {
    Kelvane::HealthBarView& view = *bars->View();
    EXPECT_TRUE(view.GetObject().ActiveSelf());
    Seconds(0.3);
    EXPECT_FLOAT_EQ(view.Alpha(), 1);
    bars->Hide();
    // Partway through the fade the layer must still be active; it is switched off only once the
    // fade is over.
    Seconds(0.1);
    EXPECT_GT(view.Alpha(), 0);
    EXPECT_TRUE(view.Active());
    Seconds(0.2);
    EXPECT_FALSE(view.Active());
    EXPECT_FALSE(view.GetObject().ActiveSelf());
}

TEST_F(HealthBars, BarsDrawInTheGamesLook) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    Sky();
    BarAt(HealthBarKind::Player, 90).SetPosition({0, 300, 0});
    HealthBarItem& hurt = BarAt(HealthBarKind::Enemy, 80);
    hurt.SetPosition({0, 100, 0});
    HealthBarItem& low = BarAt(HealthBarKind::Player, 40);
    low.SetPosition({0, -100, 0});
    Seconds(0.3);
    // The values drop 0.1 s before the drawing, so the trail is still moving. The enemy's fill
    // shrinks from 150.4 to 66.4 units while its trail lies somewhere between the two.
    hurt.SetValue(30);
    low.SetValue(10);
    Seconds(0.1);
    picture.Draw(*world);
    picture.WriteIfAsked("BEDSIDE_TEMPLATE_BARS_PICTURE");

    const auto pixel = [&](glm::vec2 units) { return Pixel(picture, units); };
    EXPECT_NEAR(pixel({0, 300}).y, engine::Color::Hex("62DD45").g, 0.04f);    // the player's fill
    EXPECT_NEAR(pixel({-60, 100}).x, engine::Color::Hex("FF6B6B").r, 0.04f);  // the enemy's
    EXPECT_GT(pixel({0, 100}).z, 0.6f);  // the trailing fill, pale, beyond it
}

}  // namespace
