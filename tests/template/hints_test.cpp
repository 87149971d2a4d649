/*
 * Watches the two tutorial hands move: one is driven round a loop of waypoints, the other tilts in
 * a repeating tap with a spreading wave. The drag tests build a bare hint from plain objects and
 * step it frame by frame, noting its waypoint index or its position. The tap tests take the
 * finished hint from the looks kit and sample it at fractions of its own rotation time, so they
 * follow that setting if it changes.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/scene/object.h"
#include "framework/tasks/zel_task_manager.h"
#include "template/hints/tutorial_drag_to_move.h"
#include "template/hints/tutorial_tap_to_play.h"
#include "template/looks/hints.h"
#include "template/template_fixture.h"

namespace {

using Kelvane::TutorialDragToMove;
using Kelvane::TutorialTapToPlay;

class Hints : public testing_support::TemplateTest {
protected:
    /// A drag hint of the plain defaults but quick enough to watch: its hand starts at the origin.
    TutorialDragToMove& DragThrough(const std::vector<glm::vec2>& points) {
        engine::Object* object = rootObject->CreateChild("Drag");
        engine::Object* hand = object->CreateChild("Hand");
        std::vector<engine::Ref<engine::Object>> loop;
        for (glm::vec2 p : points) {
            engine::Object* point = object->CreateChild("WayPoint");
            point->SetLocalPosition({p, 0});
            loop.emplace_back(point);
        }
        // Waypoints are read when the hint wakes, so it is added once they stand.
        object->SetActive(false);
        auto& hint = object->AddComponent<TutorialDragToMove>();
        // The fields are set while the object is inactive; switching it on below wakes the hint
        // with all of them in place.
        hint.handPivot = hand;
        hint.wayPoints = loop;
        hint.maxVelocity = hint.maxForce = hint.maxSpeed = 300;
        hint.mass = 1;
        object->SetActive(true);
        return hint;
    }
    static float Z(const engine::Object& o) { return o.LocalEuler().z; }
};

// A component is the smaller of itself and the limit, and the vector's length plays no part. With
// 12, a 20 becomes 12 but -20 stays; with a limit of -2 even -1 is brought down to -2.
TEST_F(Hints, TruncateCapsEachComponentFromAboveOnly) {
    EXPECT_EQ(TutorialDragToMove::Truncate({20, -20, 5}, 12), glm::vec3(12, -20, 5));
    EXPECT_EQ(TutorialDragToMove::Truncate({-1, 13, 12}, -2), glm::vec3(-2, -2, -2));
}

TEST_F(Hints, TheDragHandGoesRoundTheLoopInOrderAndBackToTheStart) {
    TutorialDragToMove& hint = DragThrough({{200, 0}, {200, 200}, {0, 200}});
    // Seeded with the starting index, because the loop below records changes only.
    std::vector<int> visited{hint.CurrentIndex()};
    for (int frame = 0; frame < 600; ++frame) {
        Frames(1);
        if (hint.CurrentIndex() != visited.back()) visited.push_back(hint.CurrentIndex());
    }
    // Guards the range taken on the next line, which would run past the end of a shorter list.
    ASSERT_GE(visited.size(), 5u);
    EXPECT_EQ(std::vector<int>(visited.begin(), visited.begin() + 5), (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST_F(Hints, ADragHandWithOneWaypointOvershootsItAndComesBackToIt) {
    TutorialDragToMove& hint = DragThrough({{150, 0}});
    const glm::vec3 point(150, 0, 0);
    float farthestBeyond = 0;
    for (int frame = 0; frame < 600; ++frame) {
        Frames(1);
        farthestBeyond = std::max(farthestBeyond, hint.handPivot->LocalPosition().x - point.x);
    }
    EXPECT_GT(farthestBeyond, 20);  // it keeps its speed through the point
    EXPECT_LT(glm::distance(hint.handPivot->LocalPosition(), point), hint.arriveDistance);
    // With a single waypoint the next one is the same one, so the index has to wrap to 0.
    EXPECT_EQ(hint.CurrentIndex(), 0);
}

TEST_F(Hints, TheTapHandTiltsDownThenBackWhileTheWaveSpreadsAndFadesThenRests) {
    TutorialTapToPlay& hint = Kelvane::looks::TapHint(*rootObject, {0, 0}, 5);
    // The time of one way only: a tap is this long going down and as long coming back.
    const float half = hint.rotationDuration;
    engine::Object& hand = *hint.handPivot;
    Frames(1);
    Seconds(half * 0.5);
    EXPECT_GT(Z(hand), 1);
    EXPECT_LT(Z(hand), hint.toRotation.z - 1);
    EXPECT_FLOAT_EQ(hint.handWave->Alpha(), 0);  // no wave while going down
    // The extra 0.02 s steps just over the turning point, so the hand is read at or very near its
    // full tilt.
    Seconds(half * 0.5 + 0.02);
    EXPECT_NEAR(Z(hand), hint.toRotation.z, 1);

    // Halfway back the wave must be partly faded and already larger than at its start, which shows
    // that it runs along with the return.
    Seconds(half * 0.5);
    EXPECT_LT(Z(hand), hint.toRotation.z - 1);
    const float alpha = hint.handWave->Alpha();
    EXPECT_GT(alpha, 0.1f);
    EXPECT_LT(alpha, 0.9f);
    EXPECT_GT(hint.handWave->GetObject().LocalScale().x, hint.fromScale.x);
    Seconds(half * 0.5 + 0.02);
    EXPECT_NEAR(Z(hand), 0, 1);
    EXPECT_NEAR(hint.handWave->Alpha(), 0, 0.05f);
    EXPECT_NEAR(hint.handWave->GetObject().LocalScale().x, hint.toScale.x, 0.05f);

    Seconds(0.4);  // the rest
    EXPECT_NEAR(Z(hand), 0, 1);
    // The rest is over somewhere in the added 0.1 s; half a way down later the next tap has to be
    // visible.
    Seconds(0.1 + half * 0.5);
    EXPECT_GT(Z(hand), 1);  // and again
}

TEST_F(Hints, TheTapHintsSequenceEndsWithItsObject) {
    TutorialTapToPlay& hint = Kelvane::looks::TapHint(*rootObject, {0, 0}, 5);
    Frames(1);
    auto& tasks = Zelmora::Tasks::ZelTaskManager::Scenario();
    // Counted while the cycle runs, so that its end shows as exactly one task fewer, whatever else
    // is running.
    const int running = tasks.Count();
    ASSERT_TRUE(hint.IsCycling());
    Seconds(1);
    engine::Destroy(&hint.GetObject());
    Frames(1);
    EXPECT_EQ(tasks.Count(), running - 1);
    // Lets a sequence that had outlived its object touch the destroyed hand and fail here.
    Seconds(2);  // nothing runs on for it
}

TEST_F(Hints, BothHandsDrawInTheGamesLook) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    Sky();
    Kelvane::looks::TapHint(*rootObject, {0, 350}, 5);
    Kelvane::looks::DragHint(*rootObject, {0, -300}, {420, 220}, 5);
    Frames(1);
    Seconds(0.55);
    picture.Draw(*world);
    picture.WriteIfAsked("BEDSIDE_TEMPLATE_HINTS_PICTURE");
    // The hand's skin shows over the sky where the tap hint stands.
    const glm::vec3 hand = Pixel(picture, {0, 350 - 60});
    EXPECT_GT(hand.x, 0.85f);
    EXPECT_LT(hand.z, 0.75f);
}

}  // namespace
