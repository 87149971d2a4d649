#include <gtest/gtest.h>

#include "../models/model_view.h"
#include "content/scenes/levels.h"
#include "content/scenes/treatment.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/scene.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/beds/patient_status_view.h"
#include "hospital/beds/patient_statuses_ui_manager.h"
#include "hospital/patients/patient_controller.h"
#include "hospital/patients/patient_spawn_manager.h"
#include "hospital/player/player_inventory.h"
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
        world->Prefs().SetInt(TutorialScenarioController::kStageKey, testing_support::kTutorialFinished);
    }
};

TEST_F(TraumaWard, PatientsComeInSitDownAndOneLiesOnTheBunkShowingItsNeed) {
    testing_support::RegisterGameTables(*world);
    content::RegisterTreatmentTemplates(world->GetResources());
    engine::Scene& level = world->Scenes().CreateScene("Level0", content::BuildLevel0);
    auto* spawner = level.Find("Room Trauma")->FindDescendant("Spawner")->GetComponent<PatientSpawnManager>();
    auto* bunk = level.Find("Trauma_Bunk_0")->GetComponent<BunkController>();
    Seconds(16);

    int seated = 0;
    PatientController* first = nullptr;
    for (const auto& patient : spawner->ActivatedPatients())
        if (patient->State() == PatientState::WaitDoctor) {
            ++seated;
            if (!first) first = patient.Get();
        }
    ASSERT_GE(seated, 2) << "patients walked in and sat down";
    bunk->TryPlacePatient(false, *first);
    Seconds(1);
    ASSERT_EQ(bunk->Patient(), first);
    const MedicineType need = first->ActivatedStatuses().front();
    EXPECT_TRUE(bunk->StatusesUI()->View(need)->GetObject().ActiveInHierarchy())
        << "the bubble shows the need";
    EXPECT_TRUE(errors.empty()) << errors.front();

    LookAt({14.5f, 0, 3.5f}, 15);
    testing_support::Picture picture;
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
    for (const auto& p : spawner->ActivatedPatients())
        if (p->State() == PatientState::WaitDoctor) patient = p.Get();
    ASSERT_NE(patient, nullptr);
    inventory->TakePatient(*patient);
    Seconds(.5);
    ASSERT_TRUE(inventory->PatientOnHands()) << "away from the bunk he keeps it";

    engine::Object& doctor = inventory->GetObject();
    doctor.SetPosition(bunkObject->Position() + glm::vec3(0, 0, 1));
    Seconds(.5);
    EXPECT_EQ(bunk->Patient(), patient);
    EXPECT_FALSE(inventory->PatientOnHands());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
