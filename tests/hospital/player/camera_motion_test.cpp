// Scripted flights of the camera rig: to each target, a hold, back to the doctor, who waits meanwhile.

#include <gtest/gtest.h>

#include "hospital/hospital_fixture.h"

namespace {

// Queues targets on the camera rig and checks where the rig is, how many legs are left and whether
// the doctor may move. The first target added also queues the way back to the doctor, and his
// movement stays off until that last leg is done. The targets are plain objects beside the doctor,
// so a test can put them anywhere or move them during a flight.
class CameraFlight : public testing_support::HospitalTest {
protected:
    engine::Object* Target(glm::vec3 at) {
        engine::Object* t = doctor->Parent()->CreateChild("Target");
        t->SetPosition(at);
        return t;
    }
};

TEST_F(CameraFlight, FliesToATargetHoldsAndReturnsBeforeTheDoctorMayActAgain) {
    StartLevel();
    // A hold of one second fits into the 2.5 s below, so by then the first target has left the
    // queue.
    Rig().waitTimeForStartMoveToNewTarget = 1;
    engine::Object* bunk = Target({6, 0, 0});
    Rig().AddScenarioTarget(*bunk);
    EXPECT_FALSE(Movement().Enabled());
    EXPECT_EQ(Rig().ScenarioTargetCount(), 2);  // the target, then the doctor

    Seconds(2.5);  // the leg of 6 units smooths over 0.075 s and ends on arrival
    EXPECT_NEAR(Rig().GetObject().Position().x, 6, 0.01f);
    EXPECT_EQ(Rig().ScenarioTargetCount(), 1);
    EXPECT_FALSE(Movement().Enabled());

    Seconds(3);
    EXPECT_EQ(Rig().ScenarioTargetCount(), 0);
    EXPECT_TRUE(Movement().Enabled());
    EXPECT_NEAR(Rig().GetObject().Position().x, 0, 0.02f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CameraFlight, ASecondTargetGoesBeforeTheDoctor) {
    StartLevel();
    engine::Object* first = Target({5, 0, 0});
    engine::Object* second = Target({0, 0, 5});
    Rig().AddScenarioTarget(*first);
    Rig().AddScenarioTarget(*second);
    // Two targets and one return: the second target goes in ahead of the doctor and adds no return
    // of its own.
    EXPECT_EQ(Rig().ScenarioTargetCount(), 3);
    Seconds(12);
    EXPECT_EQ(Rig().ScenarioTargetCount(), 0);
    EXPECT_TRUE(Movement().Enabled());
}

TEST_F(CameraFlight, ATargetNeverReachedEndsItsLegAfterThreeSeconds) {
    StartLevel();
    Rig().waitTimeForStartMoveToNewTarget = 0;
    engine::Object* runaway = Target({4, 0, 0});
    Rig().AddScenarioTarget(*runaway);
    for (int frame = 0; frame < 60 * 2; ++frame) {
        // Half a unit a frame is 30 units a second, too fast for the rig to arrive. After 120
        // frames the target is 60 units further on.
        runaway->SetPosition(runaway->Position() + glm::vec3(0.5f, 0, 0));
        Frames(1);
    }
    EXPECT_EQ(Rig().ScenarioTargetCount(), 2);
    // Two seconds have gone and this makes 3.2, just past the limit of three, so one leg has been
    // given up.
    Seconds(1.2);
    EXPECT_EQ(Rig().ScenarioTargetCount(), 1);
}

}  // namespace
