// An assistant's errands and speed.

#include "hospital/staff/staff_fixture.h"

namespace {

using testing_support::StaffTest;

class AssistantWalk : public StaffTest {
protected:
    // The walker is not added to the manager's list of assistants, so the test starts its errands
    // by calling the movement directly, and links such as its stands or waiting place have to be
    // set by hand.
    AssistantMovement& Walker(glm::vec3 at) {
        engine::Object* object = scene->CreateRoot("Walker");
        BuildAssistant(*object, at);
        return *object->GetComponent<AssistantMovement>();
    }
    PatientController& SeatedPatient() {
        Seats({{-2, 0, 2}});
        // The room opens with no bunks and no hired staff, so nobody takes the patient away from
        // its seat during the test.
        PatientSpawnManager& spawner = Open({});
        PatientController* patient = nullptr;
        // An ASSERT would not compile here, since it returns without a value and this function has
        // to return a reference.
        EXPECT_TRUE(Within(10, [&] {
            patient = FirstOut(spawner);
            return patient && patient->State() == PatientState::WaitDoctor;
        }));
        return *patient;
    }
};

// The distance is measured along x from the patient. arrivesAtOnce tells whether the arrival
// callback runs inside the GoToPatient call itself.
struct Reach {
    float distance;
    bool arrivesAtOnce;
};

class AssistantReach : public AssistantWalk, public ::testing::WithParamInterface<Reach> {};

TEST_P(AssistantReach, ArrivesAtASeatedPatientWithinItsRadiusOnTheFirstPass) {
    PatientController& patient = SeatedPatient();
    AssistantMovement& walker = Walker(patient.GetObject().Position() + glm::vec3(GetParam().distance, 0, 0));
    Frames(1);
    int arrived = 0, failed = 0;
    walker.GoToPatient(
        patient, PatientState::WaitDoctor, PatientState::Dropped, [&] { ++arrived; }, [&] { ++failed; });
    // No frame has run since the call, so a count of 1 can come just from the pass made inside it.
    // The farther walker still shows 0 here and arrives during the wait that follows.
    EXPECT_EQ(arrived, GetParam().arrivesAtOnce ? 1 : 0);
    ASSERT_TRUE(Within(3, [&] { return arrived == 1; }));
    EXPECT_EQ(failed, 0);
}

// The two distances lie on either side of the arrival radius: 1.5 is inside and reports at once,
// 1.7 is outside and needs a short walk.
INSTANTIATE_TEST_SUITE_P(Distances, AssistantReach, ::testing::Values(Reach{1.5f, true}, Reach{1.7f, false}));

TEST_F(AssistantWalk, EveryErrandTestsArrivalAndItsKeepConditionOnThePassThatReTargets) {
    // Starting an errand stops the walk before it, which leaves the agent's destination at the assistant's
    // feet: the first pass always re-targets, and must still see an arrival or a reason to give up.
    enum class Kind { Patient, Bunk, Stand };
    // keepHolds tells whether the errand's condition for going on is met; arrived and failed are
    // the callback counts expected straight after the call. In each row exactly one of them is 1.
    struct Row {
        Kind kind;
        bool keepHolds;
        float distance;
        int arrived, failed;
    };
    PatientController& patient = SeatedPatient();
    BunkController& bunk = Bunk({2, 0, -3});
    MedicineStandController& stand = Stand(MedicineType::Bandage, {-3, 0, -3}, 3);
    auto at = [&](Kind kind) -> engine::Object& {
        switch (kind) {
            case Kind::Patient:
                return patient.GetObject();
            case Kind::Bunk:
                return bunk.GetObject();
            case Kind::Stand:
                return stand.GetObject();
        }
        // Reached just for a value outside the enum; it gives every path a return.
        return patient.GetObject();
    };
    AssistantMovement& walker = Walker({0, 0, 0});
    // The stand's errand is given a medicine type, not a stand, and finds its goal through this
    // list.
    walker.medicineStands = {{MedicineType::Bandage, &stand}};
    Frames(1);
    // The order of the rows matters, as the patient is shared. It sits for the first two, is laid
    // on the bunk after the third and so waits for medicine in the fifth, then is set back so that
    // the sixth fails. Failing rows start 4 away, out of reach, so that an arrival can't hide the
    // failure.
    for (const Row& row : {Row{Kind::Patient, true, 1.5f, 1, 0}, Row{Kind::Patient, false, 4, 0, 1},
                           Row{Kind::Bunk, true, 2, 1, 0}, Row{Kind::Bunk, false, 4, 0, 1},
                           Row{Kind::Stand, true, 1.4f, 1, 0}, Row{Kind::Stand, false, 4, 0, 1}}) {
        // Gives each row its own number in a failure message: a Bunk row whose condition fails is
        // 1 * 2 + 1 = 3.
        SCOPED_TRACE(static_cast<int>(row.kind) * 2 + (row.keepHolds ? 0 : 1));
        const glm::vec3 target = at(row.kind).Position();
        walker.StopCurrentMove();
        walker.GetObject().SetPosition(target + glm::vec3(row.distance, 0, 0));
        // The object and its navigation agent are moved separately; without the warp the agent
        // could still be where the last row left it.
        walker.Agent()->Warp(walker.GetObject().Position());
        Frames(1);
        int arrived = 0, failed = 0;
        auto done = [&] { ++arrived; };
        auto gaveUp = [&] { ++failed; };
        switch (row.kind) {
            case Kind::Patient:
                // The errand goes on while the patient is in one of the two states passed. The
                // seated patient is in WaitDoctor, so passing Dropped twice makes the condition
                // fail on the first pass.
                walker.GoToPatient(patient, row.keepHolds ? PatientState::WaitDoctor : PatientState::Dropped,
                                   PatientState::Dropped, done, gaveUp);
                break;
            case Kind::Bunk:
                bunk.isFree = row.keepHolds;
                walker.GoToBunk(bunk, done, gaveUp);
                break;
            case Kind::Stand:
                walker.GoToMedicineStand(MedicineType::Bandage, &patient, done, gaveUp);
                break;
        }
        EXPECT_EQ(arrived, row.arrived) << "decided inside the call, on the re-targeting pass";
        EXPECT_EQ(failed, row.failed);
        if (row.arrived) {
            EXPECT_LT(glm::distance(walker.Agent()->Destination(), target), 0.01f) << "that pass re-targeted";
        } else {
            EXPECT_FALSE(walker.IsMoving()) << "a failed errand stops";
        }
        if (row.kind == Kind::Bunk && row.keepHolds) {
            // The stand's errand needs a patient waiting for medicine: lay it on the bunk for that row.
            bunk.TryPlacePatient(false, patient);
            ASSERT_EQ(patient.State(), PatientState::WaitMedicine);
        }
        // Takes the patient out of WaitMedicine, so the next row's errand to the stand has lost
        // its reason and must give up.
        if (row.kind == Kind::Stand && row.keepHolds) patient.SetState(PatientState::WaitDoctor);
    }
}

TEST_F(AssistantWalk, AnErrandStartedByAFailureCallbackKeepsRunning) {
    PatientController& patient = SeatedPatient();
    // The walker stands about 1.4 from the waiting place, which leaves a real walk for the
    // callback to begin.
    AssistantMovement& walker = Walker({4, 0, 4});
    walker.waitStand = staff->waitStand;
    Frames(1);
    int failed = 0;
    // A seated patient is not in OnDoctorHands, so the errand fails inside this call. It has to
    // stop its own walk before it runs the callback; stopping afterwards would cancel the new
    // errand.
    walker.GoToPatient(
        patient, PatientState::OnDoctorHands, PatientState::OnDoctorHands, [] {},
        [&] {
            ++failed;
            walker.GoToWaitStand(nullptr);
        });
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(walker.IsMoving()) << "the failed errand stopped the walk its callback began";
}

TEST_F(AssistantWalk, GoingToWaitGivesBackThePointHeldBefore) {
    engine::Object* p0 = hub->GetObject().CreateChild("Wait0");
    engine::Object* p1 = hub->GetObject().CreateChild("Wait1");
    p0->SetPosition({3, 0, 3});
    p1->SetPosition({4, 0, 3});
    points->movementPoints.push_back({.key = "StaffWait", .points = {p0, p1}});
    Open({});
    AssistantMovement& walker = Walker({0, 0, 0});
    walker.usePointsForWaiting = true;
    walker.waitPointName = "StaffWait";
    Frames(1);
    walker.GoToWaitStand(nullptr);
    // The second call must release p0 before it looks for a point, and so gets p0 again. Otherwise
    // it would move on to p1 and leave both taken, with none for GetPoint below.
    walker.GoToWaitStand(nullptr);
    EXPECT_EQ(walker.TargetPoint(), p0);
    EXPECT_EQ(points->GetPoint("StaffWait", true).Get(), p1) << "only the point held now is taken";
}

TEST_F(AssistantWalk, SpeedComesFromTheBaseSpeedAndItsFactors) {
    engine::Object* object = scene->CreateRoot("Walker");
    object->SetActive(false);
    BuildAssistant(*object, {0, 0, 0});
    auto& walker = *object->GetComponent<AssistantMovement>();
    // The staff manager may set a factor before the assistant has woken.
    walker.UpdateMultiplier(1.2f);
    object->SetActive(true);
    Frames(1);
    // The default speed stays at the bare 3.5; factors are applied on top of it and never stored
    // in it, so they can't pile up.
    EXPECT_FLOAT_EQ(walker.DefaultMovementSpeed(), kBaseSpeed);
    walker.SetIsSlowed(true);
    // The base, the upgrade factor and the slowdown multiply: 3.5 * 1.2 = 4.2, and slowed 4.2 *
    // 0.7 = 2.94. Ending the slowdown has to bring back 4.2, with the upgrade kept.
    EXPECT_NEAR(walker.Agent()->speed, 2.94f, 1e-4f);
    walker.SetIsSlowed(false);
    EXPECT_NEAR(walker.Agent()->speed, 4.2f, 1e-4f);
}

}  // namespace
