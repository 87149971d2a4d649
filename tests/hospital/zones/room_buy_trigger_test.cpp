// Rooms and areas sold through their zones: priced from the level's tables, five keys the first time a room
// opens, and the purchase effects only for what is bought in play.

#include <gtest/gtest.h>

#include "hospital/config/costs_config.h"
#include "hospital/rooms/level_controller.h"
#include "hospital/wallet/player_keys.h"
#include "hospital/zones/room_buy_trigger_controller.h"
#include "hospital/zones/room_zone_buy_trigger_controller.h"
#include "hospital/zones/zones_fixture.h"
#include "shell/parameters/game_parameters_hub.h"

namespace {

class RoomZone : public testing_support::ZonesTest {
protected:
    static constexpr const char* kRoom = "Infection";

    /// A room zone (or an area zone) of Infection at the doctor's feet; the level starts with its controller.
    /// In the test the zone's hub is a listener that hides the zone when it is bought.
    void StartRoom(int money, bool area = false) {
        auto costs = std::make_shared<CostsConfig>();
        costs->roomCost = {{kRoom, 60}};
        costs->roomZonesCostsByLevels = {{kRoom, {40, 80}}};
        StartWith({.money = money, .price = 999}, [&](engine::Object& stage, LevelLinkHub& hub) {
            hub.parameters.push_back(costs);
            stage.CreateChild("LevelController")->AddComponent<LevelController>();
            engine::Object& o = zone->GetObject();
            if (area) {
                auto& owner = o.AddComponent<RoomZoneBuyTriggerController>();
                owner.roomName = kRoom;
                owner.roomZoneIndex = 1;
            } else {
                o.AddComponent<RoomBuyTriggerController>().roomName = kRoom;
            }
            zone->onBought.Subscribe([this] { zone->GetObject().SetActive(false); });
        });
        RoomBuyTriggerController::onRoomBought().Subscribe([this] { ++roomsReported; });
    }
    int roomsReported = 0;
};

TEST_F(RoomZone, ALiveRoomPurchaseGrantsFiveKeysOnceAndIsReported) {
    world->Prefs().SetInt(kKey, 60);  // walked over before, so the zone keeps its key
    StartRoom(100);
    Frames(1);
    EXPECT_EQ(PriceShown(), 60) << "priced from the room table";
    StandInZone(6);
    ASSERT_FALSE(zone->GetObject().ActiveSelf()) << "bought and hidden";
    EXPECT_EQ(PlayerMoney::Money(), 40);
    EXPECT_EQ(PlayerKeys::Keys(), 5);
    EXPECT_EQ(roomsReported, 1);
    EXPECT_EQ(world->Prefs().GetInt("IsKeysGivenOnRoomOpened_Infection"), 1);
    EXPECT_TRUE(zone->GetObject().GetComponent<RoomBuyTriggerController>()->IsBought());
}

TEST_F(RoomZone, ARestoredRoomIsMarkedBoughtButReportsNothingAndGrantsNoMoreKeys) {
    struct Row {
        bool keysGiven;
        int keys;
    };
    for (const Row& row : {Row{true, 0}, Row{false, 5}}) {
        SCOPED_TRACE(row.keysGiven);
        TearDown();
        SetUp();
        world->Prefs().SetInt(kKey, 0);
        if (row.keysGiven) world->Prefs().SetInt("IsKeysGivenOnRoomOpened_Infection", 1);
        roomsReported = 0;
        StartRoom(100);
        Seconds(3);
        EXPECT_FALSE(zone->GetObject().ActiveSelf());
        EXPECT_TRUE(zone->GetObject().GetComponent<RoomBuyTriggerController>()->IsBought());
        EXPECT_EQ(roomsReported, 0);
        EXPECT_EQ(PlayerMoney::Money(), 100);
        EXPECT_EQ(PlayerKeys::Keys(), row.keys) << "the grant is owed once, whenever the room opens";
    }
}

TEST_F(RoomZone, AnAreaIsPricedFromItsListAndATicketBuysItAtOnce) {
    StartRoom(0, true);
    Frames(1);
    EXPECT_EQ(PriceShown(), 80);
    auto* owner = zone->GetObject().GetComponent<RoomZoneBuyTriggerController>();
    GameParametersHub::SetBonusTickets(2);
    owner->OnAdButtonPress();
    EXPECT_TRUE(zone->IsBought());
    EXPECT_FALSE(zone->GetObject().ActiveSelf());
    EXPECT_EQ(GameParametersHub::BonusTickets(), 1);
    EXPECT_EQ(owner->BasicCost(), 1);
    EXPECT_EQ(StoredRemainder(), 0);
}

}  // namespace
