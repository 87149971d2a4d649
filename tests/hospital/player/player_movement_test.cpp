// The doctor walks with the stick, turns toward it, slows while carrying, and the camera follows him.

#include <gtest/gtest.h>

#include "hospital/hospital_fixture.h"
#include "hospital/player/game_skin.h"
#include "shell/parameters/game_parameters_hub.h"

namespace {

// Presses keys in a started level or sets the doctor's movement directly, and reads back his
// position, speed factor, animator and camera. The right key takes him along -Z and the up key
// along +X, which is why the walking test looks at z and the camera test at x. Changes of speed
// come from separate switches for carrying, rollers and the VIP day, whose factors are multiplied.
class Walking : public testing_support::HospitalTest {};

TEST_F(Walking, StickRightWalksAlongMinusZAtFullSpeedAndTurnsAtMostItsRate) {
    StartLevel();
    const glm::vec3 start = doctor->Position();
    const float startYaw = doctor->Euler().y;  // -90: facing the camera
    Key(engine::Key::Right, true);
    // Six frames at 270 degrees a second allow a turn of 27 degrees; the check adds one degree of
    // slack.
    Frames(6);
    // Toward -Z is a yaw of 180 from -90: 90 degrees at 270 a second needs a third of a second.
    EXPECT_LT(std::abs(std::remainder(doctor->Euler().y - startYaw, 360.f)), 270.f * 6 / 60 + 1);
    Seconds(1);
    Key(engine::Key::Right, false);
    const glm::vec3 moved = doctor->Position() - start;
    EXPECT_NEAR(moved.x, 0, 0.02f);
    // The key was held for six frames and a second, so 1.1 s at 2.25 units a second gives about
    // 2.475. The doctor thus walks at full speed while he is still turning.
    EXPECT_NEAR(-moved.z, 2.25f * (1 + 6.0f / 60), 0.1f);
    EXPECT_NEAR(std::abs(std::remainder(doctor->Euler().y, 360.f)), 180, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Walking, TheSpeedFactorCombinesCarryingRollersAndTheVipDay) {
    GameParametersHub::Values().ingameBonus_rollerSkatersSpeedMultiplier = 1.5f;
    GameParametersHub::Values().ingameBonus_vipDay_speedMultiplier = 1.2f;
    StartLevel();
    struct Row {
        bool slowed, rollers, vip;
        float factor;
    };
    // With everything on, the factor is 0.7 * 1.5 * 1.2 = 1.26.
    for (const Row& row : {Row{false, false, false, 1}, Row{true, false, false, .7f},
                           Row{true, true, true, .7f * 1.5f * 1.2f}, Row{false, true, false, 1.5f}}) {
        // All three switches are set for every row, so nothing is left over from the row before.
        Movement().SetIsSlowed(row.slowed);
        Movement().SetRollersBoostActivated(row.rollers);
        Movement().SetVipDayActivated(row.vip);
        EXPECT_FLOAT_EQ(Movement().SpeedMultiplier(), row.factor);
    }
}

TEST_F(Walking, SettingTheRollersToTheirValueRaisesNothing) {
    StartLevel();
    int starts = 0, ends = 0;
    GameParametersHub::onRollersStart().Subscribe([&starts] { ++starts; });
    GameParametersHub::onRollersEnd().Subscribe([&ends] { ++ends; });
    Movement().SetRollersBoostActivated(false);
    EXPECT_EQ(starts + ends, 0);
    Movement().SetRollersBoostActivated(true);
    // The second call with the same value must not raise the start event again, so the count stays
    // at one.
    Movement().SetRollersBoostActivated(true);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 0);
}

TEST_F(Walking, TheCameraFollowsTheDoctorWithALag) {
    StartLevel();
    const glm::vec3 cameraStart = camera->GetObject().Position();
    Key(engine::Key::Up, true);
    Seconds(2);
    Key(engine::Key::Up, false);
    const float walked = doctor->Position().x;
    // Two seconds at 2.25 make about 4.5 units; a shorter walk would say little about the lag.
    ASSERT_GT(walked, 4);
    // Mid-walk the rig trails behind; once the doctor stops it catches up.
    EXPECT_LT(Rig().GetObject().Position().x, walked);
    Seconds(1);
    EXPECT_NEAR(Rig().GetObject().Position().x, walked, 0.01f);
    // The camera has moved by as much as the doctor did, so its offset from him is the same as at
    // the start.
    EXPECT_NEAR(camera->GetObject().Position().x - cameraStart.x, walked, 0.01f);
}

TEST_F(Walking, ADisabledDoctorStandsStillAndRests) {
    StartLevel();
    Movement().SetEnabled(false);
    // The key is held down all the while, so it is the disabled movement that keeps him in place,
    // not a lack of input.
    Key(engine::Key::Up, true);
    Seconds(0.5);
    EXPECT_NEAR(doctor->Position().x, 0, 1e-4f);
    EXPECT_FLOAT_EQ(Movement().PlayerAnimator()->GetFloat("speed"), 0);
}

TEST_F(Walking, PuttingOnABodyDropsWhatIsCarriedAndMovesTheStack) {
    StartLevel();
    engine::Object* stand = doctor->Parent()->CreateChild("Stand");
    Inventory().TakeItem(*static_cast<MedicineItemsData&>(*catalogue).Find(MedicineType::Pill), *stand);
    ASSERT_EQ(Inventory().TakenItems().size(), 1u);
    Movement().SetBody(content::kDoctorBody);
    EXPECT_TRUE(Inventory().TakenItems().empty());
    // The frame lets the change of body finish before the skins are counted; one skin means that
    // the old body has not stayed on beside the new one.
    Frames(1);
    EXPECT_TRUE(Inventory().PointForMedicine()->GetObject().IsChildOf(doctor));
    EXPECT_EQ(Movement().PlayerAnimator(), Inventory().Animator());
    EXPECT_EQ(doctor->GetComponentsInChildren<GameSkin>().size(), 1u);
}

}  // namespace
