/*
 * Sets up the room hub, the staff desk and the assistants of a ward that already stands on the
 * stage. It gathers bunks, the patient spawner and medicine stands by searching the stage, so
 * AddTraumaWard and whatever adds the stands must run before it. The AssistantsManager then
 * receives the spawner, the stands, its save keys and the ready-made assistants. The room and the
 * manager are handed to the level hub at the end.
 */
#include "content/scenes/trauma_staff.h"

#include <array>

#include "content/models/furniture.h"
#include "content/models/palette.h"
#include "content/models/people.h"
#include "content/models/shapes.h"
#include "engine/animation/animator.h"
#include "engine/animation/people_poses.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/medicine/medicine_stand_controller.h"
#include "hospital/patients/patient_spawn_manager.h"
#include "hospital/player/cash_magnet.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/rooms/room_model.h"
#include "hospital/saves/save_keys.h"
#include "hospital/staff/assistant_controller.h"
#include "hospital/staff/assistant_inventory.h"
#include "hospital/staff/assistant_movement.h"
#include "hospital/staff/assistants_manager.h"
#include "hospital/staff/assistants_stand.h"
#include "shell/level/level_link_hub.h"

namespace content {

namespace {

using Test = engine::AnimatorCondition::Test;
namespace palette = models::palette;

// Compared with the roomName of the bunks and the spawner; a different spelling from theirs would
// leave the room without both.
constexpr const char* kRoom = "Trauma";
constexpr glm::vec3 kDesk{6.2f, 0, -5.4f};
constexpr glm::vec3 kWaitStand{5, 0, -4.2f};
constexpr float kAssistantSpeed = 3.2f;
constexpr float kAssistantSpacing = .8f;
constexpr glm::vec3 kStackPoint{0, .05f, .42f};
constexpr glm::vec3 kPatientPoint{0, .15f, .5f};
constexpr std::array<models::PersonLook, 4> kLooks = {{
    {.role = models::Role::Nurse,
     .skin = palette::kSkinTan,
     .shirt = palette::kShirtBlue,
     .hair = models::HairStyle::Bun},
    {.role = models::Role::Nurse,
     .skin = palette::kSkinLight,
     .shirt = palette::kShirtPurple,
     .hair = models::HairStyle::Ponytail,
     .hairColor = palette::kHairGinger},
    {.role = models::Role::Nurse,
     .skin = palette::kSkinDark,
     .shirt = palette::kShirtYellow,
     .hairColor = palette::kHairDark},
    {.role = models::Role::Nurse,
     .skin = palette::kSkinLight,
     .shirt = palette::kShirtRed,
     .hair = models::HairStyle::Bob,
     .hairColor = palette::kHairBlonde},
}};

// One controller, built on the first call and shared by the assistants. It is handed out as const
// because a change made for one would show in the others. Carry asks for handsNotEmpty to be true,
// while Walk has no condition.
std::shared_ptr<const engine::AnimatorController> AssistantAnimator() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->parts = engine::people::Parts();
        c->states = {
            {"Carry", engine::people::Carry, {{"handsNotEmpty", Test::True}}},
            {"Walk", engine::people::Walk, {}},
        };
        c->paceParameter = "speed";
        c->restartTrigger = "restartWalk";
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

// Builds one assistant at a world position. The person's model must come before the inventory's
// points, which hang from its torso.
AssistantController& AddAssistant(engine::Object& parent, const models::PersonLook& look, glm::vec3 at) {
    engine::Object* root = parent.CreateChild("Assistant");
    root->SetPosition(at);
    models::BuildPerson(*root, look);
    root->AddComponent<engine::Animator>().controller = AssistantAnimator();
    root->AddComponent<engine::NavAgent>().speed = kAssistantSpeed;
    root->AddComponent<AssistantMovement>().usePointsForWaiting = false;
    auto& inventory = root->AddComponent<AssistantInventory>();
    // Made by BuildPerson above and used without a check, so the look's model must have a part of
    // this name. Hanging the points here makes them follow the torso's movement instead of staying
    // with the root.
    engine::Object* torso = root->FindDescendant(models::part::kTorso);
    engine::Object* stack = torso->CreateChild("PointForMedicine");
    stack->SetLocalPosition(kStackPoint);
    auto& stackBody = stack->AddComponent<engine::RigidBody>();
    // Kinematic, so that gravity and collisions don't pull the stack's base away from the torso;
    // the first item can still be fastened to it as a body.
    stackBody.isKinematic = true;
    inventory.pointToFirstStackableItem = &stackBody;
    inventory.pointToPatient = torso->CreateChild("PointForPatient");
    inventory.pointToPatient->SetLocalPosition(kPatientPoint);
    auto& assistant = root->AddComponent<AssistantController>();
    engine::Object* magnet = root->CreateChild("CashMagnet");
    magnet->AddComponent<CashMagnet>();
    // Off at first; the controller keeps the pointer, through which it can be switched on.
    magnet->SetActive(false);
    assistant.cashMagnet = magnet;
    return assistant;
}

// Puts a single key on a child of its own, named after the key, so that one room can hold several
// separate SaveKeys. The child belongs to the scene, which keeps the returned reference valid as
// long as the object lives.
SaveKeys& Keys(engine::Object& object, const std::string& key) {
    engine::Object* holder = object.CreateChild(key);
    auto& keys = holder->AddComponent<SaveKeys>();
    keys.keys = {{.key = key}};
    return keys;
}

}  // namespace

void AddTraumaStaff(engine::Object& stage, LevelLinkHub& hub) {
    engine::Object* roomObject = stage.CreateChild("TraumaRoom");
    auto& room = roomObject->AddComponent<RoomLinkHub>();
    room.roomName = kRoom;
    // The whole stage is searched, so the name test keeps other rooms' bunks out. If two spawners
    // matched below, the last would win.
    for (BunkController* bunk : stage.GetComponentsInChildren<BunkController>(true))
        if (bunk->roomName == kRoom) room.bunkControllers.emplace_back(bunk);
    for (PatientSpawnManager* spawner : stage.GetComponentsInChildren<PatientSpawnManager>(true))
        if (spawner->roomName == kRoom) room.patientSpawnManager = spawner;

    engine::Object* desk = roomObject->CreateChild("StaffDesk");
    desk->SetPosition(kDesk);
    models::AddMesh(*desk, "Desk", models::ReceptionDesk(1.8f));
    desk->AddComponent<AssistantsStand>().roomName = kRoom;

    auto& staff = roomObject->AddComponent<AssistantsManager>();
    staff.roomName = kRoom;
    // Copied from the room, so the search above has to come first.
    staff.patientSpawnManager = room.patientSpawnManager;
    staff.waitStand = roomObject->CreateChild("WaitStand");
    staff.waitStand->SetPosition(kWaitStand);
    // Each key is a prefix from RoomModel with the room's name after it, here "Trauma". Renaming
    // the room would therefore start its staff afresh, with the old saves left under the old name.
    staff.boughtSaveKeys = &Keys(*roomObject, RoomModel::kHiredAssistantsKeyPrefix + room.roomName);
    staff.speedUpgradeLevelSaveKeys =
        &Keys(*roomObject, RoomModel::kAssistantsSpeedKeyPrefix + room.roomName);
    staff.canTakeMoneyLevelSaveKeys =
        &Keys(*roomObject, RoomModel::kAssistantsCanTakeMoneyKeyPrefix + room.roomName);
    // The type is read once, now, so each stand must have been given its medicine before this
    // function is called.
    for (MedicineStandController* stand : stage.GetComponentsInChildren<MedicineStandController>(true))
        staff.medicineStands.push_back({stand->GetMedicineType(), stand});
    // As many assistants as looks, in a line along z from the wait stand: -4.2, -3.4, -2.6 and
    // -1.8. A fifth look would add a fifth at -1.
    for (size_t i = 0; i < kLooks.size(); ++i)
        staff.assistants.emplace_back(&AddAssistant(
            *roomObject, kLooks[i], kWaitStand + glm::vec3(0, 0, kAssistantSpacing * static_cast<float>(i))));
    room.coreAssistantManager = &staff;
    // Registered last, when both components are filled in. The hub gets the scene's own
    // components, not copies.
    hub.multitons.emplace_back(&room);
    hub.multitons.emplace_back(&staff);
}

}  // namespace content
