// The hold-to-take ring: it fills while the doctor stands in an allowed zone and fires when full.

#include <gtest/gtest.h>

#include "hospital/hospital_fixture.h"
#include "hospital/zones/takeable_item_trigger_zone.h"
#include "shell/parameters/game_parameters_hub.h"

namespace {

class TakeZone : public testing_support::HospitalTest {
protected:
    /// A zone of one second around the doctor's feet, or away from him.
    void StartWithZone(glm::vec3 at = kDoctorStart, bool manyTimes = true) {
        // The zone is set up and allowed while the level is being built, so it can fill from the
        // first frames if the doctor stands in it.
        StartLevel([&](engine::Object& stage, LevelLinkHub&) {
            engine::Object* o = stage.CreateChild("Zone");
            o->SetPosition(at);
            auto& trigger = o->AddComponent<engine::SphereCollider>();
            trigger.isTrigger = true;
            trigger.radius = 1;
            zone = &o->AddComponent<TakeableItemTriggerZone>();
            zone->degradationMultiplier = 0.5f;
            zone->canTakeManyTimes = manyTimes;
            zone->Initialize(1, 0.5f);
            zone->SetCanTake(true);
            zone->onTakeEvent.Subscribe([this] { ++takes; });
        });
    }
    TakeableItemTriggerZone* zone = nullptr;
    int takes = 0;
};

TEST_F(TakeZone, FiresOncePerFillAtTheRateOfBothMultipliers) {
    struct Row {
        float pickup, fill;
        int takesIn3s;
    };
    // Takes in three seconds are 3 * pickup / fill: the pickup multiplier speeds the ring up,
    // while the fill multiplier scales the time it needs, so 2 and 0.5 both give 6.
    for (const Row& row : {Row{1, 1, 3}, Row{2, 1, 6}, Row{1, .5f, 6}}) {
        SCOPED_TRACE(row.takesIn3s);
        TearDown();
        SetUp();
        // The fixture lives on through all rows, so the count of the previous row has to go.
        takes = 0;
        GameParametersHub::Values().pickupSpeedMultiplier = row.pickup;
        StartWithZone();
        TakeableItemTriggerZone::fillMultiplier() = row.fill;
        // A little over three seconds, so that rounding in the frame times cannot hold back the
        // last take.
        Seconds(3.02);
        EXPECT_EQ(takes, row.takesIn3s);
    }
}

TEST_F(TakeZone, DrainsWithoutFiringWhenTheOwnerOrTheGateSaysNo) {
    StartWithZone();
    Seconds(0.8);  // and the two frames that started the level
    // 0.8 s and two frames of 1/60 s make 0.833 of a ring that needs one second.
    ASSERT_NEAR(zone->ProgressState(), 0.83f, 0.02f);
    zone->SetCanTake(false);
    Seconds(0.2);
    // 0.2 s of the 0.5 takes away 0.4, which leaves 0.43.
    EXPECT_NEAR(zone->ProgressState(), 0.43f, 0.03f);  // empties from full in 0.5 s
    // The owner says yes again, so only the disabled movement can keep the ring draining. The 0.43
    // left is gone in about 0.22 s, well within the wait.
    zone->SetCanTake(true);
    Movement().SetEnabled(false);
    Seconds(0.5);
    EXPECT_EQ(zone->ProgressState(), 0);
    EXPECT_EQ(takes, 0);
}

TEST_F(TakeZone, FreezesWhileAnAdvertPlays) {
    StartWithZone();
    Seconds(0.5);
    const float progress = zone->ProgressState();
    GameParametersHub::SetIsWatchingAd(true);
    Seconds(2);
    // Compared exactly: the ring must neither fill nor drain, though the doctor stands in it all
    // the while.
    EXPECT_EQ(zone->ProgressState(), progress);
    EXPECT_EQ(takes, 0);
}

TEST_F(TakeZone, ASingleTakeZoneFiresOncePerVisit) {
    StartWithZone(kDoctorStart, false);
    Seconds(3);
    EXPECT_EQ(takes, 1);
    // Out and back in again.
    doctor->SetPosition({4, 0, 0});
    // He has to be seen outside for the visit to end; only a new visit allows another take.
    Frames(3);
    doctor->SetPosition(kDoctorStart);
    Seconds(1.1);
    EXPECT_EQ(takes, 2);
}

TEST_F(TakeZone, AHiddenZoneCountsNobodyWhoEntersIt) {
    StartWithZone({3, 0, 0});
    zone->SetForceHide(true);
    doctor->SetPosition({3, 0, 0});
    Frames(3);
    // Shown again with the doctor already inside. His entry came while it was hidden, so he does
    // not count, although two seconds would be enough to fill the ring.
    zone->SetForceHide(false);
    Seconds(2);
    EXPECT_FALSE(zone->ActivatedState());
    EXPECT_EQ(takes, 0);
}

}  // namespace
