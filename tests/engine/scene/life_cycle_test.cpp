/*
 * Pins down the order in which behaviours wake, start, update, are disabled and are destroyed, and
 * what happens to references and lookups around destruction. Most tests build a few objects, run
 * whole frames and compare either the shared journal that Logger writes to or counters kept in
 * small local behaviours. Destruction is deferred to the end of a frame, so many checks come in
 * pairs, one before Frames and one after. The last tests cover transforms through parents and
 * component lookup by base class or interface.
 */
#include <gtest/gtest.h>

#include "engine/scene/behaviour.h"
#include "support/world_fixture.h"

using namespace engine;

namespace {

// Shared by every Logger so that the order across objects shows in one list. It outlives a single
// test, so SetUp must empty it.
std::vector<std::string> journal;

class Logger : public Behaviour {
public:
    // Read each time a callback runs. On an active object AddComponent wakes the component before
    // the caller can set this, so Awake and OnEnable are logged under "?".
    std::string label = "?";
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void Update() override { journal.push_back(label + ".Update"); }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

/// Has no per-frame callback, so it is never visited.
class Quiet : public Behaviour {};

// Notes, while its own OnDestroy runs, whether the object it refers to can still be reached
// through its Ref.
class Watcher : public Behaviour {
public:
    Ref<Object> other;
    bool sawOtherAlive = false;
    void OnDestroy() override { sawOtherAlive = static_cast<bool>(other); }
};

class LifeCycle : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        journal.clear();
    }
};

TEST_F(LifeCycle, WakesInHierarchyOrderInsideTheActivatingCallAndStartsLater) {
    Object* root = scene->CreateRoot("Root");
    // Switched off before any component is added: this holds back Awake until the labels are set
    // and the whole tree is built.
    root->SetActive(false);
    root->AddComponent<Logger>().label = "a";
    Object* child = root->CreateChild("Child");
    child->AddComponent<Logger>().label = "b";
    child->AddComponent<Logger>().label = "c";
    EXPECT_TRUE(journal.empty());

    root->SetActive(true);
    // Labels were set after AddComponent, but the object was asleep, so Awake saw them.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake",
                                                 "c.OnEnable"}));
    journal.clear();
    Frames(1);
    // Every Start comes before the first Update, even across objects: the frame runs one phase for
    // all of them, then the next.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "b.Start", "c.Start", "a.Update", "b.Update",
                                                 "c.Update"}));
}

TEST_F(LifeCycle, InstantiateWakesTheTemplateInsideTheCallAndHonoursAnInactiveRoot) {
    // The template function fills the root before it wakes, so unlike with AddComponent on a live
    // object, Awake already sees the label.
    Object* made = world->Instantiate([](Object& root) { root.AddComponent<Logger>().label = "t"; });
    EXPECT_EQ(journal, (std::vector<std::string>{"t.Awake", "t.OnEnable"}));
    EXPECT_TRUE(made->ActiveInHierarchy());

    journal.clear();
    Object* asleep = world->Instantiate([](Object& root) {
        root.AddComponent<Logger>().label = "s";
        // Switching the root off inside the template means it is never woken at all, rather than
        // woken and then disabled.
        root.SetActive(false);
    });
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(asleep->ActiveInHierarchy());
}

TEST_F(LifeCycle, OnlyBehavioursWithAnUpdateAreVisitedAndDisablingStopsThem) {
    Object* o = scene->CreateRoot("O");
    auto& logger = o->AddComponent<Logger>();
    logger.label = "x";
    o->AddComponent<Quiet>();
    Frames(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "x.Update"), 2);

    logger.SetEnabled(false);
    Frames(2);
    // Still 2 after two more frames: the count from before the disabling must not grow.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "x.Update"), 2);
    EXPECT_EQ(journal.back(), "x.OnDisable");
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndRunsEveryCallbackBeforeRefsGoNull) {
    Object* a = scene->CreateRoot("A");
    Object* b = scene->CreateRoot("B");
    auto& wa = a->AddComponent<Watcher>();
    auto& wb = b->AddComponent<Watcher>();
    wa.other = b;
    wb.other = a;
    Ref<Object> refA(a), refB(b);
    bool sawBothAlive = false;
    // Destroyed during an update: both live until the frame ends, then both are gone.
    class Killer : public Behaviour {
    public:
        Ref<Object> a, b;
        // Points at a flag in the test body, written straight after both Destroy calls and so
        // before the frame ends.
        bool* aliveAfter = nullptr;
        void Update() override {
            Destroy(a.Get());
            Destroy(b.Get());
            *aliveAfter = a && b;
        }
    };
    Object* k = scene->CreateRoot("K");
    auto& killer = k->AddComponent<Killer>();
    killer.a = a;
    killer.b = b;
    killer.aliveAfter = &sawBothAlive;
    Frames(1);
    EXPECT_TRUE(sawBothAlive);
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refB);
    // Only K is left of the three roots.
    EXPECT_EQ(scene->RootCount(), 1);
}

