/*
 * Checks that hired assistants cure patients while the doctor is left alone. The hires are written
 * to the prefs before the level is built, then two simulated minutes are played frame by frame and
 * patients who start to leave are counted as cured.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "../models/model_view.h"
#include "content/scenes/levels.h"
#include "content/scenes/treatment.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/scene.h"
#include "hospital/patients/patient_controller.h"
#include "hospital/patients/patient_spawn_manager.h"
#include "hospital/rooms/room_model.h"
#include "hospital/staff/assistant_controller.h"
#include "hospital/staff/assistants_manager.h"
#include "progression/tutorial/tutorial_scenario_controller.h"
#include "support/game_tables_fixture.h"
#include "support/picture.h"
#include "support/prepared_profile.h"

namespace {

class TraumaStaff : public testing_support::ModelView {};

TEST_F(TraumaStaff, HiredAssistantsCurePatientsOnTheirOwn) {
    // The key is the prefix followed by the room's name, and the value is the number of assistants
    // hired, which the active ones must match below.
    world->Prefs().SetInt(fmt::format("{}Trauma", RoomModel::kHiredAssistantsKeyPrefix), 2);
    world->Prefs().SetInt(TutorialScenarioController::kStageKey, testing_support::kTutorialFinished);
    testing_support::RegisterGameTables(*world);
    content::RegisterTreatmentTemplates(world->GetResources());
    engine::Scene& level = world->Scenes().CreateScene("Level0", content::BuildLevel0);
    auto* spawner = level.Find("Room Trauma")->FindDescendant("Spawner")->GetComponent<PatientSpawnManager>();
    auto* staff = level.Find("Room Trauma")->GetComponent<AssistantsManager>();
    Frames(2);
    int hired = 0;
    // Only active assistants count, so being in the list is not enough to pass as hired.
    for (const auto& assistant : staff->Assistants()) hired += assistant->GetObject().ActiveSelf() ? 1 : 0;
    ASSERT_EQ(hired, 2);

    int cured = 0;
    std::vector<const PatientController*> leaving;
    for (double t = 0; t < 120; t += 1.0 / 60) {
        Frames(1);
        for (const auto& patient : spawner->ActivatedPatients()) {
            const bool goes = patient->State() == PatientState::GoAway;
            const auto it = std::find(leaving.begin(), leaving.end(), patient.Get());
            // Counts the moment a patient starts to leave, not the frames he spends leaving: sixty
            // frames in GoAway add one.
            if (goes && it == leaving.end()) {
                leaving.push_back(patient.Get());
                ++cured;
            }
            // A patient object seen in another state is forgotten, so its next departure counts
            // again. This never follows the push_back above in the same pass, since the two need
            // opposite values of goes, so the iterator is still valid.
            if (!goes && it != leaving.end()) leaving.erase(it);
        }
    }
    EXPECT_GE(cured, 3) << "the staff cure without the doctor";
    EXPECT_TRUE(errors.empty()) << errors.front();

    LookAt({14.5f, 0, -3.5f}, 14);
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    picture.Draw(*world);
    picture.WriteIfAsked("BEDSIDE_PICTURE");
}

}  // namespace
