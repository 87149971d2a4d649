/*
 * Builds one room, "Trauma", on top of the ward fixture, in two stages. SetUp creates the room
 * inactive and links its hub and staff manager; the test then adds stands, assistants and saved
 * keys, which gather in the manager's lists or on the room. Open comes last: it joins the bunks,
 * makes the spawner and activates the room, so that the components wake with their links in place.
 * Whatever is read at wake therefore has to be set before Open, while hires and errands come after
 * it.
 */
#pragma once
// A ward with staff: the patients' ward, a room hub holding its bunks, the room's staff manager with its
// assistants at their waiting place, and a stand for each of the ward's medicines.

#include <string>
#include <vector>

#include "content/scenes/treatment.h"
#include "engine/physics/rigid_body.h"
#include "engine/prefs/prefs_store.h"
#include "hospital/config/game_level_config.h"
#include "hospital/medicine/medicine_stand_controller.h"
#include "hospital/patients/ward_fixture.h"
#include "hospital/rooms/level_controller.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/saves/save_keys.h"
#include "hospital/staff/assistant_controller.h"
#include "hospital/staff/assistant_inventory.h"
#include "hospital/staff/assistant_movement.h"
#include "hospital/staff/assistants_manager.h"

namespace testing_support {

class StaffTest : public WardTest {
protected:
    static constexpr glm::vec3 kWaitStand{3, 0, 3};
    // Expected speeds in the tests are worked out from this value, for example 3.5 * 1.2 = 4.2 at
    // speed level 1.
    static constexpr float kBaseSpeed = 3.5f;

    void SetUp() override {
        WardTest::SetUp();
        content::RegisterTreatmentTemplates(world->GetResources());
        catalogue = content::MedicineCatalogue();
        config = std::make_shared<GameLevelConfig>();
        // The position in speedByLevels is the upgrade level, so level 2 gives 1.35 and is the
        // last. The name has to match the roomName given to the manager below for the entry to be
        // found.
        config->assistantsSpeedUpgradesByLevels = {
            {.roomName = "Trauma", .speedByLevels = {1.1f, 1.2f, 1.35f}, .vipSpeed = 1.5f}};
        hub->parameters = {catalogue, prefabs, config};
        hub->GetObject().AddComponent<LevelController>();
        room = scene->CreateRoot("Room");
        // Components added to the inactive room don't wake yet, which leaves the tests free to
        // fill in their fields until Open.
        room->SetActive(false);
        roomHub = &room->AddComponent<RoomLinkHub>();
        roomHub->roomName = "Trauma";
        staff = &room->AddComponent<AssistantsManager>();
        staff->roomName = "Trauma";
        staff->waitStand = room->CreateChild("WaitStand");
        staff->waitStand->SetPosition(kWaitStand);
        roomHub->coreAssistantManager = staff;
        hub->multitons = {roomHub, staff};
    }

    // Makes a complete assistant on the given object without registering it anywhere; the caller
    // decides whether it joins the hired staff, the paid ones or neither.
    static AssistantController& BuildAssistant(engine::Object& root, glm::vec3 at) {
        root.SetPosition(at);
        // The movement reports this agent speed as its default, so it is set before the movement
        // component is added.
        root.AddComponent<engine::NavAgent>().speed = kBaseSpeed;
        auto& movement = root.AddComponent<AssistantMovement>();
        // Waiting then uses the single wait stand; a test of shared waiting points has to turn
        // this on and name the points itself.
        movement.usePointsForWaiting = false;
        auto& inventory = root.AddComponent<AssistantInventory>();
        engine::Object* stack = root.CreateChild("Stack");
        stack->SetLocalPosition({0, 1, .4f});
        auto& bottom = stack->AddComponent<engine::RigidBody>();
        // A kinematic body is not moved by forces, so the bottom of the stack keeps its place on
        // the assistant whatever is piled on it.
        bottom.isKinematic = true;
        inventory.pointToFirstStackableItem = &bottom;
        inventory.pointToPatient = root.CreateChild("Hands");
        inventory.pointToPatient->SetLocalPosition({0, 1, .4f});
        return root.AddComponent<AssistantController>();
    }

    /// Assistants of the room, not hired yet, standing at the waiting place.
    void Assistants(int count) {
        // They stand one unit apart along x from the waiting place, so the second is at (4, 0, 3).
        for (int i = 0; i < count; ++i)
            staff->assistants.emplace_back(
                &BuildAssistant(*room->CreateChild("Assistant"), kWaitStand + glm::vec3(i, 0, 0)));
    }

    MedicineStandController& Stand(MedicineType type, glm::vec3 at, int count) {
        engine::Object* object = room->CreateChild("Stand");
        object->SetPosition(at);
        auto& stand = object->AddComponent<MedicineStandController>();
        stand.medicineType = type;
        stand.currCount = count;
        stand.itemSpawnPosition = object;
        // Registers the stand with the manager under its type. A walker built outside the
        // manager's lists needs its own entry.
        staff->medicineStands.push_back({type, &stand});
        return stand;
    }

    SaveKeys& Keys(const std::string& key) {
        // Each call adds another component to the room, so hires and speed level can have separate
        // keys. Call it before Open, as the entry is read when the room wakes.
        auto& keys = room->AddComponent<SaveKeys>();
        keys.keys = {{.key = key}};
        return keys;
    }

    /// Bunks join the room; the locator wakes with a spawner, then the room.
    PatientSpawnManager& Open(std::vector<BunkController*> bunks, int maxPatients = 1) {
        for (BunkController* bunk : bunks) roomHub->bunkControllers.emplace_back(bunk);
        PatientSpawnManager& spawner = Spawner(maxPatients);
        // The manager and the room hub both get the spawner while the room is still inactive, so
        // neither wakes without one.
        staff->patientSpawnManager = &spawner;
        roomHub->patientSpawnManager = &spawner;
        room->SetActive(true);
        return spawner;
    }

    // A hire is recognised by the assistant object's own active flag. The count means something
    // just after Open, when the manager has woken and switched off those not yet hired.
    int Hired() const {
        int hired = 0;
        for (const auto& assistant : staff->assistants) hired += assistant->GetObject().ActiveSelf() ? 1 : 0;
        return hired;
    }

    std::shared_ptr<GameLevelConfig> config;
    engine::Object* room = nullptr;
    RoomLinkHub* roomHub = nullptr;
    AssistantsManager* staff = nullptr;
};

}  // namespace testing_support
