/*
 * Checks the small HUD pieces one at a time: the toast through its controller, the others as
 * widgets built directly under the fixture's root object. Most tests set a value or start an
 * animation, let simulated time pass and read the label, position or alpha at chosen moments.
 * Those moments are picked to fall before, during and after a movement, so a change of duration in
 * a widget can fail a test whose end state is still right.
 */
#include <gtest/gtest.h>

#include "template/core/panel_links.h"
#include "template/hud_widgets/hud_bars.h"
#include "template/hud_widgets/hud_pieces.h"
#include "template/hud_widgets/popup_notify.h"
#include "template/looks/hud_widgets_look.h"
#include "template/template_fixture.h"
#include "template/widgets/ui_button_trigger.h"

namespace {

using Kelvane::PopupNotifyController;
using Kelvane::RollerEnlarger;
namespace looks = Kelvane::looks;

class PopupNotify : public testing_support::TemplateTest {
protected:
    void SetUp() override {
        TemplateTest::SetUp();
        popup = menu->Create<PopupNotifyController>();
    }
    std::shared_ptr<PopupNotifyController> popup;
};

TEST_F(PopupNotify, ASecondToastWhileOneIsUpOnlyChangesItsText) {
    // The times add up from the first Show(): at 1.4 s the toast is still well visible, at 1.7 s
    // it is active and at 1.8 s it is gone. Had the second Show() at 0.5 s started the 1.75 s
    // anew, it would last until 2.25 s.
    popup->SetDescription("Advertising is not ready yet.").Show();
    Seconds(0.5);
    popup->SetDescription("Try again soon").Show();
    EXPECT_EQ(popup->View()->description->Text(), "Try again soon");
    Seconds(0.9);
    EXPECT_GT(popup->View()->container->Alpha(), 0.5f);
    Seconds(0.3);
    EXPECT_TRUE(popup->View()->Active());
    Seconds(0.1);
    EXPECT_FALSE(popup->View()->Active()) << "gone 1.75 s after the first";

    // Once the toast is gone, Show() is a fresh start again: the container is back at its low
    // point in the same moment, before any frame has run.
    popup->Show();
    EXPECT_TRUE(popup->View()->Active());
    EXPECT_FLOAT_EQ(popup->View()->container->GetObject().LocalPosition().y, -100) << "rising anew";
}

TEST_F(PopupNotify, TheOlderPanelsReachTheToastThroughTheMenu) {
    // No controller is passed in. The toast that opens must be the one the fixture created in the
    // menu.
    Kelvane::ShowPopupNotify("Advertising is not ready yet.");
    ASSERT_TRUE(popup->View()->Active());
    EXPECT_EQ(popup->View()->description->Text(), "Advertising is not ready yet.");
}

class SmallWidgets : public testing_support::TemplateTest {
protected:
    engine::Object& Holder() { return *rootObject; }
};

TEST_F(SmallWidgets, TheCashBarCountsUpSmoothlyAndLandsExactlyOnItsValue) {
    Kelvane::CashBar& bar = looks::CashCounter(Holder(), {0, 700}, 10);
    // The first value appears at once, with no frame in between; the counting begins with the
    // second.
    bar.SetValue(100);
    EXPECT_EQ(bar.label->Text(), "100");
    bar.SetValue(250.f);
    std::vector<int> shown;
    // The limit of 60 frames turns a count that never ends into a failed check below instead of a
    // test that hangs.
    for (int i = 0; i < 60 && bar.IsAnimate(); ++i) {
        Frames(1);
        shown.push_back(std::stoi(bar.label->Text()));
    }
    EXPECT_FALSE(bar.IsAnimate());
    EXPECT_EQ(bar.label->Text(), "250");
    EXPECT_GT(shown.size(), 10u) << "not in one jump";
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    // Near 250 neighbouring floats lie about 0.000015 apart, so this literal rounds to exactly 250
    // and must not start a new count.
    bar.SetValue(250.000001f);
    EXPECT_FALSE(bar.IsAnimate()) << "no change";
}

TEST_F(SmallWidgets, TheBarsDropInAndLeaveUpwardsAndTheRestartBarHearsItsButtonOnlyWhileShown) {
    Kelvane::ButtonsBar& bar = looks::RestartBar(Holder(), {300, 700}, 10);
    int restarts = 0;
    bar.EventRestart.Subscribe([&restarts] { ++restarts; });
    bar.Show();
    // Read before any frame: Show() itself puts the container 60 above its place, and the drop to
    // 0 follows within 0.3 s.
    EXPECT_FLOAT_EQ(bar.container->GetObject().LocalPosition().y, 60);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(bar.container->GetObject().LocalPosition().y, 0);
    TapOn(*bar.btnRestart->GetWidget());
    EXPECT_EQ(restarts, 1);
    bar.Hide();
    Seconds(0.3);
    EXPECT_FALSE(bar.GetObject().ActiveSelf());
    // A hidden button cannot be tapped, so OnClick() is called directly. The count staying at 1
    // shows that the bar ignores the button itself while hidden.
    bar.btnRestart->OnClick();
    EXPECT_EQ(restarts, 1);
}

TEST_F(SmallWidgets, TheDropButtonAnimatesOnlyAChangeOfWhatIsWanted) {
    Kelvane::DropButton& drop = looks::DropHandsButton(Holder(), {-300, 0}, 10);
    Frames(1);
    // The odd alpha is a marker. A real showing ends at alpha 1, as the later check proves, so 0.4
    // surviving means that no animation ran.
    drop.btn->SetAlpha(0.4f);
    drop.Show();  // shown from the start: nothing happens
    Seconds(0.6);
    EXPECT_FLOAT_EQ(drop.btn->Alpha(), 0.4f);

    drop.Hide();
    Seconds(0.6);
    EXPECT_FALSE(drop.Active());
    EXPECT_FLOAT_EQ(drop.btn->Scale(), 0);
    drop.Show();
    Seconds(0.6);
    EXPECT_TRUE(drop.GetObject().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(drop.btn->Alpha(), 1);
    EXPECT_FLOAT_EQ(drop.btn->Scale(), 1);
    int settings = 0;
    drop.EventSettings.Subscribe([&settings] { ++settings; });
    TapOn(*drop.btn->GetWidget());
    EXPECT_EQ(settings, 1) << "with no level loaded it only tells";
}

TEST_F(SmallWidgets, TheCrosshairSpringsBackOverItsTime) {
    Kelvane::CrossChair& cross = looks::Crosshair(Holder(), {0, 0}, 10);
    const Kelvane::CrossChair::Item& tick = cross.items.front();
    cross.ShotAnimation();
    // A shot throws the tick to its outer position at once; only the way back takes time. It is
    // part of the way at 0.15 s and exactly home by 0.45 s.
    EXPECT_EQ(tick.transform->LocalPosition(), tick.outPos);
    Seconds(0.15);
    const float half = tick.transform->LocalPosition().y;
    EXPECT_LT(half, tick.outPos.y);
    EXPECT_GT(half, tick.defaultPos.y);
    Seconds(0.3);
    EXPECT_EQ(tick.transform->LocalPosition(), tick.defaultPos);
}

TEST_F(SmallWidgets, TheNeedlesMultiplierIsThatOfTheZoneItPointsAt) {
    RollerEnlarger& roller = looks::MultiplierNeedle(Holder(), {0, 0}, 10);
    // Each zone is a width and a factor, laid out from the lower angle. Taking a swing of 80 as
    // example, a blend of 0.25 is at 20, the edge of the first zone, and still gives 2; 0.75 is at
    // 60, the edge of the second, and still gives 3. An edge belongs to the zone before it.
    roller.factors = {{20, 2}, {40, 3}, {20, 2}};
    struct Case {
        float blend;  // 0 the lower angle, 1 the upper
        float factor;
    };
    for (const Case c : {Case{0.5f, 3}, Case{0.25f, 2}, Case{0.75f, 3}, Case{1, 2}, Case{0, 2}}) {
        // A constant curve holds the needle at one blend whatever the time, so the factor depends
        // on the zones alone.
        roller.curve = engine::AnimationCurve::Constant(c.blend);
        EXPECT_FLOAT_EQ(roller.GetFactor(), c.factor) << c.blend;
    }
    // The widths now reach only 40, which a blend of 1 lies beyond. Outside the zones, or with
    // none at all, the factor is 1 and so changes nothing.
    roller.factors = {{20, 2}, {20, 3}};
    roller.curve = engine::AnimationCurve::Constant(1);
    EXPECT_FLOAT_EQ(roller.GetFactor(), 1) << "past the last zone";
    roller.factors.clear();
    EXPECT_FLOAT_EQ(roller.GetFactor(), 1);
}

TEST_F(SmallWidgets, TheNeedleSwingsToAndFroAndStaysWhereItStopped) {
    RollerEnlarger& roller = looks::MultiplierNeedle(Holder(), {0, 0}, 10);
    roller.curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    roller.Reset();
    const auto angle = [&] { return glm::degrees(glm::eulerAngles(roller.pivot->LocalRotation()).z); };
    EXPECT_NEAR(angle(), 0, 0.01f);
    roller.Animate(true);
    float lowest = 0, highest = 0;
    // Both ends are collected over the whole run, since the needle may turn at any frame. The
    // tolerance of 3 degrees is there because a frame seldom falls exactly on the turning point.
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        lowest = std::min(lowest, angle());
        highest = std::max(highest, angle());
    }
    EXPECT_NEAR(lowest, roller.lowerAngle, 3);
    EXPECT_NEAR(highest, roller.upperAngle, 3);
    roller.Animate(false);
    // Taken right after the stop: the needle must neither drift on nor return to where Reset() put
    // it.
    const float stopped = angle();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(angle(), stopped);
    EXPECT_FALSE(roller.IsAnimate());
}

TEST_F(SmallWidgets, TheWidgetsDrawInTheGamesLook) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    Sky();
    Kelvane::CashBar& cash = looks::CashCounter(Holder(), {-200, 760}, 10);
    cash.SetValue(1250);
    looks::RestartBar(Holder(), {310, 760}, 10);
    looks::DropHandsButton(Holder(), {300, -600}, 10);
    looks::Crosshair(Holder(), {0, 300}, 10);
    RollerEnlarger& roller = looks::MultiplierNeedle(Holder(), {0, -300}, 10);
    roller.Reset();
    roller.SetValue("x5");
    auto popup = menu->Create<PopupNotifyController>();
    popup->SetDescription("Advertising is not ready yet.").Show();
    // Long enough for the entry animations, yet short of the 1.75 s after which the toast would be
    // gone from the picture.
    Seconds(1.6);
    picture.Draw(*world);
    picture.WriteIfAsked("BEDSIDE_TEMPLATE_HUD_WIDGETS_PICTURE");
    // The point lies 80 units left of the bar's centre. The sky behind has a blue of 245 / 255,
    // about 0.96, so a value under 0.5 can only come from something drawn over it.
    EXPECT_LT(Pixel(picture, {-280, 760}).z, 0.5f) << "the dark pill of the cash bar";
}

}  // namespace
