/*
 * Lays spawned patients into bunks and checks what the bunk then shows, pays and refuses. The
 * fixture builds the ward with a reward of 5 for the Trauma room; each test makes its bunks and a
 * spawner, waits for patients to come out, and hands them over through TryPlacePatient. From there
 * the tests change the patient's needs or state directly, with no doctor or medicine involved, and
 * read the outcome from both the patient and the bunk.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "hospital/cash/cash_controller.h"
#include "hospital/cash/cash_generator.h"
#include "hospital/cash/cash_manager.h"
#include "hospital/config/costs_config.h"
#include "hospital/patients/ward_fixture.h"

namespace {

class Bunks : public testing_support::WardTest {
protected:
    // The base set-up runs first because the costs are then added to the hub's parameters. The 5
    // for Trauma is the number the payment test counts in piles.
    void SetUp() override {
        WardTest::SetUp();
        Seats({{0, 0, 2}});
        auto costs = std::make_shared<CostsConfig>();
        costs->patientReward = {{.key = "Trauma", .value = 5}};
        hub->parameters.push_back(costs);
    }

    // Patients need time to come out, so this waits before taking the first one. It uses
    // EXPECT_TRUE because the ASSERT macros only work in functions that return void.
    PatientController& Arrived(PatientSpawnManager& spawner) {
        EXPECT_TRUE(Within(1, [&] { return FirstOut(spawner); }));
        return *FirstOut(spawner);
    }

    // A need for which the bunk has no view counts as not shown.
    bool Shown(BunkController& bunk, MedicineType type) {
        PatientStatusView* view = bunk.StatusesUI()->View(type);
        return view && view->GetObject().ActiveSelf();
    }
};

TEST_F(Bunks, APatientLaidDownShowsExactlyItsNeedsAndEachGoesWhenHandedOver) {
    BunkController& bunk = Bunk({2, 0, -2});
    PatientSpawnManager& spawner = Spawner();
    PatientController& patient = Arrived(spawner);
    // Adds whichever of the two needs the patient did not arrive with, so both are present whether
    // it came with a bandage or a tablet.
    patient.InitializeStatus(patient.ActivatedStatuses()[0] == MedicineType::Bandage ? MedicineType::Tablet
                                                                                     : MedicineType::Bandage);
    bunk.TryPlacePatient(false, patient);

    EXPECT_EQ(patient.State(), PatientState::WaitMedicine);
    EXPECT_FALSE(bunk.IsFree());
    EXPECT_EQ(patient.GetObject().Parent(), bunk.PatientPosition().Get());
    EXPECT_TRUE(Shown(bunk, MedicineType::Bandage));
    EXPECT_TRUE(Shown(bunk, MedicineType::Tablet));

    // One of two needs is met, so the patient is not cured and the remaining status has to stay
    // visible.
    patient.RemoveStatus(MedicineType::Tablet);
    EXPECT_FALSE(Shown(bunk, MedicineType::Tablet));
    EXPECT_TRUE(Shown(bunk, MedicineType::Bandage)) << "the other need still shows";
    EXPECT_TRUE(errors.empty());
}

TEST_F(Bunks, ACuredPatientPaysGetsUpAndLeavesTheBunkFreeForTheNext) {
    BunkController& bunk = Bunk({2, 0, -2});
    PatientSpawnManager& spawner = Spawner(2, 0.1f);
    PatientController& patient = Arrived(spawner);
    bunk.TryPlacePatient(false, patient);
    // Taken just before the cure, so that the difference below counts only the piles this cure
    // produced.
    const int before = cash->SpawnedCashCount();

    // The patient has only the need it arrived with, so removing it completes the cure.
    patient.RemoveStatus(patient.ActivatedStatuses()[0]);
    EXPECT_EQ(patient.State(), PatientState::GoAway);
    EXPECT_TRUE(bunk.IsFree()) << "free while the cured one still walks away";
    EXPECT_EQ(cash->SpawnedCashCount() - before, 5) << "the room's reward, in piles";
    EXPECT_FALSE(Shown(bunk, MedicineType::Bandage));
    EXPECT_FALSE(Shown(bunk, MedicineType::Tablet));

    // An assertion, not an expectation, because the second element is indexed right after it.
    ASSERT_TRUE(Within(2, [&] { return spawner.ActivatedPatients().size() == 2; }));
    PatientController& next = *spawner.ActivatedPatients()[1];
    // The next patient is laid down while the first is still walking off, which shows that the
    // bunk does not wait for the first to be disabled.
    bunk.TryPlacePatient(false, next);
    EXPECT_EQ(next.State(), PatientState::WaitMedicine);
    EXPECT_TRUE(Within(8, [&] { return patient.State() == PatientState::Disabled; }));
    EXPECT_TRUE(errors.empty());
}

TEST_F(Bunks, RefusesPatientsWhenNotBoughtOccupiedOrFallingFromTheHands) {
    BunkController& unbought = Bunk({2, 0, -2}, false);
    BunkController& bunk = Bunk({2, 0, 2});
    PatientSpawnManager& spawner = Spawner(2, 0.1f);
    ASSERT_TRUE(Within(2, [&] { return spawner.ActivatedPatients().size() == 2; }));
    PatientController& first = *spawner.ActivatedPatients()[0];
    PatientController& second = *spawner.ActivatedPatients()[1];

    unbought.TryPlacePatient(false, first);
    EXPECT_TRUE(unbought.IsFree());
    EXPECT_NE(first.State(), PatientState::WaitMedicine);

    // Reaches the dropped state by way of the doctor's hands before the bunk is tried.
    second.SetState(PatientState::OnDoctorHands);
    second.SetState(PatientState::Dropped);
    bunk.TryPlacePatient(true, second);
    EXPECT_TRUE(bunk.IsFree()) << "a patient being dropped is not laid down";
    EXPECT_EQ(second.State(), PatientState::Dropped);

    // The order matters: the first patient has to be accepted to make the bunk occupied for the
    // second. It also shows that the earlier refusal left the bunk usable.
    bunk.TryPlacePatient(false, first);
    bunk.TryPlacePatient(false, second);
    EXPECT_EQ(bunk.Patient(), &first);
    EXPECT_NE(second.State(), PatientState::WaitMedicine);
}

}  // namespace
