// The wallets keep the player's money and keys across runs: every change sets the entry at once, the disk
// follows within seconds even while money keeps coming, and nothing is written before the saved balance was
// read.

#include <gtest/gtest.h>

#include <limits>

#include "engine/device/device.h"
#include "engine/prefs/prefs_store.h"
#include "hospital/rooms/level_controller.h"
#include "hospital/wallet/player_keys.h"
#include "hospital/wallet/player_money.h"
#include "hospital/wallet/wallet_balance.h"
#include "services/haptics/vibro_manager.h"
#include "support/app_fixture.h"
#include "support/recording_haptics.h"
#include "support/world_fixture.h"

namespace {

class Wallet : public testing_support::WorldTest {
protected:
    // The start balance is set after the component is added, which is in time because the wallet
    // reads it in its first frame. Tests therefore run a frame before they rely on the balance.
    PlayerMoney& AddWallets(int startMoney = 0) {
        engine::Object* o = scene->CreateRoot("Economy");
        auto& money = o->AddComponent<PlayerMoney>();
        money.startMoney = startMoney;
        o->AddComponent<PlayerKeys>();
        return money;
    }
    engine::PrefsStore& Store() { return world->Prefs(); }
    // A running count, so tests compare it with an earlier reading: the wallet's own start already
    // adds to it.
    int64_t DiskSaves() const { return world->Prefs().SuccessfulSaves(); }
    /// What the haptics device was asked to play, once a test records it.
    std::vector<engine::device::HapticPattern> played;
};

TEST_F(Wallet, ANewPlayerStartsWithTheStartBalanceAndItIsSavedWithinASecond) {
    AddWallets(40);
    Frames(1);
    EXPECT_EQ(PlayerMoney::Money(), 40);
    EXPECT_EQ(Store().GetInt(PlayerMoney::kSaveKey, -1), 40);
    const int64_t before = DiskSaves();
    Seconds(1.2);
    EXPECT_GT(DiskSaves(), before);
}

TEST_F(Wallet, AChangeBeforeTheWalletStartsNeverOverwritesTheSavedBalance) {
    Store().SetInt(PlayerMoney::kSaveKey, 500);
    // No wallet exists yet. If this change were written, the entry would become 7 or 507 and the
    // real balance would be lost.
    PlayerMoney::AddMoney(7);
    Frames(90);
    EXPECT_EQ(Store().GetInt(PlayerMoney::kSaveKey), 500)
        << "nothing is written before the balance is loaded";
    AddWallets();
    world->SetPaused(true);  // the app goes to the background before the wallet's first frame
    world->SetPaused(false);
    EXPECT_EQ(Store().GetInt(PlayerMoney::kSaveKey), 500);
    Frames(1);
    // The saved 500 replaces whatever was held before the start, so the early 7 is not added to
    // it.
    EXPECT_EQ(PlayerMoney::Money(), 500);
}

TEST_F(Wallet, EveryChangeSetsTheEntryAtOnceSoAnySaveHoldsTheBalanceWithWhatItBought) {
    AddWallets(100);
    Frames(1);
    ASSERT_TRUE(PlayerMoney::TrySpendMoney(30));
    EXPECT_EQ(Store().GetInt(PlayerMoney::kSaveKey), 70);
    // One more than the 70 left. A refused purchase takes nothing, not even the part the wallet
    // could cover.
    EXPECT_FALSE(PlayerMoney::TrySpendMoney(71)) << "more than the balance";
    EXPECT_EQ(PlayerMoney::Money(), 70);
    PlayerKeys::AddKeys(3);
    EXPECT_EQ(Store().GetInt(PlayerKeys::kSaveKey), 3);
}

TEST_F(Wallet, UnderSteadyIncomeTheDiskIsNeverMoreThanFiveSecondsBehind) {
    AddWallets();
    Frames(1);
    Seconds(2);  // the start's own save is done
    // The first gap is counted from here and not from the start's save, which lies a little
    // earlier.
    double lastDiskSave = world->GetTime().time;
    int64_t saves = DiskSaves();
    double longestGap = 0;
    // 1200 frames with a payment on every 20th make 60 payments of 1, hence the final balance of
    // 60.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        if (frame % 20 == 0) PlayerMoney::AddMoney(1);  // three piles a second, for twenty seconds
        Frames(1);
        if (DiskSaves() != saves) {
            saves = DiskSaves();
            lastDiskSave = world->GetTime().time;
        }
        // Taken every frame and not just when a save lands, so a disk that never follows shows up
        // as a gap of twenty seconds instead of none.
        longestGap = std::max(longestGap, world->GetTime().time - lastDiskSave);
    }
    EXPECT_LE(longestGap, 5.0);
    EXPECT_EQ(PlayerMoney::Money(), 60);
}

