/*
 * Steps a test world frame by frame and checks when, and in what order, delayed callbacks run. The
 * Driver component executes the engine from its Update, so delays advance only while Frames or
 * Seconds moves the world. Callbacks append to the fixture's ran vector, which the tests compare
 * with the expected order.
 */
#include <gtest/gtest.h>

#include "framework/core/zel_engine.h"
#include "framework/delayed/zel_delayed.h"
#include "support/world_fixture.h"

using namespace Zelmora::Core;

namespace {

/// Runs the framework engine every frame, as the bootstrapper does.
struct Driver : engine::Behaviour {
    void Update() override { ZelEngine::Execute(); }
};

class Delayed : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        scene->CreateRoot("driver")->AddComponent<Driver>();
        // One frame passes before a test body starts, so the frames a test counts begin after the
        // driver was created.
        Frames(1);
    }
    std::vector<std::string> ran;
};

TEST_F(Delayed, RunsOnceWhenTheDelayHasPassed) {
    ZelDelayed::Call(0.25f, [this] { ran.push_back("a"); });
    Frames(14, 0.0175);  // 0.245 s
    EXPECT_TRUE(ran.empty());
    // Fifteen frames make 0.2625 s, past the delay. The ten frames after them would show a
    // repeated run as a second entry.
    Frames(1, 0.0175);
    Frames(10);
    EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
}

TEST_F(Delayed, EqualDelaysRunInOneFrameTheLaterMadeFirst) {
    ZelDelayed::Call(0.1f, [this] { ran.push_back("first made"); });
    ZelDelayed::Call(0.1f, [this] { ran.push_back("second made"); });
    Seconds(0.15);
    EXPECT_EQ(ran, (std::vector<std::string>{"second made", "first made"}));
}

TEST_F(Delayed, ACallMadeInsideAnActionRunsNextFrame) {
    ZelDelayed::Call(0, [this] {
        ran.push_back("outer");
        // A zero delay still waits for the next pass: after the first frame only "outer" may be
        // present.
        ZelDelayed::Call(0, [this] { ran.push_back("inner"); });
    });
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer"}));
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(Delayed, KillBeforeItRunsCancelsAndKillAfterDoesNothing) {
    auto killed = ZelDelayed::Call(0.1f, [this] { ran.push_back("killed"); });
    auto done = ZelDelayed::Call(0, [this] { ran.push_back("done"); });
    killed->Kill();
    Seconds(0.5);
    // The handle is still held after its call has run, and killing it then must leave ran
    // unchanged.
    done->Kill();
    EXPECT_EQ(ran, (std::vector<std::string>{"done"}));
}

TEST_F(Delayed, OneScenarioJoinsTheRootAtPriorityMinusOne) {
    struct Probe : ISystem, IExecuteSystem {
        std::vector<std::string>* ran;
        void AddedToEngine() override {}
        void RemovedFromEngine() override {}
        void Execute() override { ran->push_back("probe"); }
    };
    auto probe = std::make_shared<Probe>();
    probe->ran = &ran;
    ZelEngine::Add(probe, -2);  // runs after the delayed calls
    ZelDelayed::Call(0, [this] { ran.push_back("call"); });
    ZelDelayed::Call(0, [this] { ran.push_back("call"); });
    // Looking the scenario up by type gives the very object ZelDelayed works with.
    EXPECT_EQ(&ZelDelayed::Scenario(), ZelEngine::Get<ZelDelayedCallScenario>().get());
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"call", "call", "probe"}));
}

TEST_F(Delayed, AThrowingActionIsDroppedAndTheOthersGoOn) {
    ZelDelayed::Call(0, [this] { ran.push_back("before"); });
    ZelDelayed::Call(0, [] { throw std::runtime_error("boom"); });
    ZelDelayed::Call(0.2f, [this] { ran.push_back("later"); });
    Frames(1);
    ASSERT_EQ(errors.size(), 1u);
    // This call is made after "later" but has no delay, so it runs first, while "later" still
    // waits for its 0.2 s.
    ZelDelayed::Call(0, [this] { ran.push_back("after"); });
    Seconds(0.3);
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "after", "later"}));
    EXPECT_EQ(ZelDelayed::Scenario().Count(), 0);
}

TEST_F(Delayed, ACallWithAnOwnerGoesWithIt) {
    engine::Object* owner = scene->CreateRoot("owner");
    ZelDelayed::Call(owner, 0.1f, [this] { ran.push_back("owned"); });
    ZelDelayed::Call(0.1f, std::function<void(int, std::string)>([this](int n, std::string s) {
                         ran.push_back(s + std::to_string(n));
                     }),
                     7, "args ");
    // The owner goes before 0.1 s have passed, so "owned" must not appear. The call without an
    // owner still runs and gets its stored arguments, giving "args " + "7".
    engine::Destroy(owner);
    Seconds(0.2);
    EXPECT_EQ(ran, (std::vector<std::string>{"args 7"}));
}

TEST_F(Delayed, TimeIsScaledGameTime) {
    world->GetTime().timeScale = 0;
    ZelDelayed::Call(0.1f, [this] { ran.push_back("a"); });
    Seconds(1);
    EXPECT_TRUE(ran.empty());
}

}  // namespace
