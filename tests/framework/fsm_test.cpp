/*
 * Builds state machines from presets and checks which moves they accept and how states are
 * numbered after removals. Each state lives on an object of its own, and being current shows as
 * that object being active. LoggedState records enter, exit and run in the fixture's log, so tests
 * can check the order of hooks as well as the resulting index.
 */
#include <gtest/gtest.h>

#include "framework/fsm/zel_fsm.h"
#include "support/world_fixture.h"

using namespace Zelmora::Fsm;

namespace {

/// A state that writes down its hooks, with its object's name.
struct LoggedState : ZelFsmState {
    std::vector<std::string>* log = nullptr;
    // The log pointer must be set before a hook runs, since it is used unchecked. The preset's
    // setup function sets it as the component is added.
    void Note(const char* what) { log->push_back(GetObject().Name() + "." + what); }
    void Enter() override { Note("enter"); }
    void Exit() override { Note("exit"); }
    void Execute() override { Note("run"); }
};

class StateMachine : public testing_support::WorldTest {
protected:
    /// An agent over the named states, the first default, and the transitions given.
    ZelFsmAgent& Agent(std::vector<std::string> names,
                       std::vector<ZelFsmPreset::TransitionItem> transitions) {
        auto preset = std::make_shared<ZelFsmPreset>();
        for (size_t i = 0; i < names.size(); ++i)
            preset->states.push_back({names[i],
                                      [this](engine::Object& o) { o.AddComponent<LoggedState>().log = &log; },
                                      {},
                                      i == 0});
        preset->transitions = std::move(transitions);
        // The preset is assigned within the setup callback, so the agent has it while it is being
        // created. By the time this helper returns, the default state has been entered.
        engine::Object* object = world->Instantiate(
            [&](engine::Object& o) { o.AddComponent<ZelFsmAgent>().finiteStateMachinePreset = preset; });
        return *object->GetComponent<ZelFsmAgent>();
    }
    std::vector<std::string> ActiveStates(const ZelFsmAgent& agent) const {
        std::vector<std::string> active;
        // Collects all active states instead of asking for the current one, so a state left
        // switched on after a move would show up as an extra name.
        for (int i = 0; i < agent.StateCount(); ++i)
            if (agent.State(i)->GetObject().ActiveSelf())
                active.push_back(agent.State(i)->GetObject().Name());
        return active;
    }
    std::vector<std::string> log;
};

TEST_F(StateMachine, MovesOnlyAlongListedTransitionsUnlessForced) {
    ZelFsmAgent& agent = Agent({"A", "B"}, {{0, 1}});
    EXPECT_EQ(log, (std::vector<std::string>{"A.enter"}));
    EXPECT_EQ(ActiveStates(agent), (std::vector<std::string>{"A"}));

    EXPECT_TRUE(agent.PerformState(1));
    // Only 0 to 1 is listed, so going back is refused and must leave no hook in the log. The
    // forced call below makes the same move.
    EXPECT_FALSE(agent.PerformState(0));
    EXPECT_EQ(ActiveStates(agent), (std::vector<std::string>{"B"}));
    EXPECT_TRUE(agent.PerformState(0, true));
    EXPECT_EQ(log, (std::vector<std::string>{"A.enter", "A.exit", "B.enter", "B.exit", "A.enter"}));
    EXPECT_EQ(ActiveStates(agent), (std::vector<std::string>{"A"}));

    log.clear();
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"A.run", "A.run"}));
}

TEST_F(StateMachine, ABadTargetIsRefusedEvenWhenForced) {
    // The transition 0 to 5 is listed although no state 5 exists, so a listing alone must not make
    // a target valid.
    ZelFsmAgent& agent = Agent({"A", "B"}, {{0, 1}, {0, 5}});
    for (int bad : {-1, 2, 5}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(agent.PerformState(bad, true));
        EXPECT_FALSE(agent.PerformState(bad));
        EXPECT_EQ(agent.CurrentStateIndex(), 0);
    }
    EXPECT_EQ(ActiveStates(agent), (std::vector<std::string>{"A"}));
}

TEST_F(StateMachine, RemovingAStateRenumbersWhatComesAfterIt) {
    ZelFsmAgent& agent = Agent({"A", "B", "C", "D"}, {{0, 1}, {0, 2}, {2, 3}, {3, 0}, {1, 3}});
    ASSERT_TRUE(agent.PerformState(2));
    // Dropping index 1 discards the transitions that touch B, {0,1} and {1,3}, and lowers higher
    // indices by one: {0,2} becomes {0,1}, {2,3} becomes {1,2} and {3,0} becomes {2,0}.
    agent.RemoveState(*agent.State(1));

    EXPECT_EQ(agent.StateCount(), 3);
    EXPECT_EQ(agent.CurrentStateIndex(), 1);  // C moved down with the others
    EXPECT_EQ(agent.CurrentState()->GetObject().Name(), "C");
    EXPECT_EQ(agent.DefaultStateIndex(), 0);
    struct Case {
        int from, to;
        bool listed;
    };
    // The first three pairs are the renumbered transitions. The last three were valid under the
    // old numbers and must no longer be found.
    for (const Case& c : {Case{0, 1, true}, Case{1, 2, true}, Case{2, 0, true}, Case{0, 2, false},
                          Case{1, 3, false}, Case{2, 3, false}}) {
        SCOPED_TRACE(testing::Message() << c.from << "->" << c.to);
        EXPECT_EQ(agent.ContainsTransition(c.from, c.to), c.listed);
    }
    EXPECT_TRUE(agent.PerformState(2));
    EXPECT_EQ(agent.CurrentState()->GetObject().Name(), "D");
}

TEST_F(StateMachine, RemovingTheCurrentStateLeavesNone) {
    ZelFsmAgent& agent = Agent({"A", "B"}, {{0, 1}});
    // A is both current and default, so both indices must become -1 rather than slide onto B,
    // which now holds index 0.
    agent.RemoveState(*agent.State(0));
    Frames(1);
    EXPECT_EQ(agent.CurrentStateIndex(), -1);
    EXPECT_EQ(agent.CurrentState(), nullptr);
    EXPECT_EQ(agent.DefaultStateIndex(), -1);
    // With no current state there is no transition to follow, so only a forced move can start the
    // machine again.
    EXPECT_FALSE(agent.PerformState(0));
    EXPECT_TRUE(agent.PerformState(0, true));
    EXPECT_EQ(agent.CurrentState()->GetObject().Name(), "B");
}

TEST_F(StateMachine, AStateIsAddedOnceAndClearEmptiesTheMachine) {
    ZelFsmAgent& agent = Agent({"A", "B"}, {});
    // B is already in the machine, so adding it again changes neither the count nor the current
    // state.
    agent.AddState(*agent.State(1), true);
    EXPECT_EQ(agent.StateCount(), 2);
    EXPECT_EQ(agent.CurrentStateIndex(), 0);
    agent.Clear();
    Frames(1);
    EXPECT_EQ(agent.StateCount(), 0);
    EXPECT_EQ(agent.GetObject().ChildCount(), 0);
    EXPECT_EQ(agent.CurrentState(), nullptr);
}

}  // namespace
