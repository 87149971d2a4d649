#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/models/patients.h"
#include "engine/scene/scene.h"
#include "hospital/patients/patient_controller.h"
#include "hospital/patients/patient_spawn_manager.h"
#include "support/first_level.h"
#include "support/world_fixture.h"

namespace {

class PatientAilments : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        level = &testing_support::FirstLevelPastTheTutorial(*world);
    }

    /// The room's spawner, at work as if the room had been bought.
    PatientSpawnManager& Spawner(const std::string& room) {
        engine::Object& spawner = *level->Find("Room " + room)->FindDescendant("Spawner");
        spawner.SetActive(true);
        Frames(1);
        return *spawner.GetComponent<PatientSpawnManager>();
    }

    /// The ailments of the patient that show.
    static std::vector<std::string> Shown(const PatientController& patient,
                                          const std::vector<MedicineType>& cures) {
        std::vector<std::string> shown;
        for (MedicineType cure : cures) {
            const std::string name = content::models::AilmentName(cure);
            if (patient.GetObject().FindDescendant(name)->ActiveInHierarchy()) shown.push_back(name);
        }
        return shown;
    }

    engine::Scene* level = nullptr;
};

// Patients come in from the room's own templates showing the ailment of their need, and nothing else, and
// lose it when the need is cured; a patient of the VIP day likewise.
TEST_F(PatientAilments, ShowTheNeedOnTheBodyUntilItIsCured) {
    for (const char* room : {"Trauma", "Infection", "Surgery"}) {
        PatientSpawnManager& spawner = Spawner(room);
        const std::vector<MedicineType> cures = spawner.AvailableStatuses();
        for (MedicineType cure : cures) spawner.SpawnPatient(cure);
        spawner.SpawnVIPDayPatient();
        Frames(2);
        size_t seen = 0;
        for (const auto& patient : spawner.ActivatedPatients()) {
            ASSERT_EQ(patient->ActivatedStatuses().size(), 1u);
            const MedicineType need = patient->ActivatedStatuses().front();
            SCOPED_TRACE(std::string(room) + " " + content::models::AilmentName(need));
            EXPECT_EQ(Shown(*patient, cures), std::vector<std::string>{content::models::AilmentName(need)});
            patient->RemoveStatus(need);
            EXPECT_TRUE(Shown(*patient, cures).empty()) << "cured, the patient looks well";
            ++seen;
        }
        EXPECT_GE(seen, cures.size() + 1) << room;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
