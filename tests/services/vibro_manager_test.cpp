// Haptics: one for a stream of money, then at most one every 2 s of game time; None and switched off play
// nothing.

#include <gtest/gtest.h>

#include <vector>

#include "engine/device/device.h"
#include "engine/scene/object.h"
#include "services/haptics/vibro_manager.h"
#include "support/recording_haptics.h"
#include "support/world_fixture.h"

namespace {

using engine::device::HapticPattern;

class Haptics : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The recorder writes into played, so a test sees the patterns in the order they were
        // asked for.
        engine::device::Device::SetHaptics(std::make_unique<testing_support::RecordingHaptics>(played));
        vibro = &scene->CreateRoot("Haptics")->AddComponent<Fenwyn::VibroManager>();
        // Room and bunk get kinds of their own; the zone keeps its default, which the bought
        // events' test expects to be Selection.
        vibro->android_boughtRoomVibrationType = Fenwyn::HapticKind::HeavyImpact;
        vibro->android_boughtBunkVibrationType = Fenwyn::HapticKind::None;
        Frames(1);
    }
    std::vector<HapticPattern> played;
    Fenwyn::VibroManager* vibro = nullptr;
};

TEST_F(Haptics, AStreamOfMoneyPlaysOnceThenOnceEveryTwoSeconds) {
    for (int i = 0; i < 5; ++i) {
        vibro->RecieveMoney();
        Frames(1);
    }
    EXPECT_EQ(played.size(), 1u);
    // The five calls took only a few frames; two more seconds open the gate for the sixth.
    Seconds(2);
    vibro->RecieveMoney();
    EXPECT_EQ(played.size(), 2u);
    EXPECT_EQ(Fenwyn::VibroManager::Current(), vibro);
}

TEST_F(Haptics, EachBoughtEventPlaysItsKindAndNonePlaysNothing) {
    vibro->RecieveRoom();
    vibro->RecieveBunk();
    vibro->RecieveZone();
    // The bunk's None adds no entry. All three calls fall in one frame, so the money gate does not
    // hold these events back.
    EXPECT_EQ(played, (std::vector<HapticPattern>{HapticPattern::HeavyImpact, HapticPattern::Selection}));
}

TEST_F(Haptics, SwitchedOffNothingPlaysButTheMoneyGateStillCloses) {
    vibro->isActive = false;
    // Silent, but it still starts the two-second wait, which is why the call after switching on
    // again is silent too.
    vibro->RecieveMoney();
    vibro->isActive = true;
    vibro->RecieveMoney();
    EXPECT_TRUE(played.empty());
    Seconds(2.1);
    vibro->RecieveMoney();
    EXPECT_EQ(played.size(), 1u);
}

TEST(HapticNames, ParseFallsBackToTheDefault) {
    EXPECT_EQ(Fenwyn::VibroManager::Parse("RigidImpact", Fenwyn::HapticKind::None),
              Fenwyn::HapticKind::RigidImpact);
    EXPECT_EQ(Fenwyn::VibroManager::Parse("Buzz", Fenwyn::HapticKind::None), Fenwyn::HapticKind::None);
}

}  // namespace