TEST_F(Wallet, TenChangesInHalfASecondRaiseTenEventsAndOneSave) {
    AddWallets();
    Frames(1);
    Seconds(2);
    int events = 0;
    // Subscribed after the start has settled, so only the ten changes below are counted.
    PlayerMoney::onUpdateMoney().Subscribe([&events] { ++events; });
    const int64_t before = DiskSaves();
    for (int i = 0; i < 10; ++i) {
        PlayerMoney::AddMoney(1);
        // Ten changes three frames apart span 30 frames, half a second. A save for each change, or
        // one put off anew without end, would both miss the count of one.
        Frames(3);
    }
    Seconds(1.5);
    EXPECT_EQ(events, 10);
    EXPECT_EQ(DiskSaves(), before + 1);
}

TEST_F(Wallet, BalancesSaturateAndNeverWrap) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    PlayerMoney& money = AddWallets();
    // With the check on, spending stops at the balance and could not carry it down to the lowest
    // int.
    money.checkBalanceBeforeUseMoney = false;
    Frames(1);
    PlayerMoney::SetMoney(kMax - 5);
    // kMax - 5 + 100 does not fit an int; the balance has to stop at kMax instead of turning
    // negative.
    PlayerMoney::AddMoney(100);
    EXPECT_EQ(PlayerMoney::Money(), kMax);
    PlayerKeys::SetKeys(kMax);
    PlayerKeys::AddKeys(1);
    EXPECT_EQ(PlayerKeys::Keys(), kMax);
    PlayerMoney::SetMoney(kMin + 5);
    // The same at the other end: kMin + 5 - 100 stops at kMin, and the purchase still counts as
    // paid.
    EXPECT_TRUE(PlayerMoney::TrySpendMoney(100)) << "with the check off, spending always succeeds";
    EXPECT_EQ(PlayerMoney::Money(), kMin);
    EXPECT_TRUE(PlayerMoney::TrySpendMoney(0));
}

TEST_F(Wallet, PausingRightAfterAPurchaseSavesAtOnce) {
    AddWallets(50);
    Frames(1);
    // Lets the start's own save pass, so that the one counted below belongs to the pause.
    Seconds(2);
    ASSERT_TRUE(PlayerMoney::TrySpendMoney(20));
    const int64_t before = DiskSaves();
    world->SetPaused(true);
    // A single frame is far too short for the delayed save, so the new one can only come from
    // pausing.
    Frames(1);
    EXPECT_EQ(DiskSaves(), before + 1);
}

TEST_F(Wallet, MoneyAndKeysPlayTheMoneyHapticOnlyOnceTheFirstLevelHasStarted) {
    engine::device::Device::SetHaptics(std::make_unique<testing_support::RecordingHaptics>(played));
    scene->CreateRoot("Haptics")->AddComponent<Fenwyn::VibroManager>();
    AddWallets();
    Frames(1);
    PlayerMoney::AddMoney(5);
    PlayerKeys::AddKeys(1);
    EXPECT_TRUE(played.empty()) << "before the level started";

    scene->CreateRoot("Level")->AddComponent<LevelController>();
    Frames(1);
    PlayerKeys::AddKeys(1);
    // Exactly one entry: the two changes made before the level started were dropped, not kept to
    // play later.
    EXPECT_EQ(played, std::vector{engine::device::HapticPattern::Selection});
    Seconds(2.1);
    PlayerMoney::AddMoney(1);
    EXPECT_EQ(played.size(), 2u);
}

class WalletAcrossRuns : public testing_support::AppTest {};

TEST_F(WalletAcrossRuns, MoneyAndKeysEarnedAreThereWhenTheGameStartsAgain) {
    Start();
    Seconds(1);
    PlayerMoney::AddMoney(123);
    PlayerKeys::AddKeys(4);
    Seconds(0.2);  // quit before the delayed save
    // Only 0.2 s have passed since the earnings, so the 123 and the 4 found below depend on a save
    // made on the way out. The old game is destroyed before the next one starts on the same
    // profile.
    game->Quit();
    game.reset();

    Start();
    Seconds(0.5);
    EXPECT_EQ(PlayerMoney::Money(), 123);
    EXPECT_EQ(PlayerKeys::Keys(), 4);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
