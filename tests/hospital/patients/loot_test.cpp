/*
 * Checks what drops and when a dropped item reports a pause. The generator is tried by numbers:
 * thousands of throws leave named roots in the scene, and their counts are compared with the
 * slot's weights. The item is tried by counting its event on two ways out, an unload and a pause
 * followed by a quit.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "hospital/patients/drop_item_controller.h"
#include "hospital/patients/drop_items_generator.h"
#include "support/world_fixture.h"

namespace {

class Loot : public testing_support::WorldTest {
protected:
    // The templates only name their root, which is enough to tell the drops apart when the scene's
    // roots are counted.
    static void Coin(engine::Object& root) { root.SetName("Coin"); }
    static void Key(engine::Object& root) { root.SetName("Key"); }
};

TEST_F(Loot, ASlotDropsByItsWeightsAndNothingByTheEmptyOne) {
    engine::Object* object = scene->CreateRoot("Generator");
    auto& generator = object->AddComponent<DropItemsGenerator>();
    generator.spawnPoint = object;
    generator.explosionPoint = object;
    // The weights are relative and the empty one counts too: 1 + 3 + 4 = 8, so a throw gives a
    // coin in 1/8 of the cases, a key in 3/8 and nothing in 4/8.
    generator.dropSlots = {
        {.drop = {{.dropObject = Coin, .probability = 1}, {.dropObject = Key, .probability = 3}},
         .emptyDropProbability = 4}};
    constexpr int kThrows = 4000;
    for (int i = 0; i < kThrows; ++i) generator.GenerateDrop();
    int coins = 0, keys = 0;
    for (int i = 0; i < scene->RootCount(); ++i) {
        coins += scene->Root(i)->Name() == "Coin";
        keys += scene->Root(i)->Name() == "Key";
    }
    // About 500 coins and 1500 keys are expected, each within 100. That is over three standard
    // deviations (about 21 and 31), so chance alone rarely fails it.
    EXPECT_NEAR(coins, kThrows / 8, kThrows / 40);
    EXPECT_NEAR(keys, kThrows * 3 / 8, kThrows / 40);
}

TEST_F(Loot, RaisesItsPauseEventOnceAndAlsoWhenItsLevelGoes) {
    struct Case {
        const char* name;
        bool pauseFirst;
    };
    // The quit comes last because it acts on the world that both cases share.
    for (const Case& c : {Case{"unloaded with the level", false}, Case{"paused, then quit", true}}) {
        engine::Scene& level = world->Scenes().CreateScene(c.name);
        engine::Object* object = level.CreateRoot("Key");
        auto& loot = object->AddComponent<DropItemController>();
        loot.destroyOnTake = !c.pauseFirst;  // kept, so that the quit meets it again
        int raised = 0;
        loot.onGamePause.Subscribe([&raised] { ++raised; });
        Frames(1);
        if (c.pauseFirst) {
            world->SetPaused(true);
            world->SetPaused(false);
            Frames(1);
            EXPECT_EQ(raised, 1) << c.name;
            world->Quit();
        } else {
            world->Scenes().UnloadAsync(c.name);
            Frames(3);
        }
        // Reached by both cases: the unload must have raised the event, and the quit must not have
        // raised it again.
        EXPECT_EQ(raised, 1) << c.name;
    }
}

}  // namespace
