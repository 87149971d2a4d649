/*
 * Builds Level0 as a player past the tutorial finds it, lets simulated time run, and checks how
 * patients, bunks and the doctor meet. In each test the game tables and treatment templates are
 * registered first, then the scene is created, and only then are its objects looked up. Patients
 * come from the trauma room's spawner, so the tests wait for some to reach the waiting state
 * before using one. The last test moves the doctor instead and watches a bunk appear where he
 * stands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "../models/model_view.h"
#include "content/scenes/levels.h"
#include "content/scenes/treatment.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/scene.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/beds/patient_status_view.h"
#include "hospital/beds/patient_statuses_ui_manager.h"
#include "hospital/patients/patient_controller.h"
#include "hospital/patients/patient_spawn_manager.h"
#include "hospital/player/player_inventory.h"
#include "hospital/wallet/player_money.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "progression/tutorial/tutorial_scenario_controller.h"
#include "shell/level/level_link_hub.h"
#include "support/game_tables_fixture.h"
#include "support/picture.h"
#include "support/prepared_profile.h"

namespace {

/// The first room of a player past the tutorial.
class TraumaWard : public testing_support::ModelView {
protected:
    void SetUp() override {
        ModelView::SetUp();
        // Written before a test creates the level, so whatever reads the stage while Level0 wakes
        // already finds the tutorial over.
        world->Prefs().SetInt(TutorialScenarioController::kStageKey, testing_support::kTutorialFinished);
    }
};

TEST_F(TraumaWard, PatientsComeInSitDownAndOneLiesOnTheBunkShowingItsNeed) {
    testing_support::RegisterGameTables(*world);
    content::RegisterTreatmentTemplates(world->GetResources());
    engine::Scene& level = world->Scenes().CreateScene("Level0", content::BuildLevel0);
    auto* spawner = level.Find("Room Trauma")->FindDescendant("Spawner")->GetComponent<PatientSpawnManager>();
    auto* bunk = level.Find("Trauma_Bunk_0")->GetComponent<BunkController>();
    // Patients walk in during simulated time. What is counted below is the state after these
    // sixteen seconds.
    Seconds(16);

    int seated = 0;
    PatientController* first = nullptr;
    for (const auto& patient : spawner->ActivatedPatients())
        if (patient->State() == PatientState::WaitDoctor) {
            ++seated;
            // Keeps the first waiting patient in the spawner's list order, which need not be the
            // one who sat down first.
            if (!first) first = patient.Get();
        }
    // An ASSERT, because going on with nobody seated would dereference a null first on the next
    // line.
    ASSERT_GE(seated, 2) << "patients walked in and sat down";
    // Puts the patient on the bunk directly, leaving the doctor out of it; the next test covers
    // the way through his hands.
    bunk->TryPlacePatient(false, *first);
    Seconds(1);
    ASSERT_EQ(bunk->Patient(), first);
    const MedicineType need = first->ActivatedStatuses().front();
    EXPECT_TRUE(bunk->StatusesUI()->View(need)->GetObject().ActiveInHierarchy())
        << "the bubble shows the need";
    // gtest evaluates the streamed message only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();

    LookAt({14.5f, 0, 3.5f}, 15);
    testing_support::Picture picture;
    // GTEST_SKIP returns from the test, so the checks that need no picture stand above it and have
    // run by then.
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    picture.Draw(*world);
    picture.WriteIfAsked("BEDSIDE_PICTURE");
}

TEST_F(TraumaWard, TheDoctorLaysHisPatientOnTheBunkBySteppingIntoItsReach) {
    testing_support::RegisterGameTables(*world);
    content::RegisterTreatmentTemplates(world->GetResources());
    engine::Scene& level = world->Scenes().CreateScene("Level0", content::BuildLevel0);
    auto* spawner = level.Find("Room Trauma")->FindDescendant("Spawner")->GetComponent<PatientSpawnManager>();
    engine::Object* bunkObject = level.Find("Trauma_Bunk_0");
    auto* bunk = bunkObject->GetComponent<BunkController>();
    auto* inventory = LevelLinkHub::i()->GetModule<PlayerInventory>();
    Seconds(16);
    PatientController* patient = nullptr;
    // There is no break, so the last waiting patient in the list is the one taken.
    for (const auto& p : spawner->ActivatedPatients())
        if (p->State() == PatientState::WaitDoctor) patient = p.Get();
    ASSERT_NE(patient, nullptr);
    inventory->TakePatient(*patient);
    Seconds(.5);
    // Half a second far from the bunk is the control: it shows that the hand-over below comes from
    // the doctor's move and not from time passing.
    ASSERT_TRUE(inventory->PatientOnHands()) << "away from the bunk he keeps it";

    engine::Object& doctor = inventory->GetObject();
    doctor.SetPosition(bunkObject->Position() + glm::vec3(0, 0, 1));
    Seconds(.5);
    EXPECT_EQ(bunk->Patient(), patient);
    EXPECT_FALSE(inventory->PatientOnHands());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A place to pay from, as an offset from the pad's position: towardTheBed runs along the line from
// pad to bunk, aside runs square to it. The name ends up in the test's name, so it must be unique
// and made of letters and digits.
struct StandingSpot {
    const char* name;
    float towardTheBed, aside;
};

class BunkBoughtUnderfoot : public TraumaWard, public testing::WithParamInterface<StandingSpot> {};

// The pad lies at the bed's foot but reaches over the bed's place: wherever on it the doctor pays, he ends
// on the floor beside the new bed, free to walk, never in it or lifted onto it.
TEST_P(BunkBoughtUnderfoot, LeavesTheDoctorOnTheFloorBesideTheBed) {
    testing_support::RegisterGameTables(*world);
    content::RegisterTreatmentTemplates(world->GetResources());
    engine::Scene& level = world->Scenes().CreateScene("Level0", content::BuildLevel0);
    engine::Object* bunkObject = level.Find("Trauma_Bunk_1");
    auto* bunk = bunkObject->GetComponent<BunkController>();
    const engine::Object& bed = *bunkObject->FindChild("Bed");
    // Half the collider's size in the bed's own axes, so it may be compared only with a point
    // brought into the same space, as is done below.
    const glm::vec3 half = bed.GetComponent<engine::BoxCollider>()->size * .5f;
    engine::Object& doctor = LevelLinkHub::i()->GetModule<PlayerInventory>()->GetObject();
    const auto& controller = *doctor.GetComponent<engine::CharacterController>();
    Seconds(3);  // past the grace in which purchases are replays of the saves

    const glm::vec3 pad = bunk->BuyableZone()->GetObject().Position();
    const glm::vec3 toTheBed = glm::normalize(bunkObject->Position() - pad);
    // The direction to the bed turned a quarter about the vertical: (0, 0, 1) becomes (1, 0, 0).
    const glm::vec3 side{toTheBed.z, 0, -toTheBed.x};
    doctor.SetPosition(pad + toTheBed * GetParam().towardTheBed + side * GetParam().aside);
    // Money comes after the doctor is in place, so the bunk is paid for from the tested spot.
    PlayerMoney::AddMoney(100000);
    // Stops at the first frame with the bunk bought, so the second of settling below is counted
    // from the purchase; 600 frames without one fail the ASSERT.
    for (int frame = 0; frame < 600 && !bunk->IsBought(); ++frame) Frames(1);
    ASSERT_TRUE(bunk->IsBought());
    Seconds(1);

    EXPECT_LT(doctor.Position().y, .05f) << "on the floor, not on the bed";
    EXPECT_TRUE(controller.IsGrounded());
    const glm::vec3 at = bed.InverseTransformPoint(doctor.Position());
    // How far the doctor's centre is outside the bed's outline on each axis, with zero for an axis
    // on which he is within it. With half sizes of 0.5 and 1, a point at (0.9, 0.4) gives (0.4,
    // 0), so the distance is 0.4. A doctor inside the outline gets 0 and fails against his own
    // radius.
    const glm::vec2 out =
        glm::max(glm::vec2(std::abs(at.x), std::abs(at.z)) - glm::vec2(half.x, half.z), 0.f);
    EXPECT_GE(glm::length(out), controller.radius) << "clear of the bed, at " << at.x << ", " << at.z;
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Spots, BunkBoughtUnderfoot,
                         testing::Values(StandingSpot{"PadMiddle", 0, 0}, StandingSpot{"OverTheFoot", .8f, 0},
                                         StandingSpot{"OverTheCorner", .6f, .5f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
