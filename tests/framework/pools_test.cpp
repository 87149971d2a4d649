/*
 * Exercises object pools from two sides: taking and returning instances, and filling pools from
 * presets in steps. Items go in through ZelPool::Add, come out by pool name and go back through
 * the poolable component on the instance. Of the two loaders, one is a component driven by world
 * frames and the other advances when Execute is called. The loading tests record the events of
 * both with the frame number, so that order and timing can be compared.
 */
#include <gtest/gtest.h>

#include "framework/core/zel_engine.h"
#include "framework/logger/z.h"
#include "framework/pools/zel_pool.h"
#include "support/world_fixture.h"

using namespace Zelmora::Pools;

namespace {

// Gives a template that puts the poolable component on a new object. The pool depends on it: with
// a bare template, Get yields null.
engine::Template Poolable() {
    return [](engine::Object& o) { o.AddComponent<ZelPoolable>(); };
}

// A positive limit also switches the capacity cap on, while the default 0 leaves growth without
// one. With size 2, grow and limit 3, a pool starts with two instances and may reach three.
ZelPoolPreset::Item Item(std::string name, int initialSize, bool grow = false, int limit = 0,
                         engine::Template prefab = Poolable()) {
    return {.name = std::move(name),
            .prefab = std::move(prefab),
            .initialSize = initialSize,
            .isGrow = grow,
            .isLimitCapacity = limit > 0,
            .maxCapacity = limit};
}

using Pools = testing_support::WorldTest;

TEST_F(Pools, HandsOutWhatItHoldsAndTakesItBack) {
    ZelPool::Add(Item("Coin", 2));
    engine::Object* a = ZelPool::Get("Coin");
    engine::Object* b = ZelPool::Get("Coin", glm::vec3(1, 2, 3));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->ActiveSelf() && b->ActiveSelf());
    EXPECT_EQ(b->Position(), glm::vec3(1, 2, 3));
    // Both instances are out and this pool may not grow, so a third request gets null.
    EXPECT_EQ(ZelPool::Get("Coin"), nullptr);

    b->GetComponent<ZelPoolable>()->ReturnToPool();
    EXPECT_FALSE(b->ActiveSelf());
    // The pool now holds just the returned instance, so the same pointer has to come back.
    EXPECT_EQ(ZelPool::Get("Coin"), b);
}

TEST_F(Pools, GrowthStopsAtItsLimit) {
    struct Case {
        bool grow;
        int limit;
        int more;
    };
    // The last number is what growth adds to the first two instances: nothing with growth off, one
    // under a limit of 3, and ten without a limit, where the loop's own bound of 12 stops it.
    for (const Case& c : {Case{false, 0, 0}, Case{true, 3, 1}, Case{true, 0, 10}}) {
        SCOPED_TRACE(testing::Message() << "grow " << c.grow << " limit " << c.limit);
        // Each case needs a pool of its own, so the name carries its settings, as in Piletrue3.
        const std::string name = fmt::format("Pile{}{}", c.grow, c.limit);
        ZelPool::Add(Item(name, 2, c.grow, c.limit));
        int handedOut = 0;
        while (handedOut < 12 && ZelPool::Get(name)) ++handedOut;
        EXPECT_EQ(handedOut, 2 + c.more);
        // GrowCount includes the two instances made at the start, not just those added later.
        EXPECT_EQ(ZelPool::GetContainer(name)->GrowCount(), 2 + c.more);
    }
}

