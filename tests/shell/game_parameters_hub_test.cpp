/*
 * Checks the static parameter hub against the prefs of the current world: which values it writes
 * through, which it keeps in memory after the first read, and how booster records are looked up by
 * name. The hub is reached through static calls, yet its state must go when the world goes, so the
 * fixture's fresh world gives each test the defaults.
 */
#include "shell/parameters/game_parameters_hub.h"

#include <gtest/gtest.h>

#include "engine/prefs/prefs_store.h"
#include "support/world_fixture.h"

namespace {

using GameParametersHubTest = testing_support::WorldTest;

TEST_F(GameParametersHubTest, TicketsRaiseTheirEventBeforeTheyAreStoredAndSavedAtOnce) {
    int seenInStore = -1;
    GameParametersHub::onBonusTicketsCountChanged().Subscribe(
        [&] { seenInStore = world->Prefs().GetInt("BonusTickets", -1); });
    GameParametersHub::SetBonusTickets(3);
    EXPECT_EQ(seenInStore, -1);
    EXPECT_EQ(world->Prefs().GetInt("BonusTickets"), 3);
    EXPECT_TRUE(world->Prefs().SaveRequested());
}

TEST_F(GameParametersHubTest, WatchedInterstitialsAreReadOnceUnlessTheStoreHoldsMinusOne) {
    world->Prefs().SetInt("WatchedIS", 4);
    EXPECT_EQ(GameParametersHub::WatchedIS(), 4);
    // Written behind the hub's back: the 4 it has already read stays in use.
    world->Prefs().SetInt("WatchedIS", 9);
    EXPECT_EQ(GameParametersHub::WatchedIS(), 4);

    // -1 marks the value as not read yet, so the next read goes to the store again and finds the
    // 2.
    GameParametersHub::SetWatchedIS(-1);
    world->Prefs().SetInt("WatchedIS", 2);
    EXPECT_EQ(GameParametersHub::WatchedIS(), 2);
}

TEST_F(GameParametersHubTest, ALaterBoosterRecordOfTheSameNameReplacesTheFirst) {
    GameParametersHub::AddIngameBonus({"RS", 90, 60});
    GameParametersHub::AddIngameBonus({"RS", 15, 5});
    ASSERT_NE(GameParametersHub::GetIngameBonus("RS"), nullptr);
    EXPECT_EQ(GameParametersHub::GetIngameBonus("RS")->delay, 15);
    EXPECT_EQ(GameParametersHub::GetIngameBonus("VipDay"), nullptr);
}

TEST_F(GameParametersHubTest, StateBelongsToOneRunOfTheApp) {
    GameParametersHub::SetTimeBetweenInterstitials(45);
    GameParametersHub::Values().playerSpeedMultiplier = 2;
    // The old world is destroyed first; plain assignment would construct the new one while the old
    // still lived.
    world.reset();
    world = std::make_unique<engine::World>(7);
    EXPECT_EQ(GameParametersHub::TimeBetweenInterstitials(), 90);
    EXPECT_EQ(GameParametersHub::Values().playerSpeedMultiplier, 1);
    EXPECT_EQ(GameParametersHub::StartTutorStageIndexToShowIS(), 10);
}

}  // namespace
