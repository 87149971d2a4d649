// Levels picked at random: the one just played waits a round, the longer one waits the likelier it comes, and
// a level closed to random selection never comes. The loader remembers the last ten scenes it loaded.

#include <gtest/gtest.h>

#include <set>

#include "shell/level/level_manager.h"
#include "support/world_fixture.h"

namespace {

class LevelLoading : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        for (const char* name : {"L0", "L1", "L2", "Closed"})
            world->Scenes().Register(name, [](engine::Scene& level) { level.CreateRoot("Stage"); });
        engine::Object* holder = scene->CreateRoot("Levels");
        holder->AddComponent<LevelLoader>();
        auto& manager = holder->AddComponent<LevelManager>();
        manager.levelsPreset = std::make_shared<LevelsPreset>();
        manager.levelsPreset->levels = {{"L0", true}, {"Closed", false}, {"L1", true}, {"L2", true}};
        levels = &manager;
    }

    LevelManager* levels = nullptr;
};

TEST_F(LevelLoading, ARandomLevelIsNeverTheOneJustPlayedNorOneClosedToIt) {
    std::vector<int> picked;
    levels->LoadRandom();
    Seconds(0.5);
    picked.push_back(levels->LastLevelIndex());
    for (int round = 0; round < 11; ++round) {
        levels->UnloadCurrentAndLoadRandom();
        Seconds(0.6);
        ASSERT_TRUE(levels->IsLevelLoaded());
        picked.push_back(levels->LastLevelIndex());
    }
    for (size_t i = 0; i < picked.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(picked[i], 1) << "closed to random selection";
        if (i > 0) {
            EXPECT_NE(picked[i], picked[i - 1]);
        }
    }
    EXPECT_EQ(std::set<int>(picked.begin(), picked.end()), (std::set<int>{0, 2, 3}));

    // Twelve loads: the history keeps the last ten, the newest last.
    const std::vector<std::string>& history = levels->ScenesHistory();
    ASSERT_EQ(history.size(), 10u);
    const char* names[] = {"L0", "Closed", "L1", "L2"};
    EXPECT_EQ(levels->LastScene(), names[picked.back()]);
    EXPECT_EQ(history.front(), names[picked[2]]);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
