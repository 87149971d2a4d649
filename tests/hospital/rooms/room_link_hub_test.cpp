// A room hub chains its purchases: an area bought reveals the next area's zone and moves the barrier, the
// room bought opens its doors, and a line whose bunks were all bought before its key came gives it at once.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/prefs/prefs_store.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/props/doors_controller.h"
#include "hospital/rooms/house_link_hub.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/rooms/sector_line_controller.h"
#include "hospital/saves/save_keys.h"
#include "hospital/wallet/player_keys.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "support/world_fixture.h"

namespace {

// Buys zones directly and checks what the room hub does in answer: which areas, barriers and doors
// change, and which lines may give a key. Build makes a complete room and lets a house hub wire
// it, and the purchase tests rely on that wiring. The tests of keys make bare rooms and lines
// instead and initialise them by hand. What a line has already given is kept in the preferences,
// so it outlasts the line object itself.
class RoomHub : public testing_support::WorldTest {
protected:
    /// A room with three areas, their barriers, doors and a room zone, wired by the level's house hub.
    void Build() {
        engine::Object* root = scene->CreateRoot("Infection");
        hub = &root->AddComponent<RoomLinkHub>();
        hub->roomName = "Infection";
        for (int i = 0; i < 3; ++i) {
            engine::Object* zone = root->CreateChild(fmt::format("Area{}", i));
            hub->sectorsZonesActivators.emplace_back(&zone->AddComponent<BuyableTriggerZone>());
            engine::Object* barrier = root->CreateChild(fmt::format("Barrier{}", i));
            hub->sectorsZonesColliders.emplace_back(barrier);
            // The first area alone starts in view with its barrier; the others wait for the
            // purchase before them.
            if (i > 0) {
                zone->SetActive(false);
                barrier->SetActive(false);
            }
        }
        engine::Object* doors = root->CreateChild("Doors");
        hub->sectorDoors = &doors->AddComponent<DoorsController>();
        engine::Object* roomZone = root->CreateChild("RoomZone");
        hub->sectorOpenZone = &roomZone->AddComponent<BuyableTriggerZone>();
        engine::Object* house = scene->CreateRoot("House");
        // The house sleeps until the room is in its list, so that the room is there to be wired
        // when the house wakes.
        house->SetActive(false);
        house->AddComponent<HouseLinkHub>().sectors.emplace_back(hub);
        house->SetActive(true);
        // One frame for the wiring to finish, so a test can buy straight after Build.
        Frames(1);
    }
    engine::Object& Area(int i) { return hub->sectorsZonesActivators[static_cast<size_t>(i)]->GetObject(); }
    engine::Object& Barrier(int i) { return *hub->sectorsZonesColliders[static_cast<size_t>(i)]; }
    RoomLinkHub* hub = nullptr;
};

TEST_F(RoomHub, BuyingAnAreaRevealsTheNextAndMovesTheBarrier) {
    Build();
    hub->sectorsZonesActivators[0]->Buy();
    EXPECT_FALSE(Area(0).ActiveSelf());
    EXPECT_TRUE(Area(1).ActiveSelf());
    EXPECT_FALSE(Barrier(0).ActiveSelf());
    EXPECT_TRUE(Barrier(1).ActiveSelf());
    // A frame passes between purchases, so that the area just revealed is running before it is
    // bought.
    Frames(1);
    hub->sectorsZonesActivators[1]->Buy();
    Frames(1);
    hub->sectorsZonesActivators[2]->Buy();
    EXPECT_FALSE(Area(2).ActiveSelf());
    EXPECT_FALSE(Barrier(2).ActiveSelf()) << "the last area takes its barrier away and shows nothing new";
}

TEST_F(RoomHub, BuyingTheRoomOpensItsDoorsAndHidesItsZone) {
    Build();
    // The doors have to be locked at first, or finding them open after the purchase would prove
    // nothing.
    ASSERT_TRUE(hub->sectorDoors->ActualLockState());
    hub->sectorOpenZone->Buy();
    EXPECT_FALSE(hub->sectorDoors->ActualLockState());
    EXPECT_FALSE(hub->sectorOpenZone->GetObject().ActiveSelf());
}

TEST_F(RoomHub, TheSpacingPutsKeysOnEveryLineOrEverySecondOrThird) {
    struct Case {
        // The number of lines passed over between two that drop: 0 marks every line, 1 every
        // second and 2 every third. A negative number is taken as 0.
        int spacing;
        std::vector<bool> drops;  // by line; the first line never drops, whatever its flag
    };
    const Case cases[] = {
        {0, {true, true, true, true, true, true, true}},
        {1, {true, false, true, false, true, false, true}},
        {2, {true, false, false, true, false, false, true}},
        {-1, {true, true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        RoomLinkHub& room = scene->CreateRoot("Room")->AddComponent<RoomLinkHub>();
        room.roomName = "Plague";
        room.zonesBetweenDrop = c.spacing;
        // Seven lines, as many as each case lists, so that even the widest spacing comes round
        // three times.
        for (size_t k = 0; k < c.drops.size(); ++k)
            room.lines.emplace_back(
                &room.GetObject().CreateChild("Line")->AddComponent<SectorLineController>());
        // No house hub wires these rooms, so the test starts the setup of the lines itself.
        room.InitializeZones();
        std::vector<bool> drops;
        for (const auto& line : room.Lines()) drops.push_back(line->UseDrop());
        // With a spacing of 2 the marked lines are 0, 3 and 6.
        EXPECT_EQ(drops, c.drops) << "spacing " << c.spacing;
        // The key holds the room's name and the line's index, so lines of different rooms do not
        // share a save.
        EXPECT_EQ(room.Lines()[3]->DropSaveKey(), "SectorZoneUsedRandomDrop_Plague_3");
    }
}

TEST_F(RoomHub, ALineFoundAllBoughtGivesItsKeyOnceAtStart) {
    // A saved price of zero means that the bunk is already paid for when the line starts.
    world->Prefs().SetInt("Bunk_0", 0);
    auto buildLine = [&] {
        engine::Object* root = scene->CreateRoot("Line");
        // The line sleeps until its bunk, zone and save key are in place, so that it finds
        // everything bought when it wakes.
        root->SetActive(false);
        auto& line = root->AddComponent<SectorLineController>();
        engine::Object* bunkObject = root->CreateChild("Bunk");
        auto& bunk = bunkObject->AddComponent<BunkController>();
        engine::Object* zone = bunkObject->CreateChild("Zone");
        zone->AddComponent<SaveKeys>().keys = {{"Bunk_0", PlayerPrefsFormats::Int}};
        bunk.buyableZone = &zone->AddComponent<BuyableTriggerZone>();
        line.bunks.emplace_back(&bunk);
        // Comes before the line is woken, so that it knows its room, its index and that it may
        // drop. The index is 1 because the first line never gives a key.
        line.Initilize("Infection", 1, true);
        root->SetActive(true);
        Frames(1);
    };
    buildLine();
    EXPECT_EQ(PlayerKeys::Keys(), 1);
    // The saved 1 records that this line has given its key; the name ends in the room and the
    // index passed above.
    EXPECT_EQ(world->Prefs().GetInt("SectorZoneUsedRandomDrop_Infection_1"), 1);
    // A second line object with the same room and index, as after a new start of the level: it
    // finds the mark in the preferences and the number of keys stays at 1.
    buildLine();
    EXPECT_EQ(PlayerKeys::Keys(), 1) << "once for the player's lifetime";
}

}  // namespace
