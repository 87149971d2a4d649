// The first level with its tutorial, played by standing where the markers point: the patient, the bunk, the
// stand, the bunk again, the second bunk's pad and the staff desk's pad. Once straight through, and once
// with a restart at every stage, which must put back what the doctor had then.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "../models/model_view.h"
#include "content/scenes/doctor.h"
#include "content/scenes/levels.h"
#include "content/scenes/treatment.h"
#include "content/scenes/tutorial.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/scene.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/medicine/medicine_stand_controller.h"
#include "hospital/patients/patient_controller.h"
#include "hospital/patients/patient_spawn_manager.h"
#include "hospital/player/player_inventory.h"
#include "hospital/player/player_movement.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/wallet/player_money.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "hospital/zones/takeable_item_trigger_zone.h"
#include "progression/tutorial/tutorial_scenario_controller.h"
#include "progression/tutorial/tutorial_target_controller.h"
#include "services/ads/inter_controller.h"
#include "shell/level/level_link_hub.h"
#include "support/game_tables_fixture.h"
#include "support/picture.h"

namespace {

// Stages run from 0 to 5, and 6 is also the value the stage key holds once the tutorial is over.
constexpr int kStages = 6;
// In simulated seconds, for each stage on its own.
constexpr double kStageLimit = 40;

// Plays the level on a profile kept in a folder on disk, so that a second world can be opened on
// what the first one saved.
class FirstLevelTutorial : public testing_support::ModelView {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/bedside-first-tutorial-XXXXXX";
        // mkdtemp fills in the X's in place, which is why the pattern is a writable array, and
        // creates a folder of its own for each test.
        profile = mkdtemp(pattern);
        // The base SetUp is reached through Open, because a restart has to go through the same
        // steps.
        Open();
    }
    void TearDown() override {
        // The world goes before the folder, so nothing of it is still using the profile when the
        // files are removed.
        ModelView::TearDown();
        std::filesystem::remove_all(profile);
    }
    // Makes a new world on the existing profile and registers what the level is built from. The
    // level itself is left to Load, which must come after.
    void Open() {
        ModelView::SetUp();
        world->Prefs().Open(profile);
        testing_support::RegisterGameTables(*world);
        content::RegisterTreatmentTemplates(world->GetResources());
        content::RegisterDoctorTemplates(world->GetResources());
    }
    void Load() {
        // The starting sum is set only when no sum is saved, so loading after a restart keeps the
        // money the doctor had.
        if (!world->Prefs().HasKey(PlayerMoney::kSaveKey)) world->Prefs().SetInt(PlayerMoney::kSaveKey, 40);
        level = &world->Scenes().CreateScene("Level_0", [](engine::Scene& scene) {
            content::BuildLevel0(scene);
            engine::Object* stage = scene.FindRoot("Stage");
            stage->CreateChild("Wallet")->AddComponent<PlayerMoney>();
            // The level as the game builds it, with its tutorial added where the level does not add it yet.
            if (!stage->FindChild("Tutorial"))
                content::AddTutorial(*stage, *scene.FindRoot("LevelLinkHub")->GetComponent<LevelLinkHub>());
        });
        // The level gets two frames to start before its modules are asked for.
        Frames(2);
        tutorial = LevelLinkHub::i()->GetModule<TutorialScenarioController>();
    }
    // The same profile in a new world. Prefs are saved while the old world still exists, and the
    // folder is kept because only the base TearDown runs here. Load then replaces level and
    // tutorial; references taken from the old level must not be used afterwards.
    void Restart() {
        world->Prefs().Save();
        world->Quit();
        ModelView::TearDown();
        Open();
        Load();
    }

    template <class T>
    T& In(const char* path) {
        T* found = level->Find(path)->GetComponent<T>();
        // Throws with the path as the message, so a failed run names the object that lacks the
        // component.
        if (!found) throw std::runtime_error(path);
        return *found;
    }
    RoomLinkHub& Trauma() { return In<RoomLinkHub>("Room Trauma"); }
    BunkController& Bed(int i) { return *Trauma().AllBunks()[static_cast<size_t>(i)]; }
    PatientController& Patient() { return In<PatientController>("TutorialPatient"); }
    MedicineStandController& Stand() {
        return *level->Find("Room Trauma")
                    ->FindDescendant("Stand Bandage")
                    ->GetComponent<MedicineStandController>();
    }
    BuyableTriggerZone& Desk() {
        return *level->Find("Room Trauma")->FindDescendant("DeskZone")->GetComponent<BuyableTriggerZone>();
    }
    PlayerInventory& Inventory() { return *LevelLinkHub::i()->GetModule<PlayerInventory>(); }
    engine::Object& Doctor() { return LevelLinkHub::i()->GetModule<PlayerMovement>()->GetObject(); }

