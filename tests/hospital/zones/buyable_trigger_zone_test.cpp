// Buying by standing: after a short wait the zone drains the wallet at a ramping rate into its remaining
// price, keeps that remainder in the saves at every payment, and comes back bought at load.

#include <gtest/gtest.h>

#include "hospital/zones/zones_fixture.h"
#include "shell/parameters/game_parameters_hub.h"

namespace {

class BuyZone : public testing_support::ZonesTest {};

TEST_F(BuyZone, DrainsTheWalletAtARampingRateAndStoresTheRemainderAtEveryPayment) {
    StartWith({.money = 500, .price = 100});
    // The wait of half a second, then about 5 t^2 in the first 2 s of spending and 20 a second after.
    struct Row {
        double until;
        int paidMin, paidMax;
    };
    double elapsed = 2.0 / 60;  // the frames that started the level
    for (const Row& row :
         {Row{0.5, 0, 0}, Row{1.5, 3, 6}, Row{2.5, 17, 21}, Row{3.5, 36, 41}, Row{6.3, 90, 99}}) {
        SCOPED_TRACE(row.until);
        Seconds(row.until - elapsed);
        elapsed = row.until;
        const int paid = 500 - PlayerMoney::Money();
        EXPECT_GE(paid, row.paidMin);
        EXPECT_LE(paid, row.paidMax);
        EXPECT_EQ(PriceShown() + paid, 100) << "the label follows within two frames";
        if (paid > 0) {
            EXPECT_EQ(StoredRemainder(), 100 - paid);
        }
    }
    EXPECT_EQ(boughtEvents, 0);
    Seconds(0.5);
    EXPECT_EQ(boughtEvents, 1);
    EXPECT_EQ(PlayerMoney::Money(), 400);
    EXPECT_EQ(StoredRemainder(), 0);
    Seconds(2);
    EXPECT_EQ(PlayerMoney::Money(), 400) << "a bought zone takes nothing more";
    Leave();
    EXPECT_EQ(StoredRemainder(), 0);
}

TEST_F(BuyZone, KeepsWhatWasPaidWhenTheGameQuitsMidPayment) {
    StartWith({.money = 500, .price = 100});
    StandInZone(3);
    const int paid = 500 - PlayerMoney::Money();
    ASSERT_GT(paid, 0);

    Restart();

    EXPECT_EQ(PriceShown(), 100 - paid);
    EXPECT_EQ(boughtEvents, 0);
}

TEST_F(BuyZone, ABoughtZoneRaisesItsBoughtEventWhenItStartsAndStoresNothingMore) {
    StartWith({.money = 500, .price = 100});
    zone->Buy();
    ASSERT_EQ(StoredRemainder(), 0);

    Restart();

    EXPECT_EQ(boughtEvents, 1);
    EXPECT_TRUE(zone->IsBought());
    EXPECT_TRUE(zone->IsBoughtInSaves());
    zone->SetCost(300);  // the owner prices it when it starts
    StandInZone(4);
    Leave();
    EXPECT_EQ(PlayerMoney::Money(), 500);
    EXPECT_EQ(StoredRemainder(), 0);
    EXPECT_EQ(boughtEvents, 1);
}

TEST_F(BuyZone, WalkingThroughAnUnpaidZoneStoresItsFullStandardPrice) {
    StartWith({.money = 0, .price = 150, .at = kAway});
    EXPECT_FALSE(Stored());
    doctor->SetPosition(kAway);
    Frames(3);
    Leave();  // already there: walk off and on again
    doctor->SetPosition(kDoctorStart);
    Frames(3);
    EXPECT_EQ(StoredRemainder(), 150);
}

TEST_F(BuyZone, TakesTheRestOfAShortWalletAndResumesOnlyWhenTheNextAttemptIsCovered) {
    StartWith({.money = 13, .price = 100});
    zone->Initialize(300, 0.01f);  // attempts of 5 a frame
    StandInZone(1);
    EXPECT_EQ(PlayerMoney::Money(), 0) << "5, 5 and the last 3";
    EXPECT_EQ(PriceShown(), 87);
    EXPECT_EQ(StoredRemainder(), 87);
    EXPECT_FALSE(zone->IsBought());

    PlayerMoney::AddMoney(2);  // less than the next attempt
    StandInZone(0.5);
    EXPECT_EQ(PlayerMoney::Money(), 2);
    PlayerMoney::AddMoney(20);
    StandInZone(0.5);
    EXPECT_EQ(PlayerMoney::Money(), 22) << "the attempt grew past it while the doctor stood";
    Leave();
    doctor->SetPosition(kDoctorStart);
    StandInZone(1);
    EXPECT_EQ(PlayerMoney::Money(), 0);
    EXPECT_EQ(PriceShown(), 65);
}

TEST_F(BuyZone, APriceChangeKeepsWhatWasPaidAndNoConversionSellsTheZone) {
    struct Row {
        float multiplier;
        int saved, shown;
    };
    // 66 standard at 1.5 shows 99; a last unit never becomes nothing, either way.
    for (const Row& row : {Row{1.5f, 66, 99}, Row{1.5f, 1, 1}, Row{0.5f, 1, 1}, Row{0.5f, 40, 20}}) {
        SCOPED_TRACE(row.saved);
        TearDown();
        SetUp();
        world->Prefs().SetInt(kKey, row.saved);
        EconomicManager::SetCostMultiplier(row.multiplier);
        StartWith({.money = 0, .price = 100, .at = kAway});
        zone->SetCost(150);
        EXPECT_EQ(zone->CurrentCost(), row.shown);
        EXPECT_FALSE(zone->IsBought());
        doctor->SetPosition(kAway);
        Frames(3);
        Leave();
        EXPECT_GE(StoredRemainder(), 1);
    }
}

TEST_F(BuyZone, AMultiplierChangeMidPaymentKeepsWhatWasPaid) {
    StartWith({.money = 500, .price = 100});
    StandInZone(3);
    const int paid = 500 - PlayerMoney::Money();
    ASSERT_GT(paid, 20);
    Leave();
    EconomicManager::SetCostMultiplier(2);
    zone->SetCost(200);
    EXPECT_NEAR(zone->CurrentCost(), 2 * (100 - paid), 1);
}

TEST_F(BuyZone, NothingMovesWhileAnAdvertPlaysOrTheZoneIsLocked) {
    StartWith({.money = 500, .price = 100});
    GameParametersHub::SetIsWatchingAd(true);
    StandInZone(3);
    EXPECT_EQ(PlayerMoney::Money(), 500);
    GameParametersHub::SetIsWatchingAd(false);
    zone->ChangeLockState(true);
    StandInZone(3);
    EXPECT_EQ(PlayerMoney::Money(), 500);
    zone->ChangeLockState(false);
    StandInZone(1.5);
    EXPECT_LT(PlayerMoney::Money(), 500);
}

}  // namespace
