#pragma once
// The whole game with the tutorial played, walked from level to level through the level manager, as a
// teleport does, with everything in a level bought on the way.

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "shell/level/level_link_hub.h"
#include "shell/level/level_manager.h"
#include "support/app_fixture.h"
#include "support/prepared_profile.h"
#include "support/scene_query.h"

namespace testing_support {

class LevelWalkTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        WriteTutorialFinished(profile);
    }
    engine::World& World() { return game->World(); }
    engine::Scene& Level() { return *LevelLinkHub::i()->GetObject().GetScene(); }

    template <class T>
    std::vector<T*> InLevel(bool inactiveToo = true) {
        std::vector<T*> found;
        engine::Scene& level = Level();
        for (int i = 0; i < level.RootCount(); ++i)
            for (T* c : level.Root(i)->GetComponentsInChildren<T>(inactiveToo)) found.push_back(c);
        return found;
    }
    LevelManager& Manager() { return *AllInScenes<LevelManager>(World(), true).front(); }
    /// Loads the level through the level manager, as a teleport does, and waits until it has started.
    bool Load(int index) {
        Manager().UnloadCurrentAndLoad(index);
        const std::string name = fmt::format("Level_{}", index);
        for (int frame = 0; frame < 1200; ++frame) {
            game->Frame(1.0 / 60);
            if (LevelLinkHub::i() && Level().Name() == name && Level().Find("Doctor")) {
                Seconds(2);
                return true;
            }
        }
        return false;
    }
    /// Buys every room, area and bunk of the level, each as soon as the one before it shows its pad.
    void BuyEverything() {
        for (int pass = 0; pass < 6; ++pass) {
            for (BuyableTriggerZone* zone : InLevel<BuyableTriggerZone>(false)) {
                const std::string kind = ZoneKind(*zone);
                if ((kind == "room" || kind == "area" || kind == "bunk") && !zone->IsBought()) zone->Buy();
            }
            Seconds(.5);
        }
        Seconds(1);  // the mesh is baked again
    }
};

}  // namespace testing_support