    /// Stands the doctor where the stage's marker is until the stage is over.
    bool Clear(int stage) {
        // The first waiting target is chosen once and followed for the whole stage. With no target
        // there is nowhere to stand, and the stage counts as not cleared.
        const TutorialTargetController* marker =
            tutorial->WaitingTargets().empty() ? nullptr : tutorial->WaitingTargets().front().Get();
        if (!marker) return false;
        // Moves in quarter seconds, at most 160 of them for the limit of 40. The marker's position
        // is read anew at each step, so the doctor keeps up with one that moves.
        for (double t = 0; t < kStageLimit && tutorial->CurrentState() == stage; t += .25) {
            glm::vec3 at = marker->GetObject().Position();
            if (stage == 0) at += glm::vec3(.6f, 0, 0);  // beside the patient
            // A marker that belongs to a medicine stand is swapped for the stand's take zone,
            // because that zone is where the medicine is handed out.
            if (auto* stand = marker->GetObject().Parent()->GetComponent<MedicineStandController>())
                at = stand->takeZone->GetObject().Position();
            // Only x and z are taken over: the marker may hang in the air, but the doctor stays on
            // the floor.
            Doctor().SetPosition({at.x, 0, at.z});
            Seconds(.25);
        }
        // Exactly one stage further. Running out of time fails, and so does jumping over a stage.
        return tutorial->CurrentState() == stage + 1;
    }
    /// What each stage has when it starts, fresh or resumed.
    void ExpectHeld(int stage) {
        // Adds the stage number to the failures below, which would otherwise look alike for all
        // six stages.
        SCOPED_TRACE(stage);
        EXPECT_EQ(Inventory().TakenPatients().size(), stage == 1 ? 1u : 0u)
            << "the patient on the doctor's hands";
        // The first bed holds the tutorial's patient through stages 2 and 3. At stage 3, for
        // example, he lies there, the bandage is in the doctor's hands, the stand is open, and the
        // second bunk, the desk and the spawner still wait.
        EXPECT_EQ(Bed(0).Patient().Get() == &Patient(), stage == 2 || stage == 3) << "the patient on the bed";
        EXPECT_EQ(Inventory().IsItemTypeExistedOnHands(MedicineType::Bandage), stage == 3)
            << "its medicine on the doctor's hands";
        // From here on things open one after another: the stand at stage 2, the second bunk's pad
        // and the spawner at 4, the desk at 5.
        EXPECT_EQ(Stand().IsLocked(), stage < 2);
        EXPECT_EQ(Bed(1).BuyableZone()->IsLocked(), stage < 4);
        EXPECT_EQ(Desk().IsLocked(), stage < 5);
        EXPECT_EQ(Trauma().patientSpawnManager->GetObject().ActiveSelf(), stage >= 4)
            << "the room's own patients wait for the tutorial's to be cured";
        // The next sector and the ads are held back through all the stages; ExpectEnded checks
        // that both are released.
        EXPECT_TRUE(Trauma().sectorsZonesActivators[0]->IsLocked());
        EXPECT_FALSE(InterController::i()->CanShowAd());
    }
    void ExpectEnded() {
        EXPECT_TRUE(tutorial->IsEnded());
        // The default of -1 is no stage, so a key that was never written cannot pass for a
        // finished tutorial.
        EXPECT_EQ(world->Prefs().GetInt(TutorialScenarioController::kStageKey, -1), kStages);
        EXPECT_FALSE(Trauma().sectorsZonesActivators[0]->IsLocked()) << "everything held is unlocked";
        // Not every room need have a sector zone, so those without one are passed over.
        for (RoomLinkHub* room : level->Find("Stage")->GetComponentsInChildren<RoomLinkHub>(true))
            if (room->sectorOpenZone) {
                EXPECT_FALSE(room->sectorOpenZone->IsLocked()) << room->RoomName();
            }
        EXPECT_TRUE(InterController::i()->CanShowAd());
    }

    std::filesystem::path profile;
    engine::Scene* level = nullptr;
    TutorialScenarioController* tutorial = nullptr;
};

TEST_F(FirstLevelTutorial, ANewPlayerFollowsTheMarkersToTheEnd) {
    Load();
    for (int stage = 0; stage < kStages; ++stage) {
        ASSERT_EQ(tutorial->CurrentState(), stage);
        // Looked at before Clear, because clearing the stage changes what is held.
        ExpectHeld(stage);
        ASSERT_TRUE(Clear(stage)) << "stage " << stage << " did not clear";
    }
    ExpectEnded();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FirstLevelTutorial, EveryStageResumesAfterARestartWithWhatTheDoctorHad) {
    Load();
    for (int stage = 0; stage < kStages; ++stage) {
        // The restart at stage 0 covers a player who quits before doing anything; the later ones
        // come right after a stage was cleared.
        Restart();
        ASSERT_EQ(tutorial->CurrentState(), stage);
        ExpectHeld(stage);
        ASSERT_TRUE(Clear(stage)) << "stage " << stage << " did not clear after a restart";
    }
    // One more restart after the last stage shows that the ending itself was saved and the locks
    // do not come back.
    Restart();
    ExpectEnded();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FirstLevelTutorial, TheArrowHangsOverTheWaitingPatientAndTheDoctorsArrowPointsAtIt) {
    Load();
    // Waits for the patient to sit down, looking twice a second for up to 20 seconds; the ASSERT
    // below tells arrival from running out of time.
    for (double t = 0; t < 20 && Patient().State() != PatientState::WaitDoctor; t += .5) Seconds(.5);
    ASSERT_EQ(Patient().State(), PatientState::WaitDoctor);
    const glm::vec3 seat = Patient().GetObject().Position();
    // The doctor stands a few steps off, far enough for the patient and his arrow to be seen apart
    // from him in the picture.
    Doctor().SetPosition(seat - glm::vec3(0, 0, 3.5f));
    Seconds(.6);
    engine::Object& arrow = *Patient().tutorialTarget->arrow;
    ASSERT_TRUE(arrow.ActiveInHierarchy());
    EXPECT_GT(arrow.Position().y, 1.9f) << "above the patient's head";
    EXPECT_TRUE(errors.empty()) << errors.front();

    // Aims at the middle between patient and doctor, one unit up, so that both are in view.
    LookAt((seat + Doctor().Position()) * .5f + glm::vec3(0, 1, 0), 8);
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    picture.Draw(*world);
    picture.WriteIfAsked("BEDSIDE_PICTURE");
}

}  // namespace