TEST_F(Pools, ATemplateWithoutAPoolableYieldsNothing) {
    ZelPool::Add(Item("Bare", 2, true, 0, [](engine::Object&) {}));
    EXPECT_EQ(ZelPool::Get("Bare"), nullptr);
    EXPECT_EQ(ZelPool::Get<ZelPoolable>("Bare"), nullptr);
    Frames(1);
    // Nothing it made is left standing in the scene.
    EXPECT_EQ(scene->Find("Bare")->ChildCount(), 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Pools, AnInstanceReturnedTwiceIsStoredOnce) {
    ZelPool::Add(Item("Gem", 1));
    ZelPoolable* gem = ZelPool::Get<ZelPoolable>("Gem");
    int placed = 0;
    gem->EventPlacedToPool.Subscribe([&] { ++placed; });
    gem->ReturnToPool();
    // The instance is already stored, so this call raises no event and adds no entry. A second
    // entry would hand the same object to two callers.
    gem->ReturnToPool();
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(ZelPool::GetContainer("Gem")->AvailableCount(), 1);
    EXPECT_EQ(ZelPool::Get<ZelPoolable>("Gem"), gem);
    EXPECT_EQ(ZelPool::Get("Gem"), nullptr);
}

TEST_F(Pools, OneShotCallbacksRunBeforeTheEvents) {
    ZelPool::Add(Item("Hat", 1));
    ZelPoolable* hat = ZelPool::GetContainer("Hat")->Get();
    std::vector<std::string> ran;
    hat->EventPlacedToPool.Subscribe([&] { ran.push_back("placed"); });
    hat->EventExtractedFromPool.Subscribe([&] { ran.push_back("extracted"); });
    // These callbacks are used up by their first run, while the subscriptions above stay. The
    // second round trip therefore adds just "placed" and "extracted" to the list.
    hat->OnReturned([&] { ran.push_back("returned once"); }).OnExtracted([&] {
        ran.push_back("taken once");
    });
    hat->ReturnToPool();
    ZelPool::Get("Hat");
    hat->ReturnToPool();
    ZelPool::Get("Hat");
    EXPECT_EQ(ran, (std::vector<std::string>{"returned once", "placed", "taken once", "extracted", "placed",
                                             "extracted"}));
}

TEST_F(Pools, AnUnknownNameGivesNothing) {
    Z::SetEditorVerbosity(Verbosity::Verbose);
    EXPECT_EQ(ZelPool::Get("Nobody"), nullptr);
    engine::Object* loose = scene->CreateRoot("loose");
    // This component was attached by hand and has no pool to go back to, so the call must leave
    // the object active.
    loose->AddComponent<ZelPoolable>().ReturnToPool();
    EXPECT_TRUE(loose->ActiveSelf());
}

TEST_F(Pools, PoolNamesListThoseWhoseInstancesHaveAComponent) {
    struct Marker : engine::Component {};
    ZelPool::Add(Item("Plain", 1));
    // The initial size is 0, so the filter by component has to work for a pool that was asked to
    // hold no instances yet.
    ZelPool::Add(Item("Marked", 0, false, 0, [](engine::Object& o) {
        o.AddComponent<ZelPoolable>();
        o.AddComponent<Marker>();
    }));
    EXPECT_EQ(ZelPool::GetPoolNames(), (std::vector<std::string>{"Plain", "Marked"}));
    EXPECT_EQ(ZelPool::GetPoolNames<Marker>(), (std::vector<std::string>{"Marked"}));
}

/// Both loaders with twelve items in two presets, five a step.
class PoolLoading : public testing_support::WorldTest {
protected:
    // Puts P0 to P6 in the first preset and P7 to P11 in the second. Seven is no multiple of five,
    // so a step has to carry on from one preset into the next.
    std::vector<std::shared_ptr<ZelPoolPreset>> Presets() {
        auto first = std::make_shared<ZelPoolPreset>();
        auto second = std::make_shared<ZelPoolPreset>();
        for (int i = 0; i < 12; ++i)
            (i < 7 ? first : second)->items.push_back(Item(fmt::format("P{}", i), 1));
        return {first, second};
    }
    // Both loaders offer the same events, so one template serves them. Progress is written to
    // three places: 5 of 12 items reads 0.417 and 10 of 12 reads 0.833.
    template <class Loader>
    void Watch(Loader& loader) {
        loader.EventStart.Subscribe([this](Loader&) { Note("start"); });
        loader.EventProcess.Subscribe([this](Loader&, float p) { Note(fmt::format("{:.3f}", p)); });
        loader.EventComplete.Subscribe([this](Loader&) { Note("complete"); });
        loader.OnComplete([this] { Note("callback"); });
    }
    void Note(const std::string& what) { ran.push_back(fmt::format("{}@{}", what, world->FrameCount())); }
    std::vector<std::string> ran;
};

TEST_F(PoolLoading, TheBehaviourLoadsFiveItemsAFrame) {
    auto& loader = scene->CreateRoot("loader")->AddComponent<ZelPoolLoader>();
    loader.pools = Presets();
    Watch(loader);
    Frames(1);
    loader.StartLoading();
    loader.StartLoading();  // already started: nothing
    Frames(5);
    // The request comes after frame 1 and the start event in frame 2. The steps follow in frames
    // 3, 4 and 5 with 5, 10 and 12 items done, and completion shares the frame of the last step.
    EXPECT_EQ(ran, (std::vector<std::string>{"start@2", "0.417@3", "0.833@4", "1.000@5", "complete@5",
                                             "callback@5"}));
    EXPECT_EQ(ZelPool::GetPoolNames().size(), 12u);
    EXPECT_TRUE(scene->Find("Pools")->FindChild("P11"));
}

TEST_F(PoolLoading, TheSystemLoadsFiveItemsAnEngineFrame) {
    auto loader = std::make_shared<ZelPoolLoaderSystem>();
    loader->pools = Presets();
    Watch(*loader);
    loader->StartLoading();
    // Three steps cover the twelve items, so four calls are enough, and the list must still show a
    // single completion. No world frame runs here, which is why each note carries frame 0.
    for (int i = 0; i < 4; ++i) loader->Execute();
    EXPECT_EQ(ran, (std::vector<std::string>{"start@0", "0.417@0", "0.833@0", "1.000@0", "complete@0",
                                             "callback@0"}));
}

TEST_F(PoolLoading, NothingToLoadStillCompletes) {
    auto& loader = scene->CreateRoot("loader")->AddComponent<ZelPoolLoader>();
    Watch(loader);
    Frames(1);
    loader.StartLoading();
    Frames(3);
    // With no items, progress is reported as 1.000 rather than worked out as zero over zero, and
    // the closing events still come in their usual order.
    EXPECT_EQ(ran, (std::vector<std::string>{"start@2", "1.000@3", "complete@3", "callback@3"}));
    EXPECT_FALSE(loader.IsStarted());

    ran.clear();
    auto system = std::make_shared<ZelPoolLoaderSystem>();
    Watch(*system);
    system->StartLoading();
    // One call takes the empty system to its end. The world has run four frames by now, hence the
    // 4 in each note.
    system->Execute();
    EXPECT_EQ(ran, (std::vector<std::string>{"start@4", "1.000@4", "complete@4", "callback@4"}));
}

TEST_F(PoolLoading, APresetIsFoundByItsPath) {
    world->GetResources().Register("Pools/Effects", Presets()[1]);
    ZelPoolLoaderSystem loader;
    loader.AddPreset("Pools/Effects");
    // Nothing is registered under this path, so no entry is added; a null one would be counted by
    // the size check below.
    loader.AddPreset("Pools/Missing");
    ASSERT_EQ(loader.pools.size(), 1u);
    EXPECT_EQ(loader.pools[0]->items.size(), 5u);
}

}  // namespace
