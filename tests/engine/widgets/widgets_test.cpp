/*
 * Drives the widget toolkit through a whole test world and checks what comes out: sizes and
 * positions after layout, the draw order and quads handed to the renderer, and the messages
 * fingers cause. Layout, drawing and raycasts are asked of the widget system directly, while
 * presses go in through the world's input and need a frame to reach the widgets. The fixture's
 * screen has half a pixel per unit, so points given in units are twice as far apart as the pixels
 * in which drags and clip rectangles are counted. Pointer tests compare the shared log in order,
 * so a changed sequence fails as surely as a missing message.
 */
#include <gtest/gtest.h>

#include "engine/animation/tweens.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/ui.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite_widget.h"
#include "engine/widgets/tweeners.h"
#include "engine/widgets/widgets_fixture.h"

namespace {

using namespace engine::widgets;
using Strings = std::vector<std::string>;
using WidgetLayout = testing_support::WidgetTest;

TEST_F(WidgetLayout, TheRootIsTheScreenInUnitsOfItsHeight) {
    EXPECT_EQ(root->ActiveHeight(), 1792);
    EXPECT_FLOAT_EQ(root->PixelsPerUnit(), 0.5f);
    EXPECT_EQ(root->Size(), glm::vec2(828, 1792));
    EXPECT_EQ(root->ToScreen({0, 0}), glm::vec2(207, 448));
    // Pixels count from the bottom left and units from the centre, both with y upwards, so pixel
    // (0, 896) is the top left corner: (0 - 207) / 0.5 = -414 and (896 - 448) / 0.5 = 896.
    EXPECT_EQ(root->FromScreen({0, 896}), glm::vec2(-414, 896));
    EXPECT_EQ(UiRoot::Find(), root);
}

TEST_F(WidgetLayout, AnchoredEdgesFollowTheirTargetWhenTheScreenChanges) {
    // A view over the root, overhanging it by 10 on every side; a bar along its top; a badge at the bar's
    // right end.
    Widget& view = Add(*rootObject, "view", {0, 0}, {10, 10});
    // Four plain offsets move the left, bottom, right and top edges from the target's own: 828 +
    // 20 by 1792 + 20. The size is checked without a frame in between, so setting an anchor must
    // lay the widget out at once.
    view.SetAnchor(rootObject, -10, -10, 10, 10);
    EXPECT_EQ(view.Size(), glm::vec2(848, 1812));
    Widget& bar = Add(view.GetObject(), "bar", {0, 0}, {10, 10});
    // Here each edge has a share of the target's side and an offset from it, in the order left,
    // bottom, right, top. Both bottom and top hang from the upper edge (share 1), at -120 and -20,
    // so the height stays 100 on any screen and only the width stretches.
    bar.SetAnchor(&view.GetObject(), 0.f, 20, 1.f, -120, 1.f, -20, 1.f, -20);
    auto& badge = Add(bar.GetObject(), "badge", {0, 0}, {50, 50});
    badge.pivot = {1, 0.5f};
    badge.SetAnchor(&bar.GetObject(), 1.f, -60, 0.5f, -25, 1.f, -10, 0.5f, 25);

    struct Case {
        glm::vec2 screen;
        glm::vec2 rootSize;
    };
    // The second screen has another shape as well as another size: 1920 / 1792 pixels per unit
    // makes 1080 pixels 1008 units wide, while the height stays 1792.
    for (const Case& c : {Case{{414, 896}, {828, 1792}}, Case{{1080, 1920}, {1008, 1792}}}) {
        SCOPED_TRACE(c.screen.x);
        world->GetInput().SetScreenSize(c.screen);
        WidgetSystem::Get().Layout();
        EXPECT_EQ(root->Size(), c.rootSize);
        EXPECT_EQ(view.Size(), c.rootSize + 20.f);
        EXPECT_EQ(glm::vec2(view.GetObject().LocalPosition()), glm::vec2(0));
        EXPECT_EQ(bar.Size(), glm::vec2(c.rootSize.x + 20 - 40, 100));
        // The bar's middle is 70 below the view's top, halfway between 20 and 120. On the first
        // screen that is 1812 / 2 - 70 = 836 above the view's centre.
        EXPECT_EQ(glm::vec2(bar.GetObject().LocalPosition()), glm::vec2(0, (c.rootSize.y + 20) / 2 - 70));
        EXPECT_EQ(badge.Size(), glm::vec2(50, 50));
        // Its pivot is its right edge, 10 in from the bar's.
        EXPECT_EQ(glm::vec2(badge.GetObject().LocalPosition()), glm::vec2(bar.width / 2 - 10, 0));
    }
}

// A target without a widget has no edges, so all four offsets start from its position: x from 70
// to 130 and y from 190 to 210 around the marker at (100, 200).
TEST_F(WidgetLayout, AWidgetAnchoredToAnObjectWithoutAWidgetUsesItsPoint) {
    engine::Object* marker = rootObject->CreateChild("marker");
    marker->SetLocalPosition({100, 200, 0});
    Widget& tag = Add(*rootObject, "tag", {0, 0}, {1, 1});
    tag.SetAnchor(marker, -30, -10, 30, 10);
    EXPECT_EQ(tag.Size(), glm::vec2(60, 20));
    EXPECT_EQ(glm::vec2(tag.GetObject().LocalPosition()), glm::vec2(100, 200));
    // Clearing the anchors keeps the last place and only stops the following, so moving the marker
    // and laying out again must not carry the tag along.
    tag.ClearAnchors();
    marker->SetLocalPosition({0, 0, 0});
    WidgetSystem::Get().Layout();
    EXPECT_EQ(glm::vec2(tag.GetObject().LocalPosition()), glm::vec2(100, 200));
}

// Depth is compared inside one panel only, and the panels are ordered among themselves by their
// own depth. That is why a sprite of depth -100 on the popup still comes after one of depth 100 on
// the lower panel.
TEST_F(WidgetLayout, AlphaFadesEverythingBelowAndDepthOrdersEachPanel) {
    Widget& group = Add(*rootObject, "group", {0, 0}, {400, 400});
    group.SetAlpha(0.5f);
    auto& front = Add<SpriteWidget>(group.GetObject(), "front", {0, 0}, {100, 100}, 5);
    auto& back = Add<SpriteWidget>(group.GetObject(), "back", {0, 0}, {200, 200}, 1);
    front.SetAlpha(0.5f);
    auto& popup = Add<Panel>(*rootObject, "popup", {0, 0}, {300, 300});
    popup.depth = 10;
    auto& onPopup = Add<SpriteWidget>(popup.GetObject(), "on popup", {0, 0}, {50, 50}, -100);
    auto& low = Add<Panel>(*rootObject, "low panel", {0, 0}, {300, 300});
    low.depth = 2;
    auto& underPopup = Add<SpriteWidget>(low.GetObject(), "under popup", {0, 0}, {50, 50}, 100);

    // Alphas multiply down the tree: the group's 0.5 times the sprite's own 0.5.
    EXPECT_FLOAT_EQ(front.FinalAlpha(), 0.25f);
    std::vector<std::string> order;
    for (Widget* w : WidgetSystem::Get().DrawOrder()) order.push_back(w->GetObject().Name());
    EXPECT_EQ(order, (Strings{"group", "back", "front", "low panel", "under popup", "popup", "on popup"}));

    // What reaches the renderer: quads in that order, premultiplied by the faded alpha.
    std::vector<engine::CanvasDrawList> lists;
    WidgetSystem::Get().Build(lists);
    ASSERT_EQ(lists.size(), 1u);
    // Seven widgets are in the draw order but only the four sprites make quads. The plain group
    // and the two panels take a place in the order and draw nothing.
    ASSERT_EQ(lists[0].quads.size(), 4u);
    EXPECT_FLOAT_EQ(lists[0].quads[0].color.w, 0.5f);   // back
    EXPECT_FLOAT_EQ(lists[0].quads[1].color.w, 0.25f);  // front
    // The sprite is white, so its premultiplied red equals its alpha. A straight colour would
    // still be 1 here.
    EXPECT_FLOAT_EQ(lists[0].quads[1].color.x, 0.25f);
    EXPECT_FLOAT_EQ(lists[0].quads[3].color.w, 1.f);  // on popup
    (void)back;
    (void)onPopup;
    (void)underPopup;
}

TEST_F(WidgetLayout, AClippingPanelCutsWhatItDrawsAndWherePointersFindIt) {
    auto& list = Add<Panel>(*rootObject, "list", {0, 0}, {400, 200});
    list.clipping = true;
    // The row reaches from y = 80 to 220 while the panel ends at 100, so only its lowest 20 units
    // show. The two raycasts below both hit the row's own rectangle, at 90 inside the panel and at
    // 110 above it.
    auto& row = Add<SpriteWidget>(list.GetObject(), "row", {0, 150}, {300, 140});
    row.raycastTarget = true;
    std::vector<engine::CanvasDrawList> lists;
    WidgetSystem::Get().Build(lists);
    ASSERT_EQ(lists[0].quads.size(), 1u);
    // The panel's rectangle on the screen: 200 x 100 pixels about the centre.
    EXPECT_EQ(lists[0].quads[0].clip, glm::vec4(107, 398, 307, 498));
    EXPECT_EQ(WidgetSystem::Get().Raycast(Screen({0, 90})), &row);
    EXPECT_EQ(WidgetSystem::Get().Raycast(Screen({0, 110})), nullptr);
}

using Pointers = testing_support::WidgetTest;

// Hover comes before the press, and the click falls between up and out. The drag says 10 for a
// move of 20 units because its delta is in pixels, and lifting at the same point adds no further
// drag.
TEST_F(Pointers, APressHoversPressesDragsReleasesAndClicks) {
    Target(*rootObject, "button", {0, 0}, {300, 120});
    Press({0, 0}, 3);
    MoveTo({20, 0}, 3);
    Release({20, 0}, 3);
    EXPECT_EQ(log, (Strings{"button over #3", "button down #3", "button drag 10 #3", "button up #3",
                            "button click #3", "button out #3"}));
}

// A click needs the finger to be lifted over the widget that was pressed and never to have gone
// beyond the travel limit. 70 units are 35 pixels, under the 40 allowed. The last case goes 150
// pixels away and returns to its starting point, which must not bring the click back.
TEST_F(Pointers, OnlyAFingerLiftedOverItsWidgetCloseByClicks) {
    Target(*rootObject, "button", {0, 0}, {300, 120});
    struct Case {
        const char* name;
        glm::vec2 liftAt;
        bool clicks;
    };
    // 40 pixels of travel are 80 units here.
    for (const Case& c : {Case{"lifted on it", {70, 0}, true}, Case{"lifted beside it", {200, 0}, false},
                          Case{"dragged far and back", {0, 0}, false}}) {
        SCOPED_TRACE(c.name);
        log.clear();
        Press({0, 0});
        // The detour needs its own frame. Without it the finger would only be seen where it began.
        if (std::string(c.name) == "dragged far and back") MoveTo({0, 300});
        MoveTo(c.liftAt);
        Release(c.liftAt);
        EXPECT_EQ(std::count(log.begin(), log.end(), "button click #0"), c.clicks ? 1 : 0);
        // Whatever way the press ends, hovers must be paired: a widget left with an unmatched
        // "over" would look touched after the finger is gone.
        EXPECT_EQ(std::count(log.begin(), log.end(), "button over #0"),
                  std::count(log.begin(), log.end(), "button out #0"));
        EXPECT_NE(log.back(), "button over #0");
    }
}

// Three fingers are down at once and are lifted in a different order from their presses, so each
// release has to find the widget its own finger pressed. The point (150, 150) lies on "back",
// which reaches 200, but outside "front", which reaches 50.
TEST_F(Pointers, TheTopmostWidgetTakesThePressAndTwoFingersKeepTheirOwn) {
    Target(*rootObject, "back", {0, 0}, {400, 400}, 0);
    Target(*rootObject, "front", {0, 0}, {100, 100}, 3);
    auto& popup = Add<Panel>(*rootObject, "popup", {300, 0}, {100, 100});
    popup.depth = 1;
    Target(popup.GetObject(), "on popup", {0, 0}, {100, 100}, -5);
    Add<SpriteWidget>(*rootObject, "picture", {0, 0}, {1000, 1000}, 9);  // drawn on top, found by nobody

    Press({0, 0}, 1);
    Press({150, 150}, 2);
    Press({300, 0}, 4);
    Release({150, 150}, 2);
    Release({0, 0}, 1);
    Release({300, 0}, 4);
    EXPECT_EQ(log, (Strings{"front over #1", "front down #1", "back over #2", "back down #2",
                            "on popup over #4", "on popup down #4", "back up #2", "back click #2",
                            "back out #2", "front up #1", "front click #1", "front out #1", "on popup up #4",
                            "on popup click #4", "on popup out #4"}));
}

// The pressed widget goes on receiving drags while the finger is off it, and in each move the drag
// comes before the hover change. The drags read 0 because the log keeps only x and these moves are
// vertical.
TEST_F(Pointers, HoverFollowsTheFingerOffItsWidgetAndBack) {
    Target(*rootObject, "button", {0, 0}, {100, 100});
    Press({0, 0});
    MoveTo({0, 200});
    MoveTo({0, 10});
    world->GetInput().ReleaseAll();
    Frames();
    // A finger gone away without lifting clicks nothing.
    EXPECT_EQ(log, (Strings{"button over #0", "button down #0", "button drag 0 #0", "button out #0",
                            "button drag 0 #0", "button over #0", "button up #0", "button out #0"}));
}

TEST_F(Pointers, DisabledBehavioursAndHiddenWidgetsGetNothing) {
    // The hidden widget has the greater depth, so it would take the tap if inactive objects were
    // still found.
    Widget& hidden = Target(*rootObject, "hidden", {0, 0}, {100, 100}, 5);
    hidden.GetObject().SetActive(false);
    Widget& quiet = Target(*rootObject, "quiet", {0, 0}, {100, 100});
    quiet.GetObject().GetComponent<testing_support::PointerLog>()->SetEnabled(false);
    Tap({0, 0});
    EXPECT_TRUE(log.empty());
    quiet.GetObject().GetComponent<testing_support::PointerLog>()->SetEnabled(true);
    Tap({0, 0});
    // The five messages of a tap without movement are over, down, up, click and out.
    EXPECT_EQ(log.size(), 5u);
}

TEST_F(Pointers, WidgetsLieOverTheCanvasesBeneathThem) {
    engine::Canvas& canvas = engine::ui::ScreenCanvas("Canvas");
    engine::Button& below =
        engine::ui::PushButton(canvas.GetObject(), "Below", {.box = {.size = {600, 200}}});
    int belowClicks = 0;
    below.onClick.Subscribe([&] { ++belowClicks; });
    // The widget covers x from -300 to 0, so the first tap at -100 is on it and the second at 150
    // is clear of it.
    Target(*rootObject, "above", {-150, 0}, {300, 200});
    Frames();

    Tap({-100, 0});
    EXPECT_EQ(log,
              (Strings{"above over #0", "above down #0", "above up #0", "above click #0", "above out #0"}));
    EXPECT_EQ(belowClicks, 0);
    EXPECT_TRUE(engine::EventSystem::Get().IsPointOverUI(Screen({-100, 0})));
    log.clear();
    Tap({150, 0});  // the canvas's button beside the widget
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(belowClicks, 1);
}

TEST_F(Pointers, AScreenCanvasDrawnAboveTheRootTakesItsPointsFromTheWidgets) {
    engine::Canvas& canvas = engine::ui::ScreenCanvas("Canvas");
    canvas.sortingOrder = 5;
    engine::Button& card = engine::ui::PushButton(canvas.GetObject(), "Card", {.box = {.size = {300, 200}}});
    int cardClicks = 0;
    card.onClick.Subscribe([&] { ++cardClicks; });
    // This widget nearly fills the 828 x 1792 root, so every tap below lands on it. Only the
    // drawing order of canvas and root decides whether it or the card gets the tap.
    Target(*rootObject, "screen", {0, 0}, {800, 1700});
    Frames();

    Tap({0, 0});  // on the card, which is drawn above the root
    EXPECT_EQ(cardClicks, 1);
    EXPECT_TRUE(log.empty()) << ::testing::PrintToString(log);
    Tap({0, 500});  // beside it, the widget's
    EXPECT_EQ(log.size(), 5u);

    root->sortingOrder = 5;  // roots are drawn after canvases of the same order
    log.clear();
    Tap({0, 0});
    EXPECT_EQ(cardClicks, 1);
    EXPECT_EQ(log.size(), 5u);
}

using ToolkitButton = testing_support::WidgetTest;

// The button is told the held and disabled sprites but not the normal ones, so it has to take the
// green sprite and the face's colour from the widget itself and return to them after a press.
TEST_F(ToolkitButton, TintsItsTargetAndClicksOnlyWhileEnabled) {
    auto& face = Add<SpriteWidget>(*rootObject, "face", {0, 0}, {300, 120});
    face.raycastTarget = true;
    face.color = engine::Color::Hex("62DD45");
    auto atlas = std::make_shared<Atlas>();
    atlas->Shape("green", engine::kWhite, 30)
        .Shape("grey", engine::kWhite, 30)
        .Shape("held", engine::kWhite, 20);
    face.atlas = atlas;
    face.SetSpriteName("green");
    auto& button = face.GetObject().AddComponent<Button>();
    // With no duration the tint lands within the frame of the press, so the colours can be
    // compared exactly.
    button.duration = 0;
    button.pressedSprite = "held";
    button.disabledSprite = "grey";
    int clicks = 0;
    button.onClick.Subscribe([&] { ++clicks; });
    Frames();

    Press({0, 0});
    EXPECT_EQ(button.CurrentState(), Button::State::Pressed);
    EXPECT_EQ(face.color, button.pressed);
    EXPECT_EQ(face.SpriteName(), "held");
    Release({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(face.color, engine::Color::Hex("62DD45"));
    EXPECT_EQ(face.SpriteName(), "green");

    button.SetIsEnabled(false);
    Frames();
    EXPECT_EQ(face.color, button.disabledColor);
    EXPECT_EQ(face.SpriteName(), "grey");
    Tap({0, 0});
    // There are two separate switches: SetIsEnabled turns the button to its disabled look,
    // SetEnabled turns the component off. The first tap meets one switched off, the second the
    // other, and neither may click.
    button.SetEnabled(false);
    button.SetIsEnabled(true);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);

    // A cleared target leaves the widget alone.
    button.SetEnabled(true);
    button.tweenTarget.Reset();
    Press({0, 0});
    EXPECT_EQ(face.color, engine::Color::Hex("62DD45"));
    Release({0, 0});
    EXPECT_EQ(clicks, 2);
}

// Switching the component off must restore the scale at once, with no frame run, since it gets no
// more updates to finish an animation. The later release must not start one either.
TEST_F(ToolkitButton, ItsScaleGrowsUnderTheFingerAndSettlesWhenSwitchedOff) {
    Widget& face = Add(*rootObject, "face", {0, 0}, {300, 120});
    face.raycastTarget = true;
    auto& scale = face.GetObject().AddComponent<ButtonScale>();
    scale.duration = 0.1f;
    Frames();
    Press({0, 0});
    Seconds(0.2);
    EXPECT_EQ(face.GetObject().LocalScale(), glm::vec3(1.05f));
    scale.SetEnabled(false);
    EXPECT_EQ(face.GetObject().LocalScale(), glm::vec3(1));
    Release({0, 0});
    Seconds(0.2);
    EXPECT_EQ(face.GetObject().LocalScale(), glm::vec3(1));
}

using TweenComponents = testing_support::WidgetTest;

TEST_F(TweenComponents, PlayOnceLoopAndPingPong) {
    struct Case {
        TweenStyle style;
        double after;
        float x;
        bool enabled;
    };
    // The times count from the end of the half-second delay, for a run of one second. After 1.25
    // seconds a loop is a quarter into its second run (25), while a ping-pong is a quarter of the
    // way back (75).
    for (const Case& c : {Case{TweenStyle::Once, 1.5, 100, false}, Case{TweenStyle::Loop, 1.25, 25, true},
                          Case{TweenStyle::PingPong, 1.25, 75, true}}) {
        SCOPED_TRACE(static_cast<int>(c.style));
        engine::Object* mover = rootObject->CreateChild("mover");
        auto& tween = mover->AddComponent<PositionTween>();
        tween.to = {100, 0, 0};
        tween.style = c.style;
        tween.startDelay = 0.5f;
        int finished = 0;
        tween.onFinished.Subscribe([&] { ++finished; });
        // Steps of 1/64 add up exactly in binary. One step moves the object by about 1.56, so the
        // tolerance of 0.01 notices a single step too many or too few.
        Seconds(0.5 + c.after, 1.0 / 64);
        EXPECT_NEAR(mover->LocalPosition().x, c.x, 0.01f);
        EXPECT_EQ(tween.Enabled(), c.enabled);
        EXPECT_EQ(finished, c.enabled ? 0 : 1);
        engine::Destroy(mover);
    }
}

// A finished tween switches itself off. Resetting writes the starting value at once, and playing
// switches it on again. Reversing at the halfway point goes back from there, so 0.25 seconds are
// enough to reach 0.
TEST_F(TweenComponents, ResetAndPlayForwardRunsItAgainAndReverseComesBack) {
    auto& fade = Add(*rootObject, "fade", {0, 0}, {10, 10}).GetObject().AddComponent<AlphaTween>();
    fade.from = 0;
    fade.to = 1;
    fade.duration = 0.5f;
    Seconds(1);
    EXPECT_FALSE(fade.Enabled());
    fade.ResetToBeginning();
    EXPECT_FLOAT_EQ(fade.GetObject().GetComponent<Widget>()->Alpha(), 0);
    fade.PlayForward();
    Seconds(0.25, 1.0 / 64);
    EXPECT_NEAR(fade.GetObject().GetComponent<Widget>()->Alpha(), 0.5f, 0.01f);
    fade.PlayReverse();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(fade.GetObject().GetComponent<Widget>()->Alpha(), 0);
    EXPECT_FALSE(fade.Enabled());
}

TEST_F(WidgetLayout, ALabelThatResizesTakesTheSizeOfItsText) {
    auto& label = Add<Label>(*rootObject, "label", {0, 0}, {10, 10});
    label.overflow = Overflow::Resize;
    label.SetText("Level 12");
    // Measuring text needs fonts, so on a machine without them the size checks are skipped rather
    // than failed.
    if (!engine::text::FontsAvailable()) GTEST_SKIP() << "no fonts";
    EXPECT_GT(label.width, 100);
    EXPECT_GT(label.height, 30);
    const float wide = label.width;
    label.SetText("Level 12345");
    EXPECT_GT(label.width, wide);
    // With Shrink the roles change: the label keeps the size it is given and the printed text has
    // to fit its 60 units.
    label.overflow = Overflow::Shrink;
    label.SetSize({60, 40});
    EXPECT_LE(label.PrintedSize().x, 60);
}

}  // namespace
