// The doctor lifts patients onto his hands and drops them around him; a patient on its way down is never laid
// on a bunk.

#include <gtest/gtest.h>

#include "content/scenes/doctor.h"
#include "hospital/patients/ward_fixture.h"
#include "hospital/player/player_inventory.h"
#include "hospital/player/player_movement.h"

namespace {

// Puts a doctor into the small ward and moves one patient between his hands, the floor and a bunk.
// SetUp leaves every test with a patient already sent out by the spawner, and the tests then drive
// the inventory directly, without walking the doctor about. The patient's state, his parent object
// and the list of carried patients have to agree after each step, and the doctor is slowed just as
// long as he carries somebody.
class CarryingPatients : public testing_support::WardTest {
protected:
    static constexpr glm::vec3 kDoctorAt{3, 0, 3};

    void SetUp() override {
        WardTest::SetUp();
        engine::Object* stage = scene->CreateRoot("Stage");
        // The doctor's stage sleeps until Spawner has woken the locator, because the inventory and
        // the movement are reached through it.
        stage->SetActive(false);
        doctor = &content::AddDoctor(*stage, kDoctorAt, *hub);
        Seats({{2, 0, -2}});
        spawner = &Spawner();
        stage->SetActive(true);
        // Patients come out after a delay, so the wait is needed before the pointer below can be
        // taken.
        ASSERT_TRUE(Within(3, [&] { return FirstOut(*spawner) != nullptr; }));
        patient = FirstOut(*spawner);
    }
    PlayerInventory& Inventory() { return *hub->GetModule<PlayerInventory>(); }

    engine::Object* doctor = nullptr;
    PatientSpawnManager* spawner = nullptr;
    PatientController* patient = nullptr;
};

TEST_F(CarryingPatients, ALiftedPatientRidesOnTheHandsAndSlowsTheDoctor) {
    Inventory().TakePatient(*patient);
    EXPECT_EQ(patient->State(), PatientState::OnDoctorHands);
    EXPECT_EQ(patient->GetObject().Parent(), Inventory().PointForPatient());
    EXPECT_EQ(patient->positionOnHand, glm::vec3(0));
    EXPECT_TRUE(hub->GetModule<PlayerMovement>()->IsSlowed());
    BunkController& bunk = Bunk({6, 0, 0});
    // Gives the bunk, which was made a moment ago, one frame before a patient is laid on it.
    Frames(1);
    EXPECT_EQ(Inventory().PutPatientOnBunk(bunk), patient);
    EXPECT_EQ(patient->State(), PatientState::WaitMedicine);
    EXPECT_FALSE(hub->GetModule<PlayerMovement>()->IsSlowed());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CarryingPatients, APatientBeingDroppedIsNotLaidOnABunkAndLandsBesideTheDoctor) {
    BunkController& bunk = Bunk({6, 0, 0});
    Inventory().TakePatient(*patient);
    int dropped = 0;
    Inventory().onAllPatientsDropped.Subscribe([&dropped] { ++dropped; });
    Inventory().TryDropAllPatientsFromHands();
    EXPECT_EQ(patient->State(), PatientState::Dropped);
    // The doctor is quick again as soon as he lets go, before the patient has landed.
    EXPECT_FALSE(hub->GetModule<PlayerMovement>()->IsSlowed());
    // The patient is still in the air here, so the inventory has nobody to give and the bunk stays
    // free.
    EXPECT_EQ(Inventory().PutPatientOnBunk(bunk), nullptr);
    EXPECT_TRUE(bunk.IsFree());

    // Long enough for the fall to end; the drop event and the emptied list below belong to the
    // landing.
    Seconds(0.27);
    // Measured from the doctor, so the expected landing is half a unit along z from wherever he
    // stands.
    const glm::vec3 landed = patient->GetObject().Position() - doctor->Position();
    EXPECT_NEAR(landed.x, 0, 0.05f);
    EXPECT_NEAR(landed.z, 0.5f, 0.05f);
    EXPECT_EQ(dropped, 1);
    EXPECT_TRUE(Inventory().TakenPatients().empty());
    EXPECT_NE(patient->State(), PatientState::WaitMedicine);
}

TEST_F(CarryingPatients, APatientLaidOnABunkWhileFallingStaysOnTheBunk) {
    // The room may fill its bunks at once (after an advert) while the doctor's hands are letting go.
    BunkController& bunk = Bunk({6, 0, 0});
    Inventory().TakePatient(*patient);
    Inventory().TryDropAllPatientsFromHands();
    // Goes to the bunk itself and past the inventory, which would refuse a falling patient, as the
    // test above shows.
    ASSERT_TRUE(bunk.TryPlacePatient(false, *patient));

    // Longer than the 0.27 s in which a dropped patient lands, so a landing that still moved him
    // would show up here.
    Seconds(0.4);
    EXPECT_EQ(patient->State(), PatientState::WaitMedicine);
    EXPECT_EQ(patient->GetObject().Parent(), bunk.PatientPosition().Get());
    EXPECT_LT(glm::distance(patient->GetObject().Position(), bunk.PatientPosition()->Position()), 0.01f)
        << "the landing beside the doctor is for patients still falling";
    EXPECT_TRUE(Inventory().TakenPatients().empty());
}

TEST_F(CarryingPatients, ABunkNotYetBoughtLeavesThePatientOnTheHands) {
    BunkController& unbought = Bunk({6, 0, 0}, false);
    Inventory().TakePatient(*patient);
    Frames(1);
    EXPECT_EQ(Inventory().PutPatientOnBunk(unbought), nullptr);
    // An assertion that stops the test, because a patient missing from the list would make the
    // checks after it pointless.
    ASSERT_EQ(Inventory().TakenPatients().size(), 1u) << "still carried, not lost between hands and bunk";
    EXPECT_EQ(patient->State(), PatientState::OnDoctorHands);
    EXPECT_TRUE(hub->GetModule<PlayerMovement>()->IsSlowed());
}

}  // namespace
