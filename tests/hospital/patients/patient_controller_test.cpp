/*
 * Follows a patient through its states, from the spawn to the seat, the doctor's hands, the tube
 * and the pool. A test lays out its seats, makes a spawner, waits for the first patient to come
 * out and then steers it with SetState or by letting time run. Reaching Disabled takes a patient
 * off the spawner's list and makes it available for the next spawn, which several tests use to
 * meet the same object twice.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "hospital/patients/tube_spawn_patient_animation.h"
#include "hospital/patients/ward_fixture.h"

using engine::Object;

namespace {

class Patient : public testing_support::WardTest {};

TEST_F(Patient, ASpawnedPatientWalksToAFreeSeatAndSits) {
    Seats({{0, 0, 2}, {1, 0, 2}});
    PatientSpawnManager& spawner = Spawner();
    // An ASSERT and not an EXPECT: it leaves the test on failure, so the next line never
    // dereferences a patient that did not come. The other tests here rely on the same order.
    ASSERT_TRUE(Within(1, [&] { return FirstOut(spawner); }));
    PatientController& patient = *FirstOut(spawner);
    EXPECT_EQ(patient.State(), PatientState::WalkToStartPoint);
    EXPECT_EQ(patient.ActivatedStatuses().size(), 1u) << "one ailment drawn from the room's";

    ASSERT_TRUE(Within(8, [&] { return patient.State() == PatientState::WaitDoctor; }));
    // The state changes before the pose is checked; the wait gives the patient time to settle and
    // turn.
    Seconds(1.2);
    const glm::vec3 seat = points->movementPoints[3].points[0]->Position();
    EXPECT_LT(glm::distance(patient.GetObject().Position(), seat), 0.15f);
    EXPECT_NEAR(patient.GetObject().Euler().y, 180, 2) << "turned as the seat faces";
    // Row 3 holds the seats. The first free one is now the second seat, so the patient still holds
    // the first although it has already arrived.
    EXPECT_EQ(points->GetFirstPoint("Seats", false), points->movementPoints[3].points[1])
        << "its seat stays reserved";
    // Fails only when the zone can neither be used nor is free of its forced hiding.
    EXPECT_TRUE(patient.TakeZone()->CanTake() || !patient.TakeZone()->ForceHide());
    EXPECT_TRUE(errors.empty());
}

TEST_F(Patient, AtAFullWaitingRoomANewcomerWaitsAndSitsWhenASeatIsReleased) {
    Seats({{0, 0, 2}});
    PatientSpawnManager& spawner = Spawner(2, 0.2f);
    ASSERT_TRUE(Within(12, [&] {
        auto out = spawner.ActivatedPatients();
        // The size is tested first, so that the two indexes after it are in range while fewer than
        // two patients are out.
        return out.size() == 2 && out[0]->State() == PatientState::WaitDoctor &&
               out[1]->State() == PatientState::SearchFreeSitPoint;
    }));
    auto out = spawner.ActivatedPatients();
    PatientController& seated = *out[0];
    PatientController& waiting = *out[1];
    // Without a free seat the patient stands at the waiting point and keeps looking from there.
    EXPECT_LT(glm::distance(waiting.GetObject().Position(), kWait), 0.15f);

    seated.SetState(PatientState::OnDoctorHands);  // lifted: its seat is free again
    EXPECT_TRUE(Within(6, [&] { return waiting.State() == PatientState::WaitDoctor; }));
}

TEST_F(Patient, AnyLastNeedSendsItOutWithItsMoneyAndBackToThePool) {
    Seats({{0, 0, 2}});
    PatientSpawnManager& spawner = Spawner();
    ASSERT_TRUE(Within(1, [&] { return FirstOut(spawner); }));
    PatientController& patient = *FirstOut(spawner);
    // Adds a second need to the one drawn at the spawn. The size check below holds only if the
    // drawn one is not a tablet as well.
    patient.InitializeStatus(MedicineType::Tablet);
    // A copy, because RemoveStatus changes the patient's own list while the test still needs both
    // values.
    const std::vector<MedicineType> needs = patient.ActivatedStatuses();
    ASSERT_EQ(needs.size(), 2u);
    int updates = 0;
    patient.onUpdateStatuses.Subscribe([&updates] { ++updates; });

    patient.RemoveStatus(needs[0]);
    EXPECT_EQ(updates, 1);
    EXPECT_NE(patient.State(), PatientState::GoAway) << "one need is left";
    // The same need again: the event must not be raised for a removal that removes nothing, so the
    // count stays at 1.
    patient.RemoveStatus(needs[0]);
    EXPECT_EQ(updates, 1) << "a need it no longer has changes nothing";
    patient.RemoveStatus(needs[1]);
    EXPECT_EQ(patient.State(), PatientState::GoAway);

    // GoAway is only the walk to the exit; the patient is switched off and leaves the spawner's
    // list at the end of it.
    ASSERT_TRUE(Within(8, [&] { return patient.State() == PatientState::Disabled; }));
    EXPECT_FALSE(patient.GetObject().ActiveSelf());
    EXPECT_TRUE(spawner.ActivatedPatients().empty()) << "back in the pool";
}

TEST_F(Patient, ADroppedPatientWalksBackAndCanBeTakenAgainAfterASecond) {
    Seats({{0, 0, 2}});
    PatientSpawnManager& spawner = Spawner();
    ASSERT_TRUE(Within(1, [&] { return FirstOut(spawner); }));
    PatientController& patient = *FirstOut(spawner);
    patient.SetState(PatientState::OnDoctorHands);
    patient.SetState(PatientState::Dropped);
    EXPECT_TRUE(patient.TakeZone()->ForceHide());
    // Halfway through the second the patient is already walking, so the hidden zone depends on its
    // own delay and not on the state.
    Seconds(0.5);
    EXPECT_EQ(patient.State(), PatientState::WalkToStartPoint);
    EXPECT_TRUE(patient.TakeZone()->ForceHide()) << "still hidden within the second";
    // 0.5 + 0.6 = 1.1 s, just past the second.
    Seconds(0.6);
    EXPECT_FALSE(patient.TakeZone()->ForceHide());
}

TEST_F(Patient, ASpawnStartsWithAnEmptyRing) {
    Seats({{0, 0, 2}});
    PatientSpawnManager& spawner = Spawner();
    ASSERT_TRUE(Within(1, [&] { return FirstOut(spawner); }));
    PatientController& patient = *FirstOut(spawner);
    patient.TakeZone()->SetProgressState(0.6f);
    patient.SetState(PatientState::Disabled);
    ASSERT_TRUE(Within(1, [&] { return FirstOut(spawner); }));
    // Makes the last check meaningful: a different patient would have an empty ring anyway, while
    // this one had 0.6 and must have been reset.
    EXPECT_EQ(FirstOut(spawner), &patient) << "the pool of one sends it again";
    EXPECT_FLOAT_EQ(patient.TakeZone()->ProgressState(), 0);
}

TEST_F(Patient, ItsBaseSpeedIsReadOnceSoABoostBeforeItsStartIsNotKept) {
    Seats({{0, 0, 2}});
    PatientSpawnManager& spawner = Spawner();
    ASSERT_TRUE(Within(1, [&] { return FirstOut(spawner); }));
    PatientController& patient = *FirstOut(spawner);
    engine::NavAgent& agent = *patient.GetObject().GetComponent<engine::NavAgent>();
    ASSERT_FLOAT_EQ(agent.speed, 3);
    // Spawned on a VIP day: the day's factor is on the agent before the patient's first start.
    agent.speed = 6;
    // The patient's first start falls into these frames, with the speed already at 6. Had it taken
    // its base speed only now, the event below would restore 6 and not 3.
    Frames(2);
    PatientController::recalculateSpeed().Raise();  // the day ends
    EXPECT_FLOAT_EQ(agent.speed, 3) << "back to the template's speed, not the boosted one";

    // Boosted once more, this time with no event to undo it, so the pooled spawn itself has to
    // restore the speed.
    agent.speed = 6;
    patient.SetState(PatientState::Disabled);
    ASSERT_TRUE(Within(1, [&] { return FirstOut(spawner); }));
    EXPECT_FLOAT_EQ(agent.speed, 3) << "a spawn from the pool walks at the base speed";
}

TEST_F(Patient, InTheTubeItCannotBeLiftedAndArrivesAfterTwoSecondsAndAHalf) {
    Seats({{0, 0, 2}});
    Object* tubeObject = scene->CreateRoot("Tube");
    // Kept inactive until its four points are set, so that the component does not wake with empty
    // references.
    tubeObject->SetActive(false);
    auto& tube = tubeObject->AddComponent<TubeSpawnPatientAnimation>();
    const glm::vec3 legs[] = {{-4, 3, 0}, {-4, 2, 0}, {-4, 1, 0}, {-3.5f, 0, 0}};
    // In the same order as the legs, since the loop pairs them by index: the path drops from y = 3
    // to 1 and ends on the ground half a unit to the side.
    engine::Ref<Object>* slots[] = {&tube.startTubePoint, &tube.middleTubePoint, &tube.endTubePoint,
                                    &tube.groundPoint};
    for (int i = 0; i < 4; ++i) {
        *slots[i] = tubeObject->CreateChild("Point");
        (*slots[i])->SetPosition(legs[i]);
    }
    tubeObject->SetActive(true);

    PatientSpawnManager& spawner = Spawner();
    ASSERT_TRUE(Within(1, [&] { return FirstOut(spawner); }));
    PatientController& patient = *FirstOut(spawner);
    // The handler is called directly, so the time in the tube starts here and does not depend on
    // when physics would report the contact.
    tube.OnTriggerEnter(*patient.GetObject().GetComponent<engine::Collider>());
    ASSERT_EQ(patient.State(), PatientState::ManualControl);
    EXPECT_TRUE(patient.TakeZone()->ForceHide());
    EXPECT_FALSE(patient.TakeZone()->CanTake());
    Seconds(2.4);
    EXPECT_EQ(patient.State(), PatientState::ManualControl);
    // 2.4 s was still inside the tube; 2.4 + 0.3 = 2.7 s is past the two and a half.
    Seconds(0.3);
    EXPECT_EQ(patient.State(), PatientState::WalkToStartPoint);
    EXPECT_FLOAT_EQ(patient.GetObject().LocalScale().x, 1);
}

}  // namespace
