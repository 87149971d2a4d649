/*
 * Builds a small working ward in code, so that a test can start a room without loading the game's
 * scenes. SetUp bakes the floor and fills a sleeping locator with its modules, points and data;
 * Seats adds the sitting places, and Spawner then wakes the locator and a spawner that finds its
 * points by the names used here. Seats therefore has to come before Spawner, while bunks may be
 * added before or after it. Within advances the frames until something the test waits for has
 * happened, and FirstOut picks the patient to follow.
 */
#pragma once
// A small ward to tell patients' stories in: a floor with a navigation mesh, the level's locator with its
// waypoints, a spawner of patients built like the game's, and a bunk with its status bubble.

#include <memory>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/beds/patient_status_view.h"
#include "hospital/beds/patient_statuses_ui_manager.h"
#include "hospital/cash/cash_controller.h"
#include "hospital/cash/cash_generator.h"
#include "hospital/cash/cash_manager.h"
#include "hospital/medicine/medicine_items_data.h"
#include "hospital/patients/movement_management.h"
#include "hospital/patients/patient_controller.h"
#include "hospital/patients/patient_spawn_manager.h"
#include "hospital/patients/patients_prefabs_data.h"
#include "hospital/zones/takeable_item_trigger_zone.h"
#include "shell/level/level_link_hub.h"
#include "support/world_fixture.h"

namespace testing_support {

class WardTest : public WorldTest {
protected:
    static constexpr glm::vec3 kSpawn{-4, 0, 0}, kWait{-2, 0, 0}, kExit{-4, 0, -3};

    // A static function, so that it can be handed over wherever a template is wanted and be run
    // once for each patient built. Derived tests call it first and add their own parts to the
    // root.
    static void PatientTemplate(engine::Object& root) {
        root.SetTag("Patient");
        auto& agent = root.AddComponent<engine::NavAgent>();
        agent.speed = 3;
        auto& body = root.AddComponent<engine::CapsuleCollider>();
        body.radius = 0.3f;
        body.height = 1.75f;
        // Half of the height of 1.75, which puts the capsule's lower end at the root's origin and
        // so on the floor.
        body.center = {0, 0.875f, 0};
        auto& patient = root.AddComponent<PatientController>();
        patient.physicCollider = &body;
        patient.SetIllStatus(MedicineType::Bandage);
        engine::Object* zone = root.CreateChild("TakeZone");
        auto& trigger = zone->AddComponent<engine::SphereCollider>();
        trigger.isTrigger = true;
        // Wider than the body's radius of 0.3, so the zone reaches half a unit beyond the patient.
        trigger.radius = 0.8f;
        zone->AddComponent<TakeableItemTriggerZone>().degradationMultiplier = 1;
        root.AddComponent<CashGenerator>();
    }

    void SetUp() override {
        WorldTest::SetUp();
        level = scene->CreateRoot("Level");
        level->AddComponent<engine::BoxCollider>().size = {20, 1, 20};
        // The floor is one unit thick, so lowering it by half puts its top at y = 0, the height of
        // the points. This has to come before the bake, which takes the floor where it stands.
        level->SetPosition({0, -0.5f, 0});
        ASSERT_TRUE(engine::NavMesh::Bake(*level).ok);

        engine::Object* hubObject = scene->CreateRoot("LevelLinkHub");
        // The locator sleeps while its modules, points and parameters are filled in; Spawner wakes
        // it when all of them are there.
        hubObject->SetActive(false);
        hub = &hubObject->AddComponent<LevelLinkHub>();
        points = &hubObject->AddComponent<MovementManagement>();
        points->useBusySystem = true;
        hub->modules.emplace_back(points);
        cash = &hubObject->AddComponent<CashManager>();
        hub->modules.emplace_back(cash);
        // The pile is registered by its path, for code that asks the resources for it by that
        // name; each pile is worth 1.
        world->GetResources().RegisterTemplate("Cash/Pile", [](engine::Object& root) {
            root.AddComponent<engine::BoxCollider>().size = {0.32f, 0.1f, 0.16f};
            root.AddComponent<engine::RigidBody>();
            root.AddComponent<CashController>().moneyCount = 1;
        });
        Group("Spawn", {kSpawn});
        Group("Wait", {kWait});
        Group("Exit", {kExit});
        catalogue = std::make_shared<MedicineItemsData>();
        catalogue->data = {{.type = MedicineType::Bandage}, {.type = MedicineType::Tablet}};
        prefabs = std::make_shared<PatientsPrefabsData>();
        prefabs->data = {{.key = MedicineType::Bandage, .prefab = PatientTemplate}};
        // The same shared objects stay in the fixture's fields, so a test or Spawner can still
        // change them after this.
        hub->parameters = {catalogue, prefabs};
    }

