/*
 * Checks how the save box passes through the preferences store: the defaults, a write read back,
 * and stored numbers turned into switches. The loader is called without a store, and the tests
 * reach what it reads and writes through world->Prefs().
 */
#include <gtest/gtest.h>

#include "shell/save/save_box_loader.h"
#include "support/world_fixture.h"

using Kelvane::SaveBox;
using Kelvane::SaveBoxLoader;

namespace {

using SaveBoxTest = testing_support::WorldTest;

TEST_F(SaveBoxTest, AFreshStoreGivesTheDefaults) {
    const SaveBox box = SaveBoxLoader::Load();
    EXPECT_EQ(box.levelIndex, 0);
    EXPECT_EQ(box.displayLevelIndex, 1);
    EXPECT_EQ(box.coins, 0);
    EXPECT_EQ(box.leadboardPlace, 24);
    EXPECT_TRUE(box.enableSounds);
    EXPECT_TRUE(box.enableVibro);
}

TEST_F(SaveBoxTest, WriteStoresIntegersAndSavesWithTheFrame) {
    SaveBox box;
    box.enableVibro = false;
    box.levelIndex = 2;
    SaveBoxLoader::Write(box);
    EXPECT_TRUE(world->Prefs().SaveRequested());
    // The raw value is compared as int64_t, so a switch must be stored as the integer 0 and not
    // merely load back as false.
    EXPECT_EQ(world->Prefs().GetRaw("enableVibro"), engine::PrefsStore::Value(int64_t{0}));
    EXPECT_EQ(world->Prefs().GetRaw("levelIndex"), engine::PrefsStore::Value(int64_t{2}));
    EXPECT_FALSE(SaveBoxLoader::Load().enableVibro);
    EXPECT_EQ(SaveBoxLoader::Load().levelIndex, 2);
}

TEST_F(SaveBoxTest, AnyPositiveStoredSwitchIsOn) {
    // Only values above zero mean on: 5 tells this from a comparison with 1, and -1 tells it from
    // a test for non-zero.
    for (auto [stored, on] : {std::pair{5, true}, {1, true}, {0, false}, {-1, false}}) {
        world->Prefs().SetInt("enableSounds", stored);
        EXPECT_EQ(SaveBoxLoader::Load().enableSounds, on) << stored;
    }
}

}  // namespace
