/*
 * Checks in which frame queued steps run and how a sequence ends. Driver calls the framework
 * engine in each world frame, and the engine runs the managers that are in auto mode. Each step
 * notes its label with the frame number, so a test can compare one list to prove both order and
 * timing.
 */
#include <gtest/gtest.h>

#include "framework/core/zel_engine.h"
#include "framework/tasks/zel_task_manager.h"
#include "support/world_fixture.h"

using namespace Zelmora::Tasks;
using Zelmora::Core::ZelEngine;

namespace {

/// Runs the framework engine every frame, as the bootstrapper does.
struct Driver : engine::Behaviour {
    void Update() override { ZelEngine::Execute(); }
};

constexpr double kFrame = 0.0625;  // exact in binary, so that waits end on a known frame

class TaskSequencer : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        scene->CreateRoot("driver")->AddComponent<Driver>();
        Frames(1);  // the first frame of a run has no length
    }
    /// Runs one frame and tags what happened in it with the frame's number.
    void Frame() {
        // Raised before the frame runs, so that notes made during the first call carry 1.
        ++frame;
        Frames(1, kFrame);
    }
    void Note(const std::string& what) { ran.push_back(what + "@" + std::to_string(frame)); }

    int frame = 0;
    std::vector<std::string> ran;
};

TEST_F(TaskSequencer, RunsOneStepPerFrameThenCompletes) {
    int calls = 0;
    auto manager = ZelTaskManager::Do();
    manager->Delay(0.5f)
        .InstantTask([this] { Note("a"); })
        .Task([&] {
            // False on the first call and true on the second, so the step is called again one
            // frame later and then gives way.
            Note("f");
            return ++calls == 2;
        })
        .OnComplete([this] { Note("done"); });
    for (int i = 0; i < 14; ++i) Frame();
    // The wait has 0.5 s in frame 8; a runs after it, f until it is finished, the completion after that.
    EXPECT_EQ(ran, (std::vector<std::string>{"a@9", "f@10", "f@11", "done@12"}));
    EXPECT_FALSE(manager->IsStarted());
}

TEST_F(TaskSequencer, AnUrgentStepGoesAheadOfTheQueue) {
    auto manager = ZelTaskManager::Do();
    manager->Task([this] {
        Note("long");
        return frame >= 2;
    });
    manager->InstantTask([this] { Note("queued"); });
    Frame();
    // Added after frame 1, while the long step is still running. It passes the waiting step but
    // doesn't interrupt the current one, which ends in frame 2.
    manager->UrgentInstantTask([this] { Note("urgent"); });
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"long@1", "long@2", "urgent@3", "queued@4"}));
}

TEST_F(TaskSequencer, ACyclingManagerDropsOnlyTheStepsThatIgnoreTheCycle) {
    auto manager = ZelTaskManager::Do(true);
    // The flag on B leaves it out of later rounds: it runs once in frame 2, and A then repeats.
    // Going back to the start costs no extra frame, as A@3 shows.
    manager->InstantTask([this] { Note("A"); }).InstantTask([this] { Note("B"); }, true);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"A@1", "B@2", "A@3", "A@4", "A@5"}));
    EXPECT_TRUE(manager->IsStarted());
}

TEST_F(TaskSequencer, KillDuringAWaitEndsItWithoutCompleting) {
    auto manager = ZelTaskManager::Do();
    manager->Delay(0.2f).InstantTask([this] { Note("after"); }).OnComplete([this] { Note("done"); });
    Frame();
    manager->Kill();
    // Twenty frames last 1.25 s, far longer than the 0.2 s wait, so a step that outlived Kill
    // would show up.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(manager->TaskCount(), 0);
}

TEST_F(TaskSequencer, AManagerStartedAgainRunsOncePerFrame) {
    auto manager = ZelTaskManager::Do();
    int finished = 0;
    manager->EventFinished.Subscribe([&](ZelTaskManager&) { ++finished; });
    manager->InstantTask([this] { Note("first"); });
    for (int i = 0; i < 3; ++i) Frame();
    // Started afresh from inside its own completion, and again from outside.
    manager->OnComplete([this, &manager] {
        // Queued while the manager is completing, so the end of the old run must not wipe it out.
        manager->Task([this] {
            Note("again");
            return frame == 8;
        });
    });
    manager->InstantTask([this] { Note("second"); });
    manager->Start();
    // These are frames 4 to 9: "second", its completion, "again" three times and the last finish.
    // The completion callback serves one run; if it stayed, that last finish would queue "again"
    // once more and the scenario would not be empty.
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"first@1", "second@4", "again@6", "again@7", "again@8"}));
    EXPECT_EQ(finished, 3);
    EXPECT_EQ(ZelTaskManager::Scenario().Count(), 0);
}

TEST_F(TaskSequencer, ManualModeRunsOnlyWhenTheOwnerAsks) {
    auto manager = ZelTaskManager::Do();
    manager->SetUpdateMode(UpdateMode::Manual);
    // The arguments are kept in a tuple next to the function and unpacked when the step runs, so
    // (3, "x") is noted as x3.
    manager->InstantTask(
        std::function<void(int, std::string)>([this](int n, std::string s) { Note(s + std::to_string(n)); }),
        std::tuple<int, std::string>(3, "x"));
    // The engine passes over a manual manager, so this frame writes nothing and merely moves the
    // counter to 1.
    Frame();
    EXPECT_TRUE(ran.empty());
    manager->Execute();
    EXPECT_EQ(ran, (std::vector<std::string>{"x3@1"}));
    manager->Execute();  // finds the queue empty and finishes
    EXPECT_FALSE(manager->IsStarted());
    // The manager has finished, yet a new step in auto mode sets it going without a call to Start.
    manager->InstantTask([this] { Note("auto"); }).SetUpdateMode(UpdateMode::Auto);
    Frame();
    EXPECT_EQ(ran.back(), "auto@2");
}

TEST_F(TaskSequencer, BreakSkipsTheCurrentStep) {
    auto manager = ZelTaskManager::Do();
    manager->Task([this] {
        Note("stuck");
        return false;
    });
    manager->InstantTask([this] { Note("next"); });
    Frame();
    // The step returns false each time and would hold up the queue for good. Break drops it alone,
    // and the next step runs in the following frame.
    manager->Break();
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"stuck@1", "next@2"}));
}

TEST_F(TaskSequencer, TheSharedScenarioJoinsTheRootOnce) {
    ZelTaskManager::Do()->InstantTask([] {});
    ZelTaskManager::Do()->InstantTask([] {});
    // The engine and the task manager must give the same object. A second scenario made by the
    // second Do would split the managers and spoil the count of 2.
    EXPECT_EQ(ZelEngine::Get<ZelTaskManagerScenario>().get(), &ZelTaskManager::Scenario());
    EXPECT_EQ(ZelTaskManager::Scenario().Count(), 2);
    ZelTaskManager::Scenario().KillAll();
    EXPECT_EQ(ZelTaskManager::Scenario().Count(), 0);
}

}  // namespace
