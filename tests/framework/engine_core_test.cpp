/*
 * Checks how the engine orders, locks, disables and looks up its systems, and how entities feed
 * node lists. Named systems write their hooks into one shared trace, so a test can compare the
 * exact sequence of calls. Unlike a test with a driver in the scene, these tests call
 * ZelEngine::Execute directly, so a pass happens exactly where the test asks for one.
 */
#include <gtest/gtest.h>

#include "framework/core/zel_engine.h"
#include "framework/core/zel_simple_system.h"
#include "support/world_fixture.h"

using namespace Zelmora::Core;

namespace {

// Shared by the Named systems of all tests in this namespace. It outlives a single test, so SetUp
// clears it.
std::vector<std::string> trace;

struct Named : ISystem, IExecuteSystem, IInitializeSystem, ICleanupSystem {
    std::string name;
    explicit Named(std::string n = "?") : name(std::move(n)) {}
    void AddedToEngine() override { trace.push_back("added " + name); }
    void RemovedFromEngine() override { trace.push_back("removed " + name); }
    void Execute() override { trace.push_back(name); }
    void Initialize() override { trace.push_back("init " + name); }
    void Cleanup() override { trace.push_back("cleanup " + name); }
};
// A type of its own lets lookups by type tell these systems from plain Named ones.
struct Other : Named {
    Other() : Named("other") {}
};

class EngineCore : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        trace.clear();
    }
    std::shared_ptr<Named> Add(std::string name, int priority) {
        return ZelEngine::Add(std::make_shared<Named>(std::move(name)), priority);
    }
    std::vector<std::string> Executed() {
        // Clearing first drops "added" and other earlier entries, so the result holds this one
        // pass only.
        trace.clear();
        ZelEngine::Execute();
        return trace;
    }
};

TEST_F(EngineCore, HigherPriorityRunsFirstAndTheLaterOfEqualsFirst) {
    Add("zero", 0);
    Add("five", 5);
    Add("minus", -1);
    Add("zero again", 0);
    EXPECT_EQ(Executed(), (std::vector<std::string>{"five", "zero again", "zero", "minus"}));
}

TEST_F(EngineCore, ChangesWhileLockedWaitForTheLastUnlockInRequestOrder) {
    auto a = Add("a", 0);
    ZelScenario& root = ZelEngine::Scenario();
    // Locks are counted: after two locks, the first unlock must apply nothing and the second
    // applies both waiting changes.
    root.Lock();
    root.Lock();
    Add("b", 1);
    ZelEngine::Remove(a);
    root.Unlock();
    EXPECT_EQ(trace, (std::vector<std::string>{"added a"}));
    // The scenario is still locked once here, yet it executes, with its old members.
    EXPECT_EQ(Executed(), (std::vector<std::string>{"a"}));
    trace.clear();
    root.Unlock();
    EXPECT_EQ(trace, (std::vector<std::string>{"added b", "removed a"}));
    EXPECT_EQ(Executed(), (std::vector<std::string>{"b"}));
}

TEST_F(EngineCore, DisableStopsFramePhasesButNotInitialize) {
    Add("a", 0);
    ZelEngine::Disable();
    trace.clear();
    ZelEngine::Execute();
    ZelEngine::Cleanup();
    // Execute and Cleanup leave no entry while the engine is disabled, but this call still reaches
    // the system.
    ZelEngine::Initialize();
    EXPECT_EQ(trace, (std::vector<std::string>{"init a"}));
    ZelEngine::Enable();
    EXPECT_EQ(Executed(), (std::vector<std::string>{"a"}));
}

TEST_F(EngineCore, GetFindsTheLowerPriorityMemberAndRemoveTakesIt) {
    auto low = ZelEngine::Add(std::make_shared<Other>(), -3);
    ZelEngine::Add(std::make_shared<Other>(), 4);
    Add("named", -9);
    EXPECT_EQ(ZelEngine::Get<Other>(), low);
    // The root is a ZelScenario, but it does not count as its own member, so the lookup gives
    // null.
    EXPECT_EQ(ZelEngine::Get<ZelScenario>(), nullptr);
    ZelEngine::Remove<Other>();
    EXPECT_EQ(Executed(), (std::vector<std::string>{"other", "named"}));
}

TEST_F(EngineCore, AFailingSystemDoesNotStopTheOthers) {
    struct Failing : Named {
        void Execute() override { throw std::runtime_error("boom"); }
    };
    Add("a", 0);
    // Priority 1 puts the failing system ahead of "a", so the entry for "a" shows that the pass
    // went on after the throw.
    ZelEngine::Add(std::make_shared<Failing>(), 1);
    EXPECT_EQ(Executed(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(errors.size(), 1u);
}

struct Health : engine::Component {
    int value = 3;
};
struct Speed : engine::Component {};

TEST_F(EngineCore, HierarchySkipsInactiveSubtreesAndFamiliesFollowComponents) {
    engine::Object* stage = scene->CreateRoot("Stage");
    auto entityAt = [](engine::Object* parent, const char* name) {
        engine::Object* o = parent->CreateChild(name);
        o->AddComponent<ZelEntity>();
        return o;
    };
    engine::Object* a = entityAt(stage, "a");
    // This object has no entity, but the walk still goes through it and finds "b" below.
    engine::Object* plain = stage->CreateChild("plain");
    engine::Object* b = entityAt(plain, "b");
    engine::Object* hidden = entityAt(stage, "hidden");
    entityAt(hidden, "below hidden");
    // Only the parent is switched off. The entity below it is left out because the walk does not
    // enter an inactive subtree.
    hidden->SetActive(false);
    a->AddComponent<Health>();
    b->AddComponent<Health>();
    b->AddComponent<Speed>();

    ZelEngine::AddEntitiesFromHierarchy("Stage");
    ZelEngine::AddEntitiesFromHierarchy("Missing");  // only an assertion
    std::vector<std::string> names;
    for (ZelEntity* e : ZelEngine::Entities()) names.push_back(e->GetObject().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));

    auto nodes = ZelEngine::GetNodes<ZelNode<Health, Speed>>();
    ASSERT_EQ(nodes->Count(), 1);
    // Component is numbered from one: 1 is Health, the first type listed for the node, and 2 would
    // be Speed.
    EXPECT_EQ((*nodes)[0].Component<1>(), b->GetComponent<Health>());

    ZelEntity& entityA = *a->GetComponent<ZelEntity>();
    // The list obtained above is live. Adding Speed makes "a" match, taking the count from 1 to 2,
    // and removing Health takes it out again, without another GetNodes call.
    entityA.Add<Speed>();
    EXPECT_EQ(nodes->Count(), 2);
    entityA.Remove<Health>();
    EXPECT_EQ(nodes->Count(), 1);
    ZelEngine::RemoveEntitiesFromHierarchy("Stage");
    EXPECT_EQ(nodes->Count(), 0);
    EXPECT_FALSE(entityA.IsAddedToEngine());
}

struct Healer : ZelSimpleSystem<Health> {
    void UpdateNode(Health& health) override { ++health.value; }
};

TEST_F(EngineCore, SimpleSystemVisitsItsNodesEveryFrame) {
    engine::Object* o = scene->CreateRoot("o");
    o->AddComponent<Health>();
    ZelEngine::AddEntity(o->AddComponent<ZelEntity>());
    // The entity joined before the system did, and the system must still visit it. Two passes
    // raise the value from 3 to 5.
    ZelEngine::Add<Healer>();
    ZelEngine::Execute();
    ZelEngine::Execute();
    EXPECT_EQ(o->GetComponent<Health>()->value, 5);
}

}  // namespace
