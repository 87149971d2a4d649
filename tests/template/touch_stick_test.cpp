/*
 * Presses, drags and releases simulated fingers on the touch stick and compares its force, angle
 * and direction with where its knob and base are drawn. The fixture counts touches and releases
 * through the controller's callbacks, while some tests subscribe to the view's release event,
 * because a callback is spent after one run and the event is not. Several tests end a touch by
 * other means than lifting the finger, and then check that the finger still on the screen has no
 * further effect.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "shell/parameters/game_parameters_hub.h"
#include "template/template_fixture.h"
#include "template/touch_stick/touch_stick_controller.h"

namespace {

using Kelvane::TouchStickController;

class TouchStick : public testing_support::TemplateTest {
protected:
    void SetUp() override {
        TemplateTest::SetUp();
        stick = menu->Create<TouchStickController>();
        stick->OnTouch([this] { ++touches; }).OnRelease([this] { ++releases; });
        Frames(1);
        view = stick->View();
    }
    // The knob is measured from the stick's own centre, while Centre() is the place of the whole
    // stick, which moves to the finger.
    glm::vec2 Knob() const { return glm::vec2(view->sprStick->GetObject().LocalPosition()); }
    glm::vec2 Centre() const { return glm::vec2(view->GetObject().LocalPosition()); }

    std::shared_ptr<TouchStickController> stick;
    Kelvane::TouchStickView* view = nullptr;
    int touches = 0, releases = 0;
};

TEST_F(TouchStick, TheKnobFollowsTheHoldingFingerWithinItsRadius) {
    const float r = view->radius;
    struct Case {
        glm::vec2 drag;
        float force, angle;
        glm::vec2 direction;
    };
    // Force is the drag over the radius, capped at 1; the angle runs counterclockwise from the
    // right. A drag of 3r gives 1 at 0 degrees, and 50 straight up gives 50 / r at 90. Drawing
    // (-2r, -2r) gives 1 at -135, where both parts of the direction are -0.70711.
    for (const Case& c : {Case{{3 * r, 0}, 1, 0, {1, 0}}, Case{{0, 50}, 50 / r, 90, {0, 50 / r}},
                          Case{{-2 * r, -2 * r}, 1, -135, {-0.70711f, -0.70711f}}}) {
        SCOPED_TRACE(c.angle);
        const glm::vec2 at{100, -200};
        Press(at);
        MoveTo(at + c.drag);
        EXPECT_TRUE(stick->IsTouched());
        EXPECT_NEAR(stick->Force(), c.force, 1e-3f);
        EXPECT_NEAR(stick->Angle(), c.angle, 0.1f);
        EXPECT_NEAR(stick->Direction().x, c.direction.x, 1e-3f);
        EXPECT_NEAR(stick->Direction().y, c.direction.y, 1e-3f);
        EXPECT_NEAR(glm::length(Knob()), c.force * r, 0.01f);
        EXPECT_NEAR(Centre().x, at.x, 1);  // the stick jumped to the finger
        EXPECT_NEAR(Centre().y, at.y, 1);
        Release(at + c.drag);
    }
    EXPECT_EQ(touches, 1);  // the callbacks run once; the events every time
    EXPECT_EQ(releases, 1);
}

TEST_F(TouchStick, LetGoItSpringsBackToItsRestPointNearTheBottom) {
    int released = 0;
    view->EventRelease.Subscribe([&] { ++released; });
    Press({0, 300});
    MoveTo({80, 300});
    Release({80, 300});
    // The direction is zero at once on release, though the knob and base are still springing back.
    EXPECT_EQ(stick->Direction(), glm::vec2(0));
    Seconds(2);
    // The offset is a share of the height of 1792 counted from the bottom, while positions count
    // from the middle: 358.4 - 896 = -537.6. The offset of 0.5 below gives 896 - 896 = 0.
    EXPECT_FLOAT_EQ(Centre().y, 0.2f * 1792 - 1792 / 2.f);  // -537.6
    EXPECT_NEAR(glm::length(Knob()), 0, 0.5f);
    EXPECT_EQ(released, 1);

    stick->SetStickOffset(0.5f);  // a rest point halfway up
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Centre().y, 0);
}

TEST_F(TouchStick, ASecondFingerMovesNothingButItsDragIsStillSeen) {
    Press({0, 0}, 0);
    MoveTo({40, 0}, 0);
    const glm::vec2 knob = Knob();
    Press({-300, 500}, 1);
    MoveTo({-300, 560}, 1);
    EXPECT_EQ(Knob(), knob);
    EXPECT_NEAR(Centre().x, 0, 1);
    // A move of 60 units is 30 pixels here, as two units make one pixel. The delta covers a single
    // frame and is zero again after the next.
    EXPECT_FLOAT_EQ(stick->DragDelta().y, 30);  // in pixels
    Frames(1);
    EXPECT_EQ(stick->DragDelta(), glm::vec2(0));
    Release({-300, 560}, 1);
    // Lifting the second finger must not end the touch, which belongs to the first.
    EXPECT_TRUE(stick->IsTouched());
    EXPECT_EQ(releases, 0);
}

TEST_F(TouchStick, AForcedStopLetsGoOfTheFingerForGood) {
    int released = 0;
    view->EventRelease.Subscribe([&] { ++released; });
    Press({0, 0});
    MoveTo({60, 0});
    // The stop comes from the global hub while the finger is still down. It raises the release
    // event itself, so the real release further on must not raise it again.
    GameParametersHub::NeedToStopMoving();
    EXPECT_FALSE(stick->IsTouched());
    EXPECT_EQ(released, 1);
    MoveTo({100, 60});
    EXPECT_EQ(stick->Direction(), glm::vec2(0));
    Release({100, 60});
    EXPECT_EQ(released, 1);
    Seconds(2);
    EXPECT_NEAR(glm::length(Knob()), 0, 0.5f);
}

TEST_F(TouchStick, OnlyTheLastTouchCallbackRunsAndADisabledStickKeepsItPending) {
    int first = 0, second = 0;
    // OnTouch() replaces the callback set before, including the one from the fixture, which is why
    // touches stays 0. The tap on the disabled stick does not use the callback up; the first tap
    // after enabling does, and the second finds none left.
    stick->OnTouch([&] { ++first; }).OnTouch([&] { ++second; }).SetEnable(false);
    Tap({0, 0});
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(stick->IsTouched());
    stick->SetEnable(true);
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(touches, 0);
}

TEST_F(TouchStick, TurningItOffLetsGoAndFadingItKeepsItWorking) {
    Press({0, 0});
    MoveTo({50, 0});
    stick->SetEnable(false).SetVisible(false);
    EXPECT_FALSE(stick->IsTouched());
    Seconds(0.2);
    EXPECT_FLOAT_EQ(view->sprStick->Alpha(), 0);
    EXPECT_FLOAT_EQ(view->sprBackground->Alpha(), 0);
    // The finger is lifted while the stick is off, so the Press() at the end is a new touch and
    // not the old one carried on.
    Release({50, 0});
    stick->SetEnable(true).SetVisible(true);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(view->sprStick->Alpha(), view->maxAlpha);
    Press({0, 0});
    EXPECT_TRUE(stick->IsTouched());
}

TEST_F(TouchStick, ShowingFadesItInLateAndHidingLetsGo) {
    stick->Show();
    Seconds(0.15);
    const float early = view->Alpha();
    Seconds(0.3);
    EXPECT_FLOAT_EQ(view->Alpha(), 1);
    EXPECT_LT(early, 1);
    Press({0, 0});
    Seconds(0.3);
    EXPECT_FLOAT_EQ(view->Alpha(), 0.75f);  // brightened under the finger
    // Hiding lets go at once, before the fade is over, and runs the release callback although the
    // finger is still down.
    stick->Hide();
    EXPECT_FALSE(stick->IsTouched());
    EXPECT_EQ(releases, 1);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(view->Alpha(), 0);
}

TEST_F(TouchStick, DrawsABaseAndAKnobAtItsRestPoint) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    Sky();
    stick->Show();
    // The finger stays down for the picture, so the knob is drawn away from the centre and both
    // parts can be sampled.
    Press({120, -300});
    MoveTo({190, -250});
    Seconds(0.3);
    picture.Draw(*world);
    picture.WriteIfAsked("BEDSIDE_TEMPLATE_TOUCH_STICK_PICTURE");
    const glm::vec3 sky = Pixel(picture, {-300, 600});
    const glm::vec2 knobAt = root->FromScreen(view->sprStick->ScreenPosition());
    const glm::vec2 centre = root->FromScreen(view->sprBackground->ScreenPosition());
    const glm::vec3 knob = Pixel(picture, knobAt);
    // The base is sampled across the centre from the knob, at half the knob's distance, so that
    // the knob does not cover the point.
    const glm::vec3 base = Pixel(picture, centre - (knobAt - centre) * 0.5f);
    EXPECT_LT(base.x, sky.x - 0.1f);   // a dark base over the world
    EXPECT_GT(knob.x, base.x + 0.1f);  // and a pale knob on it
}

}  // namespace