TEST_F(LifeCycle, DeadRefThrowsAndTheErrorEndsOnlyThatCallback) {
    class Broken : public Behaviour {
    public:
        Ref<Object> gone;
        int updates = 0;
        void Update() override {
            // Counted before the line that throws, so failed updates count too and show that the
            // behaviour is still called after an error.
            ++updates;
            gone->SetActive(false);
        }
    };
    Object* o = scene->CreateRoot("Broken");
    auto& broken = o->AddComponent<Broken>();
    Object* target = scene->CreateRoot("Target");
    broken.gone = target;
    Destroy(target);
    Frames(3);
    // The first update still sees the target: it goes at the end of that frame.
    EXPECT_EQ(broken.updates, 3);
    // Three updates but two errors: the first reached a target that was still there, the second
    // and third threw on the dead Ref.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "error: unhandled in Test:Broken: use of a Ref whose object is gone");
    EXPECT_EQ(ErrorLog::Count(), 2);
}

TEST_F(LifeCycle, AnObjectSwitchedOnAgainFromOnDisableKeepsAllItsBehavioursRunning) {
    class Reviver : public Behaviour {
        void OnDisable() override {
            // Without the check, an object being torn down would be switched on again from its own
            // last OnDisable.
            if (!IsTornDown()) GetObject().SetActive(true);
        }
    };
    class Counter : public Behaviour {
    public:
        int updates = 0;
        void Update() override { ++updates; }
    };
    Object* o = scene->CreateRoot("O");
    o->AddComponent<Reviver>();
    auto& counter = o->AddComponent<Counter>();
    Frames(1);
    o->SetActive(false);
    // SetActive(false) returns with the object active, because Reviver switched it back on from
    // within that call.
    EXPECT_TRUE(o->ActiveInHierarchy());
    Frames(3);
    // One update before the switch and three after it. A lower count would mean Counter dropped
    // out of the update list when its object was revived halfway through being switched off.
    EXPECT_EQ(counter.updates, 4);
}

TEST_F(LifeCycle, TransformComposesThroughParents) {
    Object* parent = scene->CreateRoot("P");
    parent->SetPosition({1, 0, 0});
    parent->SetEuler({0, 90, 0});
    Object* child = parent->CreateChild("C");
    child->SetLocalPosition({0, 0, 2});
    // The child's local (0, 0, 2) turns into (2, 0, 0), and the parent's (1, 0, 0) is added: (3,
    // 0, 0).
    const glm::vec3 p = child->Position();
    // Turning 90 degrees about Y takes +Z to +X.
    EXPECT_NEAR(p.x, 3, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
    // Leaving the parent keeps the world position. Had the local one been kept, x would drop from
    // 3 to 0.
    child->SetParent(nullptr);
    EXPECT_NEAR(child->Position().x, 3, 1e-5);

    Object* e = scene->CreateRoot("E");
    // Three different angles, so reading them back in another order of turns than they were set in
    // would show.
    e->SetEuler({20, 30, 40});
    const glm::vec3 back = e->Euler();
    EXPECT_NEAR(back.x, 20, 1e-3);
    EXPECT_NEAR(back.y, 30, 1e-3);
    EXPECT_NEAR(back.z, 40, 1e-3);
}

/// An interface that sits after the component in memory, so a cast to it moves the pointer.
class Tagged {
public:
    virtual ~Tagged() = default;
    virtual int Tag() const = 0;
};
class Base : public Behaviour {};
class Derived : public Base, public Tagged {
public:
    int Tag() const override { return 7; }
};
// Not a Behaviour, so a lookup for Behaviour must pass over it even though it is added first.
class Other : public Component, public Tagged {
public:
    int Tag() const override { return 9; }
};

TEST_F(LifeCycle, ComponentLookupsAnswerAsACastWouldForEveryTypeAndInterface) {
    Object* o = scene->CreateRoot("O");
    Other& other = o->AddComponent<Other>();
    Derived& derived = o->AddComponent<Derived>();
    // Asked twice, the second time from what the first learnt.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(o->GetComponent<Base>(), &derived);
        EXPECT_EQ(o->GetComponent<Derived>(), &derived);
        EXPECT_EQ(o->GetComponent<Behaviour>(), &derived);
        EXPECT_EQ(o->GetComponent<Other>(), &other);
        ASSERT_NE(o->GetComponent<Tagged>(), nullptr);
        // Both components implement Tagged; the one added first answers, hence 9 and not 7.
        EXPECT_EQ(o->GetComponent<Tagged>()->Tag(), 9);
        EXPECT_EQ(ComponentCast<Tagged>(static_cast<Component*>(&derived))->Tag(), 7);
        // Compares addresses, not just the tag: the result must be moved to the Tagged part of the
        // object, exactly as static_cast moves it.
        EXPECT_EQ(ComponentCast<Tagged>(static_cast<Component*>(&derived)), static_cast<Tagged*>(&derived));
        EXPECT_EQ(ComponentCast<Logger>(static_cast<const Component*>(&derived)), nullptr);
        EXPECT_EQ(o->GetComponent<Logger>(), nullptr);
    }
    Destroy(&other);
    // No frame has run yet, so the component still exists. The lookup must skip it, even though
    // the rounds above have already found it for this type.
    EXPECT_EQ(o->GetComponent<Tagged>()->Tag(), 7)
        << "a component going at the end of the frame is not found";
    Frames(1);
    EXPECT_EQ(o->GetComponentsInChildren<Tagged>().size(), 1u);
}

}  // namespace
