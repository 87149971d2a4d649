/*
 * Checks the coroutine helpers that animate values, delay actions and replace running routines,
 * and the sliding panel behaviour. A host behaviour runs the routines, the tests step the world's
 * time, and a counter shows how often completion callbacks came. Exact comparisons at the end of
 * an animation are deliberate: the last step has to write the target value itself, not something
 * close to it.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "framework/utils/coroutines_helper.h"
#include "support/world_fixture.h"

namespace {

// Holds plain values for the getters and setters given to the helpers, so the animations can be
// tested without any interface element.
struct Host : engine::Behaviour {
    float alpha = 1;
    engine::Color color{0.2f, 0.4f, 0.6f, 1};
};

class FrameRoutines : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        object = scene->CreateRoot("host");
        host = &object->AddComponent<Host>();
        Frames(1);
    }
    engine::Object* object = nullptr;
    Host* host = nullptr;
    int calls = 0;
    // The callback counts into the fixture, so several routines can share it and the total shows a
    // missing or repeated completion.
    CoroutinesHelper::Callback Count() {
        return [this] { ++calls; };
    }
};

// Starting leaves the value at 1. Fifteen steps of 0.02 make 0.3 seconds, still under way; ten
// more reach 0.5, where the value is exactly 0 and the callback has come once.
TEST_F(FrameRoutines, AFadeStartsAtItsStartAndLandsExactlyOnceItsTimeIsUp) {
    host->StartRoutine(CoroutinesHelper::AnimateAlpha(
        host, [this] { return host->alpha; }, [this](const float& a) { host->alpha = a; }, 0, 0.5f, Count()));
    EXPECT_EQ(host->alpha, 1);
    Frames(15, 0.02);
    EXPECT_GT(host->alpha, 0);
    EXPECT_EQ(calls, 0);
    Frames(10, 0.02);
    EXPECT_EQ(host->alpha, 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(FrameRoutines, InterfaceElementsFadeAndResizeThroughTheSameSteps) {
    auto& group = object->AddComponent<engine::CanvasGroup>();
    auto& image = object->AddComponent<engine::Image>();
    // No rect transform is added by hand: the interface components bring it, and the dereference
    // depends on that.
    auto& rect = *object->GetComponent<engine::RectTransform>();
    image.color = engine::Color(1, 0, 0, 1);
    host->StartRoutine(CoroutinesHelper::AnimateCanvasGroupAlpha(group, 0, 0.5f, Count()));
    host->StartRoutine(CoroutinesHelper::AnimateImageColorAlpha(image, 0.5f, 0.5f, Count()));
    host->StartRoutine(CoroutinesHelper::AnimateSizeDelta(rect, {300, 40}, 0.5f, Count()));
    EXPECT_EQ(group.alpha, 1);
    Seconds(0.5);
    EXPECT_EQ(group.alpha, 0);
    // Only the alpha moves; the red of the image has to survive the fade.
    EXPECT_EQ(image.color, engine::Color(1, 0, 0, 0.5f));
    EXPECT_EQ(rect.sizeDelta, glm::vec2(300, 40));
    EXPECT_EQ(calls, 3);
}

// The colour is read once at the start and written whole at each step, so a change to red made
// meanwhile is overwritten: 0.9 goes back to 0.2.
TEST_F(FrameRoutines, AColourFadeKeepsTheStartColour) {
    host->StartRoutine(CoroutinesHelper::AnimateColorAlpha(
        host, [this] { return host->color; }, [this](const engine::Color& c) { host->color = c; }, 0, 0.2f));
    host->color.r = 0.9f;  // changed by something else meanwhile
    Seconds(0.5);
    EXPECT_EQ(host->color, engine::Color(0.2f, 0.4f, 0.6f, 0));
}

// The target's position is read again as the move goes on. It jumps halfway through, and the
// object must land on the new place, not on the one known at the start.
TEST_F(FrameRoutines, AMovingTargetIsFollowedToItsLastPosition) {
    engine::Object* target = scene->CreateRoot("target");
    target->SetPosition({10, 0, 0});
    host->StartRoutine(CoroutinesHelper::AnimatePosition(object, target, 1, Count()));
    Seconds(0.5);
    target->SetPosition({0, 0, 10});
    Seconds(0.6);
    EXPECT_EQ(object->Position(), glm::vec3(0, 0, 10));
    EXPECT_EQ(calls, 1);
}

// No frame is run here: with no duration the value and the callback both come inside StartRoutine,
// so a callback may run before the caller has the handle.
TEST_F(FrameRoutines, AZeroDurationLandsInTheFirstStep) {
    host->StartRoutine(CoroutinesHelper::AnimateLocalScale(object, glm::vec3(2), 0, Count()));
    EXPECT_EQ(object->LocalScale(), glm::vec3(2));
    EXPECT_EQ(calls, 1);
}

TEST_F(FrameRoutines, DelayedActionsWaitGameTimeAndNextFrameIsNeverThisFrame) {
    CoroutinesHelper::DoDelayedAction(*host, Count(), 2);
    Seconds(1.9);
    EXPECT_EQ(calls, 0);
    Seconds(0.2);
    EXPECT_EQ(calls, 1);

    CoroutinesHelper::DoOnNextFrame(*host, Count());
    EXPECT_EQ(calls, 1);
    Frames(1);
    EXPECT_EQ(calls, 2);

    // Delays count scaled time, so with the scale at 0 even five seconds of frames do not bring
    // the action.
    world->GetTime().timeScale = 0;
    CoroutinesHelper::DoDelayedAction(*host, Count(), 2);
    Seconds(5);
    EXPECT_EQ(calls, 2);
}

// The first routine would add 10 and the second adds 1, so a total of 1 proves that the first was
// stopped. The slot starts empty, which the first call has to accept.
TEST_F(FrameRoutines, RenewStopsTheOneInTheSlot) {
    engine::RoutineHandle slot;
    CoroutinesHelper::RenewCoroutine(*host, slot,
                                     CoroutinesHelper::DelayedAction([this] { calls += 10; }, 0.1f));
    CoroutinesHelper::RenewCoroutine(*host, slot, CoroutinesHelper::DelayedAction(Count(), 0.1f));
    Seconds(0.3);
    EXPECT_EQ(calls, 1);
}

}  // namespace

#include "engine/canvas/rect_transform.h"
#include "framework/behaviours/interface_behaviours.h"

namespace {

using Sliding = testing_support::WorldTest;

TEST_F(Sliding, PlayingAgainRestartsFromTheStartAndOnlyTheLastSlideCompletes) {
    engine::Object* o = scene->CreateRoot("Panel");
    auto& rect = o->AddComponent<engine::RectTransform>();
    auto& moving = o->AddComponent<UIMoving>();
    // Keeps the slide from starting by itself, so that only the calls below begin one.
    moving.onEnable = false;
    moving.rectTransform = &rect;
    moving.startPosition = {0, -100};
    moving.moveTo = {0, 50};
    moving.delay = 0.5f;
    int completions = 0;
    moving.onComplete.Subscribe([&] { ++completions; });
    moving.Play();
    // After the delay of 0.5 this is 0.3 seconds into the slide. Playing again puts the panel back
    // at its start at once and waits the whole delay anew, and the interrupted slide must not
    // report completion.
    Seconds(0.8);
    moving.Play();
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0, -100));
    Seconds(1.6);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0, 50));
    EXPECT_EQ(completions, 1);

    moving.PlayBackwards(false);
    Frames(2);
    EXPECT_LT(rect.AnchoredPosition().y, 50) << "no delay: it starts at once";
    // This replaces the backward slide that has just begun and puts the panel back at 50. At 0.3
    // seconds it is still inside the 0.5 delay, so it has not moved.
    moving.PlayBackwardsSilent(true);
    Seconds(0.3);
    EXPECT_EQ(rect.AnchoredPosition().y, 50) << "with the delay it waits first";
    Seconds(1.5);
    EXPECT_EQ(rect.AnchoredPosition().y, -100);
    EXPECT_EQ(completions, 1) << "the stopped slide and the silent one raised nothing";
}

}  // namespace
