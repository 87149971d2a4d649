/*
 * Exercises events and routines against a live test world, since both are tied to the life of the
 * objects that own them. The event tests raise values and compare what the listeners recorded,
 * including listeners that unsubscribe, throw or lose their owner. The routine tests start
 * coroutines on a Host, advance frames and read its log to see how far each one got.
 */
#include <gtest/gtest.h>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "support/world_fixture.h"

using namespace engine;

namespace {

class Host : public Behaviour {
public:
    std::vector<std::string> log;
    // Set by the caller from what StartRoutine returns. StopsItself must therefore not read it
    // before its first wait, because its first step runs while StartRoutine is still running.
    RoutineHandle handle;

    Routine Steps(double wait) {
        log.push_back("first");
        co_await Seconds(wait);
        log.push_back("after wait");
        co_await NextFrame();
        log.push_back("next frame");
    }
    Routine StopsItself() {
        log.push_back("before");
        co_await NextFrame();
        // Stopping does not cut the running step short: the routine goes on to its next co_await
        // and is not resumed from there.
        StopRoutine(handle);
        co_await NextFrame();
        log.push_back("never");
    }
    Routine Inner() {
        log.push_back("inner");
        co_await NextFrame();
        throw std::runtime_error("inner failed");
    }
    // Awaits Inner directly, so the exception Inner throws a frame later surfaces at this co_await
    // and skips the line after it.
    Routine Outer() {
        co_await Inner();
        log.push_back("not reached");
    }
    void OnHeard(int v) { log.push_back("heard " + std::to_string(v)); }
};

using Events = testing_support::WorldTest;

TEST_F(Events, ListenersRunInOrderAndMayUnsubscribeWhileRaised) {
    Event<int> event;
    std::vector<int> heard;
    SubscriptionId second = 0;
    event.Subscribe([&](int v) { heard.push_back(v * 1); });
    second = event.Subscribe([&](int v) {
        heard.push_back(v * 2);
        // Removes the listener that is running. The third must still hear this raise, so the list
        // may not shift under the loop. As this listener runs only once, just one of the times-100
        // listeners is ever added.
        event.Unsubscribe(second);
        event.Subscribe([&](int w) { heard.push_back(w * 100); });  // runs from the next raise on
    });
    event.Subscribe([&](int v) { heard.push_back(v * 3); });
    event.Raise(1);
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 3}));
    heard.clear();
    event.Raise(1);
    EXPECT_EQ(heard, (std::vector<int>{1, 3, 100}));
}

TEST_F(Events, AListenerEndsWithItsOwnerAndOneThatThrowsDoesNotStopTheRest) {
    Event<int> event;
    Object* o = scene->CreateRoot("Owner");
    auto& host = o->AddComponent<Host>();
    event.Subscribe(&host, &Host::OnHeard);
    int later = 0;
    event.Subscribe([](int) { throw std::runtime_error("boom"); });
    event.Subscribe([&](int v) { later = v; });
    event.Raise(4);
    EXPECT_EQ(host.log, (std::vector<std::string>{"heard 4"}));
    EXPECT_EQ(later, 4);
    // The throwing listener is reported once, and the listener after it still gets its value.
    EXPECT_EQ(errors.size(), 1u);

    Destroy(o);
    // Destroy takes effect at the end of the frame, so the frame must pass before the raise. From
    // here on host is a dangling reference and must not be read.
    Frames(1);
    event.Raise(5);
    EXPECT_EQ(later, 5);
    // Three subscribed; the one owned by the destroyed Host is gone, while the two lambdas have no
    // owner and stay.
    EXPECT_EQ(event.ListenerCount(), 2);

    Object* p = scene->CreateRoot("P");
    auto& h2 = p->AddComponent<Host>();
    event.Subscribe(&h2, &Host::OnHeard);
    event.Unsubscribe(&h2, &Host::OnHeard);
    event.Raise(6);
    EXPECT_TRUE(h2.log.empty());
}

TEST_F(Events, AnEventNeverRaisedKeepsNoListenerOfAGoneOwner) {
    Event<int> event;
    const int64_t before = ListenerRecords::Count();
    for (int i = 0; i < 50; ++i) {
        Object* o = scene->CreateRoot("Owner");
        event.Subscribe(&o->AddComponent<Host>(), &Host::OnHeard);
        Destroy(o);
        Frames(1);
    }
    EXPECT_EQ(event.ListenerCount(), 0);
    // Fifty owners came and went without a raise to trigger any tidying. One leftover record is
    // tolerated, but not one for each owner.
    EXPECT_LE(ListenerRecords::Count() - before, 1);
}

using Routines = testing_support::WorldTest;

TEST_F(Routines, FirstStepRunsInsideStartThenWaitsGameTime) {
    auto& host = scene->CreateRoot("H")->AddComponent<Host>();
    host.StartRoutine(host.Steps(0.5));
    EXPECT_EQ(host.log, (std::vector<std::string>{"first"}));
    Seconds(0.45);
    EXPECT_EQ(host.log.size(), 1u);
    int frames = 0;
    while (host.log.size() < 2 && frames < 10) Frames(1), ++frames;
    // The 0.45 s above took 27 frames, which leaves 3 of the 30. The loop stops at 10 so that a
    // routine that never wakes fails here instead of hanging.
    EXPECT_EQ(frames, 3);  // 0.5 s of 1/60 s frames
    Frames(1);
    EXPECT_EQ(host.log.back(), "next frame");
}

TEST_F(Routines, DieWithDeactivationSurviveDisablingAndMayStopThemselves) {
    Object* o = scene->CreateRoot("H");
    auto& host = o->AddComponent<Host>();
    host.StartRoutine(host.Steps(0.1));
    host.SetEnabled(false);
    Seconds(0.2);
    EXPECT_EQ(host.log.size(), 3u) << "disabling does not stop a routine";

    host.log.clear();
    host.SetEnabled(true);
    host.StartRoutine(host.Steps(0.1));
    // Off and on again with no frame between: the wait is dropped at once and switching back on
    // does not resume it. "first" is in the log because that step ran inside StartRoutine.
    o->SetActive(false);
    o->SetActive(true);
    Seconds(0.3);
    EXPECT_EQ(host.log, (std::vector<std::string>{"first"})) << "deactivation ends it";

    host.log.clear();
    host.handle = host.StartRoutine(host.StopsItself());
    Frames(3);
    EXPECT_EQ(host.log, (std::vector<std::string>{"before"}));
    EXPECT_EQ(world->Routines().Count(), 0u);
}

TEST_F(Routines, AnErrorInANestedRoutineEndsTheRoutineAndIsReportedAgainstItsObject) {
    auto& host = scene->CreateRoot("Nest")->AddComponent<Host>();
    host.StartRoutine(host.Outer());
    Frames(2);
    EXPECT_EQ(host.log, (std::vector<std::string>{"inner"}));
    ASSERT_EQ(errors.size(), 1u);
    // The error names the object the outer routine was started on, though it was thrown in the
    // nested one.
    EXPECT_EQ(errors[0], "error: unhandled in Test:Nest: inner failed");
    EXPECT_EQ(world->Routines().Count(), 0u);
}

}  // namespace