    // The half turn makes the seated patients face the other way from the points of the other
    // groups, whose yaw is 0.
    void Seats(std::initializer_list<glm::vec3> at) { Group("Seats", at, 180); }

    /// Wakes the locator and then a spawner of the room "Trauma", whose pool is made of `patient`s.
    PatientSpawnManager& Spawner(int maxPatients = 1, float delay = 0.1f,
                                 const engine::Template& patient = PatientTemplate) {
        // The locator has to wake before the spawner does, because the spawner depends on its
        // modules and points.
        hub->GetObject().SetActive(true);
        engine::Object* object = scene->CreateRoot("Spawner");
        // Kept asleep until every field is set, so that the spawner wakes with its final names,
        // limits and statuses.
        object->SetActive(false);
        auto& spawner = object->AddComponent<PatientSpawnManager>();
        spawner.roomName = "Trauma";
        spawner.maxPatientsCount = maxPatients;
        spawner.spawnDelay = delay;
        spawner.spawnPointName = "Spawn";
        spawner.waitPointName = "Wait";
        spawner.sitPointName = "Seats";
        spawner.exitPointName = "Exit";
        spawner.availableStatuses = {MedicineType::Bandage, MedicineType::Tablet};
        spawner.forceSetAvailableStatusesToPatients = true;
        // This list belongs to the shared data, so a second call replaces the patients of the
        // first spawner's list too.
        prefabs->prefabsForRandomSpawn = {patient};
        object->SetActive(true);
        return spawner;
    }

    static void StatusViewTemplate(engine::Object& root) {
        root.AddComponent<PatientStatusView>().icon = root.CreateChild("Icon");
    }

    BunkController& Bunk(glm::vec3 at, bool bought = true) {
        engine::Object* object = scene->CreateRoot("Bunk");
        // The bunk sleeps until its room, place, trigger and bubble are in, and wakes complete.
        object->SetActive(false);
        object->SetPosition(at);
        auto& bunk = object->AddComponent<BunkController>();
        bunk.roomName = "Trauma";
        bunk.isFree = true;
        bunk.isBought = bought;
        bunk.patientPosition = object->CreateChild("PatientPosition");
        // Raises the patient's place above the bunk's origin, so a patient laid here lies at y =
        // 0.6 when the bunk stands at 0.
        bunk.patientPosition->SetLocalPosition({0, 0.6f, 0});
        auto& trigger = object->AddComponent<engine::BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = {1.2f, 1, 2.2f};
        engine::Object* bubble = object->CreateChild("Statuses");
        bubble->AddComponent<PatientStatusesUIManager>().statusStatePrefab = StatusViewTemplate;
        object->SetActive(true);
        return bunk;
    }

    /// Runs frames until the condition holds or the time is up; true when it held.
    template <class F>
    bool Within(double seconds, F condition) {
        // The condition is tested before each frame, so one that already holds costs no frame. The
        // last test after the loop sees the result of the final frame; one second is about sixty
        // frames.
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }

    // Null while nobody is out, so callers wait for a patient with Within before they dereference
    // the result.
    PatientController* FirstOut(PatientSpawnManager& spawner) {
        auto out = spawner.ActivatedPatients();
        return out.empty() ? nullptr : out.front().Get();
    }

    engine::Object* level = nullptr;
    LevelLinkHub* hub = nullptr;
    MovementManagement* points = nullptr;
    CashManager* cash = nullptr;
    std::shared_ptr<MedicineItemsData> catalogue;
    std::shared_ptr<PatientsPrefabsData> prefabs;

private:
    // Makes one named row of points as children of the locator, in the order given. The locator
    // must exist already, and a second call with the same name appends another row instead of
    // extending the first.
    void Group(const char* name, std::initializer_list<glm::vec3> at, float yaw = 0) {
        MovementPointData row{.key = name};
        for (const glm::vec3& p : at) {
            engine::Object* point = hub->GetObject().CreateChild(name);
            point->SetPosition(p);
            point->SetEuler({0, yaw, 0});
            row.points.emplace_back(point);
        }
        points->movementPoints.push_back(row);
    }
};

}  // namespace testing_support
