// The world description counts what stands in it and tells from the saves how many rooms are open.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/prefs/prefs_store.h"
#include "hospital/config/costs_config.h"
#include "hospital/config/game_configs.h"
#include "hospital/rooms/game_model.h"
#include "support/world_fixture.h"

namespace {

// Fills a model by hand with two levels of two rooms each and checks its totals, its opened rooms
// and what a room reads from saves and configuration. The totals come from the model alone, while
// the opened rooms, prices and staff depend on the preferences and the scene. Rooms are told apart
// by an identifier made of letter and level number, A0 to B1, and the keys of the saves are built
// from it.
class WorldModel : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        for (int l = 0; l < 2; ++l) {
            LevelModel level;
            for (const char* name : {"A", "B"}) {
                RoomModel room;
                room.identifier = fmt::format("{}{}", name, l);
                LineModel line;
                line.bunks = {{"x", {}}, {"y", {}}};
                line.minigames = {{"seams", {}}};
                // Two filled lines and an empty one, so that every total also has to cope with a
                // line that has nothing in it.
                room.lines = {line, line, LineModel{}};
                room.teleports = {{true, {}}};
                level.rooms.push_back(room);
            }
            model.levels.push_back(level);
        }
    }
    GameModel model;
};

TEST_F(WorldModel, CountsGatherOverLinesRoomsAndLevels) {
    const RoomModel& room = model.levels[0].rooms[0];
    // Two bunks in each of the two filled lines and none in the third.
    EXPECT_EQ(room.BunksCount(), 4);
    EXPECT_EQ(room.lines[2].BunksCount(), 0) << "a cleared line";
    EXPECT_EQ(model.levels[0].BunksCount(), 8);
    // Four rooms of four bunks. In the same way there are 4 * 2 = 8 minigames, and 4 * 3 = 12
    // lines because the empty ones count too.
    EXPECT_EQ(model.BunksCount(), 16);
    EXPECT_EQ(model.MinigamesCount(), 8);
    EXPECT_EQ(model.LinesCount(), 12);
    EXPECT_EQ(model.TeleportsCount(), 4);
    EXPECT_EQ(static_cast<int>(model.Bunks().size()), model.BunksCount());
    const auto first = room.Bunks(), second = room.Bunks();
    // Two calls give two separate lists with equal contents.
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first, second);
}

TEST_F(WorldModel, OnlyRoomsWhoseSavedPriceIsZeroCountAsOpened) {
    // Nothing is saved yet, so a room without a saved price is not taken for one that costs zero.
    EXPECT_EQ(model.OpenedRoomsCount(), 1) << "the first room is always open";
    world->Prefs().SetInt("Room_A0", 0);
    world->Prefs().SetInt("Room_B0", 0);
    world->Prefs().SetInt("Room_A1", 0);
    world->Prefs().SetInt("Room_B1", 40);  // half paid
    // Three rooms saved at zero and the one that is always open; the list below holds the three
    // saved ones and so is one shorter than the count.
    EXPECT_EQ(model.OpenedRoomsCount(), 4);
    ASSERT_EQ(model.OpenedRooms().size(), 3u);
    EXPECT_EQ(model.OpenedRooms()[2]->identifier, "A1");
}

TEST_F(WorldModel, ARoomReadsItsBasePriceAndStaffFromTheShell) {
    auto costs = std::make_shared<CostsConfig>();
    costs->roomCost = {{"B0", 250}};
    scene->CreateRoot("Economy")->AddComponent<GameConfigs>().costsConfig = costs;
    const RoomModel& room = model.levels[0].rooms[1];
    EXPECT_EQ(room.Price(), 250);
    world->Prefs().SetInt("Assistants_Count_B0", 3);
    world->Prefs().SetInt("Assistants_CanTakeMoney_B0", 1);
    EXPECT_EQ(room.HiredAssistants(), 3);
    EXPECT_TRUE(room.AssistantsCanTakeMoney());
    // No speed level was saved for this room, and the missing value reads as 0.
    EXPECT_EQ(room.AssistantsSpeedLevel(), 0);
}

}  // namespace
