/*
 * Starts tweens on fresh objects, lets world time run, then reads back the objects, the completion
 * callbacks and the errors that were reported. The cases cover when a start value is read, how
 * tweens end with their target, by a kill or by an exception, and how sequences loop. The last
 * test needs no world and samples the easing curves directly.
 */
#include <gtest/gtest.h>

#include "engine/animation/tweens.h"
#include "support/world_fixture.h"

using namespace engine;

namespace {

using Tweens = testing_support::WorldTest;

TEST_F(Tweens, ReadTheStartValueWhenTheyBeginAndLandOnTheEnd) {
    Object* o = scene->CreateRoot("O");
    bool completed = false;
    tweens::LocalMove(*o, {10, 0, 0}, 1.0).SetDelay(0.5).SetEase(Ease::Linear).OnComplete([&] {
        completed = true;
    });
    o->SetLocalPosition({4, 0, 0});  // moved before the delay ends: the tween starts from here
    Seconds(1.0);
    // Half a second of delay and half of the move have passed: 4 + (10 - 4) × 0.5 = 7. A start
    // read at creation would give 5.
    EXPECT_NEAR(o->LocalPosition().x, 7, 0.15);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(o->LocalPosition().x, 10);
    EXPECT_TRUE(completed);
}

TEST_F(Tweens, DieSilentlyWithTheirTargetAndTheLaterOfTwoWins) {
    Object* o = scene->CreateRoot("O");
    bool completed = false;
    tweens::LocalScale(*o, glm::vec3(2), 0.2).OnComplete([&] { completed = true; });
    Destroy(o);
    Seconds(0.5);
    EXPECT_FALSE(completed);
    // Shows that the tween is really gone and not merely silent.
    EXPECT_EQ(world->Tweens().ActiveCount(), 0);

    Object* p = scene->CreateRoot("P");
    tweens::LocalMove(*p, {5, 0, 0}, 0.5);
    tweens::LocalMove(*p, {-5, 0, 0}, 0.5);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(p->LocalPosition().x, -5);
}

TEST_F(Tweens, AnIncrementalSequenceStepsARelativeTurnEachLoop) {
    Object* spinner = scene->CreateRoot("S");
    tweens::NewSequence(spinner)
        .AppendInterval(0.1)
        .Append(tweens::LocalRotateBy(*spinner, {0, 0, 30}, 0.001))
        .AppendInterval(0.1)
        .Handle()
        .SetLoops(-1, LoopType::Incremental);
    Seconds(0.65);  // three whole loops of 0.201 s
    // The fourth turn is due at about 0.70 s, so three turns of 30 degrees have been added up by
    // now.
    EXPECT_NEAR(spinner->LocalEuler().z, 90, 0.5);
}

TEST_F(Tweens, KillByTargetCanCompleteThem) {
    Object* o = scene->CreateRoot("O");
    int done = 0;
    tweens::LocalMove(*o, {3, 0, 0}, 1).OnComplete([&] { ++done; });
    Frames(1);
    EXPECT_EQ(tweens::Kill(*o, true), 1);
    EXPECT_FLOAT_EQ(o->LocalPosition().x, 3);
    EXPECT_EQ(done, 1);
    // The tween's full length passes once more, to show that a killed tween does not complete a
    // second time.
    Seconds(1);
    EXPECT_EQ(done, 1);
}

TEST_F(Tweens, OneThatThrowsEndsAloneAndAChildOfASequenceEndsWithItsTarget) {
    Object* o = scene->CreateRoot("O");
    tweens::Float(
        *o, [] { return 0.f; }, [](const float&) { throw std::runtime_error("boom"); }, 1.f, 1.0);
    Object* p = scene->CreateRoot("P");
    tweens::LocalMove(*p, {1, 0, 0}, 0.5);
    EXPECT_NO_THROW(Frames(3));
    // Three frames ran but one error came, so the tween was dropped at its first exception and not
    // tried again.
    EXPECT_EQ(errors.size(), 1u) << "reported once, then the tween is gone";
    Seconds(0.5);
    EXPECT_FLOAT_EQ(p->LocalPosition().x, 1) << "the others went on";

    Object* moved = scene->CreateRoot("Moved");
    // The sequence gets no target of its own here. It can end only through its child's target, and
    // without an error when that is destroyed.
    tweens::NewSequence().Append(tweens::LocalMove(*moved, {1, 0, 0}, 1.0));
    Frames(2);
    Destroy(moved);
    Frames(3);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace

TEST(Eases, AnOvershootSwingsFurtherAndEveryEaseStillRunsFromZeroToOne) {
    using engine::Ease;
    using engine::Evaluate;
    auto peak = [](Ease ease, float overshoot) {
        float most = 0;
        for (int i = 0; i <= 1000; ++i) most = std::max(most, Evaluate(ease, i / 1000.f, overshoot));
        return most;
    };
    EXPECT_GT(peak(Ease::OutElastic, 1.2f), peak(Ease::OutElastic, 1));
    EXPECT_GT(peak(Ease::OutBack, 3), peak(Ease::OutBack, 0));
    for (Ease ease : {Ease::OutElastic, Ease::InElastic, Ease::OutBack, Ease::InBack, Ease::OutQuad})
        for (float overshoot : {0.f, 1.2f, 3.f}) {
            EXPECT_EQ(Evaluate(ease, 0, overshoot), 0);
            EXPECT_EQ(Evaluate(ease, 1, overshoot), 1);
            // The exact values at 0 and 1 do not show whether the curve jumps just beside them, so
            // points next to both ends are checked as well.
            EXPECT_NEAR(Evaluate(ease, .9999f, overshoot), 1, .02f) << static_cast<int>(ease);
            EXPECT_NEAR(Evaluate(ease, .0001f, overshoot), 0, .02f) << static_cast<int>(ease);
        }
}
