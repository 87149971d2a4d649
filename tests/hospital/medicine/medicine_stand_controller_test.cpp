// A stand restocks over time; each full ring in its zone gives the doctor one item that flies onto his stack.

#include <gtest/gtest.h>

#include "engine/canvas/text.h"
#include "hospital/hospital_fixture.h"
#include "hospital/medicine/medicine_stand_controller.h"
#include "hospital/medicine/takeable_item_controller.h"

namespace {

class Stand : public testing_support::HospitalTest {
protected:
    /// The stand's take zone lies 1.1 in front of it, along its +Z.
    void StartWithStand(glm::vec3 at, int count) {
        StartLevel([&](engine::Object& stage, LevelLinkHub&) {
            stand = content::AddMedicineStand(stage, MedicineType::Bandage, at, 0)
                        .GetComponent<MedicineStandController>();
            // Set while the level is still being built, so the stand wakes with this stock and the
            // label shows it from the start.
            stand->currCount = count;
        });
    }
    std::string Label() const { return stand->countText->GetText(); }
    MedicineStandController* stand = nullptr;
};

TEST_F(Stand, AnEmptyStandShowsRedAndRestocksOneItemPerInterval) {
    StartWithStand({6, 0, 0}, 0);
    EXPECT_EQ(Label(), "<color=#ff0000ff>0</color> / 10");
    // One item takes 2 s to restock; the extra 0.05 s makes sure that the step has passed without
    // coming near a second one.
    Seconds(2.05);
    EXPECT_EQ(stand->CurrCount(), 1);
    EXPECT_EQ(Label(), "<color=#ffffffff>1</color> / 10");
    EXPECT_TRUE(stand->takeZone->CanTake());
}

TEST_F(Stand, AFullStandStoresNoProgressAndResumesFromItsFraction) {
    StartWithStand({6, 0, 0}, 9);
    // The tenth item arrives after 2 s, so the last half second is spent full and must leave the
    // progress alone.
    Seconds(2.5);
    ASSERT_EQ(stand->CurrCount(), 10);
    const float left = stand->RestoreProgress();
    Seconds(3);
    // Compared exactly, as a full stand must not touch the value at all.
    EXPECT_EQ(stand->RestoreProgress(), left);
    stand->TryTakeItem(false);
    EXPECT_EQ(stand->CurrCount(), 9);
    // What is left of the 2 s interval: a stored fraction of 0.25, for example, would need 2 *
    // 0.75 = 1.5 s more.
    Seconds(2 * (1 - left) + 0.05);
    EXPECT_EQ(stand->CurrCount(), 10);
}

TEST_F(Stand, StandingInTheZoneFliesAnItemOntoTheStack) {
    // The zone lies 1.1 along +Z from the stand, so -1.1 + 1.1 = 0 puts it on the doctor's start
    // and nobody has to walk.
    StartWithStand({0, 0, -1.1f}, 3);
    Seconds(1.1);
    ASSERT_EQ(Inventory().TakenItems().size(), 1u);
    TakeableItemController& item = *Inventory().TakenItems()[0];
    EXPECT_EQ(item.ItemType(), MedicineType::Bandage);
    EXPECT_EQ(stand->CurrCount(), 2);
    // The item counts as taken while it is still in flight; its landing and position are checked
    // only after this wait.
    Seconds(0.3);
    EXPECT_TRUE(item.HasLanded());
    EXPECT_NEAR(
        glm::distance(item.GetObject().Position(), Inventory().PointForMedicine()->GetObject().Position()), 0,
        1e-4f);
    Seconds(1);
    ASSERT_EQ(Inventory().TakenItems().size(), 2u);
    // The second item hangs on the first one's own point and not on the doctor's, which is how the
    // stack grows.
    EXPECT_EQ(Inventory().TakenItems()[1]->GetObject().Parent(), item.pointToNextItem.Get());
}

TEST_F(Stand, ALockedStandOrAnInactiveDoctorGivesNothing) {
    StartWithStand({0, 0, -1.1f}, 3);
    stand->ChangeLockState(true);
    EXPECT_TRUE(stand->takeZone->ForceHide());
    stand->TryTakeItem(false);
    EXPECT_EQ(stand->CurrCount(), 3);
    // Unlocked first, so that only the doctor's disabled movement can refuse the next attempt.
    stand->ChangeLockState(false);
    Movement().SetEnabled(false);
    stand->TryTakeItem(false);
    EXPECT_EQ(stand->CurrCount(), 3);
    // Longer than the 1.1 s in which a ring fills and gives an item in the test above.
    Seconds(2);
    EXPECT_TRUE(Inventory().TakenItems().empty());
}

}  // namespace
