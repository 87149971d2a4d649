// A room's entrance: a stand for each of its medicines in a row facing the door, and the staff desk with its
// pad and the four assistants that the desk hires, waiting beside it.

#include <array>

#include "content/models/furniture.h"
#include "content/models/palette.h"
#include "content/models/people.h"
#include "content/models/room_props.h"
#include "content/models/shapes.h"
#include "content/scenes/buy_pad.h"
#include "content/scenes/room_parts.h"
#include "content/scenes/treatment.h"
#include "content/scenes/world_sign.h"
#include "engine/animation/animator.h"
#include "engine/animation/people_poses.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "hospital/config/costs_config.h"
#include "hospital/effects/timer_controller.h"
#include "hospital/medicine/medicine_stand_controller.h"
#include "hospital/player/cash_magnet.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/rooms/room_model.h"
#include "hospital/saves/save_keys.h"
#include "hospital/staff/assistant_controller.h"
#include "hospital/staff/assistant_inventory.h"
#include "hospital/staff/assistant_movement.h"
#include "hospital/staff/assistants_manager.h"
#include "hospital/staff/assistants_stand.h"
#include "hospital/staff/vip_assistant_manager.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "shell/level/level_link_hub.h"

namespace content {

namespace {

using Test = engine::AnimatorCondition::Test;
using namespace plan;
namespace palette = models::palette;

// Both headings lie along the room's X axis, so a mirrored plan leaves them alone: RoomBuild::Yaw
// turns 90 into 180 - 90 = 90, and -90 into 270, which is the same heading as -90.
constexpr float kFaceDoor = -90, kFaceIn = 90;
constexpr float kDeskLength = 1.8f;
// Measured along the room's axes: .8 deep in X and 1.8 long in Z. The desk's own axes are turned a
// quarter from these, which is why Desk swaps X and Z for its collider.
constexpr glm::vec3 kDeskSize{.8f, 1, kDeskLength};
constexpr float kAssistantSpeed = 3.2f;
constexpr float kAssistantSpacing = .8f;
// Both carrying points are offsets from the torso, not from the assistant's root; +Z is in front
// of the body.
constexpr glm::vec3 kStackPoint{0, .05f, .42f};
constexpr glm::vec3 kPatientPoint{0, .15f, .5f};
constexpr float kVipWorkSeconds = 120;
constexpr float kSignHeight = 2.4f;
constexpr glm::vec2 kSignSize{1.7f, .6f};
constexpr models::PersonLook kVipLook{.role = models::Role::Nurse,
                                      .skin = palette::kSkinTan,
                                      .shirt = palette::kShirtYellow,
                                      .hair = models::HairStyle::Ponytail,
                                      .hairColor = palette::kHairDark};
// The length of this array sets how many assistants BuildRoomStaff creates, and the index sets
// each one's place in the waiting row. Fields left out, such as the third look's hair, keep the
// defaults of PersonLook.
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

// Built on the first call and then shared by all assistants, the VIP ones included. It is handed
// out as const because a change made through one assistant would show in the others.
std::shared_ptr<const engine::AnimatorController> AssistantAnimator() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->parts = engine::people::Parts();
        // Carry needs handsNotEmpty to be true, while Walk has no condition and so can serve
        // whenever the hands are empty.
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

// The point is one of the plan, even when the parent is not the room's root; VipStand therefore
// resets the local position and heading afterwards.
AssistantController& AddAssistant(const RoomBuild& room, engine::Object& parent,
                                  const models::PersonLook& look, glm::vec3 at) {
    return BuildAssistant(room.Place(parent, "Assistant", at, kFaceDoor), look, kAssistantSpeed);
}

// Puts a single key on a new child named after it, so that several calls on one object give
// separate SaveKeys components. The child belongs to the object, and callers keep just a pointer
// to the component.
SaveKeys& Keys(engine::Object& object, const std::string& key) {
    engine::Object* holder = object.CreateChild(key);
    auto& keys = holder->AddComponent<SaveKeys>();
    keys.keys = {{.key = key}};
    return keys;
}

void Stands(const RoomBuild& room, AssistantsManager& staff) {
    const std::vector<MedicineType>& medicines = room.model.medicineTypes;
    for (size_t i = 0; i < medicines.size(); ++i) {
        // Centres the row on the room's middle line. Three medicines stand at z = 1.6, 0 and -1.6,
        // two at .8 and -.8, and a single one at 0. With no medicines the loop body never runs, so
        // the unsigned size() - 1 cannot wrap round.
        const float z =
            (static_cast<float>(medicines.size() - 1) * .5f - static_cast<float>(i)) * kStandPitch;
        // The point and heading are converted for a mirrored plan here, before the call, since
        // AddMedicineStand is not given the RoomBuild. Mirroring negates z, so the row then runs
        // in the opposite order.
        engine::Object& object =
            AddMedicineStand(room.root, medicines[i], room.At({kStandX, 0, z}), room.Yaw(kFaceDoor));
        auto* stand = object.GetComponent<MedicineStandController>();
        // Pairs the medicine with its stand, so that the staff manager can tell which stand serves
        // which medicine.
        staff.medicineStands.push_back({medicines[i], stand});
    }
}

void Desk(const RoomBuild& room) {
    engine::Object& desk = room.Place(room.root, "StaffDesk", kDesk, kFaceIn);
    models::AddMesh(desk, "Desk", models::ReceptionDesk(kDeskLength));
    auto& box = desk.AddComponent<engine::BoxCollider>();
    // The desk's length runs along its own X, and the quarter turn by kFaceIn lays it along the
    // room's Z.
    box.size = {kDeskLength, kDeskSize.y, kDeskSize.x};
    box.center = {0, kDeskSize.y * .5f, 0};
    auto& stand = desk.AddComponent<AssistantsStand>();
    stand.roomName = room.layout.name;

    // The price comes from the row under the room's name; if there is none the pointer is null and
    // the pad costs 1.
    const int* price = FindRow(room.costs.assistantsStandCost, room.layout.name);
    BuyableTriggerZone& zone =
        AddBuyPad(room.root, {.name = "DeskZone",
                              .icon = "👩‍⚕️",
                              .price = price ? *price : 1,
                              .saveKey = room::kStaffDeskKeyPrefix + room.layout.name});
    zone.GetObject().SetLocalPosition(room.At(kDeskPad));
    // The identity rotation, so the pad does not take the desk's quarter turn.
    zone.GetObject().SetRotation(glm::quat(1, 0, 0, 0));
    stand.buyableZone = zone;
    // The handler below outlives this function, so it captures a Ref by value and tests it before
    // hiding the pad.
    const engine::Ref<engine::Object> pad(&zone.GetObject());
    // A purchase has two effects, each with its own subscriber: the stand unlocks, and the pad
    // disappears.
    zone.onBought.Subscribe(&stand, &AssistantsStand::OnUnlock);
    zone.onBought.Subscribe(&zone, [pad] {
        if (pad) pad->SetActive(false);
    });
}

/// A VIP assistant resting on a dais, and above it a button that sends it to work for a ticket or an
/// advert, with the time it has left.
void VipStand(const RoomBuild& room, AssistantsManager& staff) {
    // The dais is the root of the whole VIP set: timer, manager, sign and assistant hang on it,
    // and it doubles as the place the assistant waits at.
    engine::Object& stand = room.Place(room.root, "VipStand", kVipStand, kFaceDoor);
    models::AddMesh(stand, "Dais", models::VipDais(room.layout.trim));
    auto& timer = stand.AddComponent<TimerController>();
    auto& vip = stand.AddComponent<VipAssistantManager>();
    vip.timeToActivate = kVipWorkSeconds;

    // Towards the camera, however the room runs.
    engine::Object& sign = SignCanvas(stand, "Sign", {0, kSignHeight, 0}, kSignSize);
    engine::Button& button = SignButton(Sign(sign, "Activate", {0, 0}, kSignSize), "🎫 VIP");
    button.onClick.Subscribe(&vip, &VipAssistantManager::OnActivateButtonPressed);
    vip.activateButton = button;
    // Raised by one sign height, .6, so that the time sits above the button instead of covering
    // it. Its text starts empty.
    engine::Object& time = Sign(sign, "Time", {0, kSignSize.y}, kSignSize);
    timer.timerText = &SignText(time, "", kSignSize.y * .5f);
    timer.onTimerEnds.Subscribe(&vip, &VipAssistantManager::OnTimerEnded);

    AssistantController& assistant = AddAssistant(room, stand, kVipLook, glm::vec3(0));
    // AddAssistant placed it by the plan's origin. Zeroing the local position and angles puts it
    // on the dais, where it inherits the stand's heading towards the door.
    assistant.GetObject().SetLocalPosition(glm::vec3(0));
    assistant.GetObject().SetLocalEuler(glm::vec3(0));
    // It rests until a ticket or an advert pays for its time.
    assistant.SetWantToBeLazy(true);
    // Kept in a list apart from the four ordinary assistants, with a waiting place of its own.
    staff.vipAssistants.emplace_back(assistant);
    staff.vipWaitStand = &stand;
}

}  // namespace

AssistantController& BuildAssistant(engine::Object& root, const models::PersonLook& look, float speed) {
    // The body has to come first, because the torso looked up below is one of the parts it
    // creates.
    models::BuildPerson(root, look);
    root.AddComponent<engine::CameraFade>();
    root.AddComponent<engine::Animator>().controller = AssistantAnimator();
    root.AddComponent<engine::NavAgent>().speed = speed;
    root.AddComponent<AssistantMovement>().usePointsForWaiting = false;
    auto& inventory = root.AddComponent<AssistantInventory>();
    engine::Object* torso = root.FindDescendant(models::part::kTorso);
    engine::Object* stack = torso->CreateChild("PointForMedicine");
    stack->SetLocalPosition(kStackPoint);
    auto& stackBody = stack->AddComponent<engine::RigidBody>();
    // Kinematic, so that gravity and collisions do not push the point away from the torso while it
    // serves as the base of the stack.
    stackBody.isKinematic = true;
    inventory.pointToFirstStackableItem = &stackBody;
    inventory.pointToPatient = torso->CreateChild("PointForPatient");
    inventory.pointToPatient->SetLocalPosition(kPatientPoint);
    auto& assistant = root.AddComponent<AssistantController>();
    engine::Object* magnet = root.CreateChild("CashMagnet");
    magnet->AddComponent<CashMagnet>();
    magnet->SetActive(false);
    // The assistant holds the child object rather than its component, since it is the object that
    // is switched on and off.
    assistant.cashMagnet = magnet;
    return assistant;
}

void BuildRoomStaff(const RoomBuild& room) {
    engine::Object& root = room.root;
    // Created before the stands and the assistants, as the steps below fill its lists.
    auto& staff = root.AddComponent<AssistantsManager>();
    staff.roomName = room.layout.name;
    staff.waitStand = &room.Place(root, "WaitStand", kStaffWait);
    // Each key ends in the room's name, which keeps the hires and upgrades of different rooms
    // apart. Renaming a room would make it look for its progress under new keys.
    staff.boughtSaveKeys = &Keys(root, RoomModel::kHiredAssistantsKeyPrefix + room.layout.name);
    staff.speedUpgradeLevelSaveKeys = &Keys(root, RoomModel::kAssistantsSpeedKeyPrefix + room.layout.name);
    staff.canTakeMoneyLevelSaveKeys =
        &Keys(root, RoomModel::kAssistantsCanTakeMoneyKeyPrefix + room.layout.name);
    Stands(room, staff);
    Desk(room);
    // The row starts on the waiting point itself and runs deeper into the room: x = 3.1, 3.9, 4.7
    // and 5.5, short of the VIP stand at 7.
    for (size_t i = 0; i < kLooks.size(); ++i)
        staff.assistants.emplace_back(&AddAssistant(
            room, root, kLooks[i], kStaffWait + glm::vec3(kAssistantSpacing * static_cast<float>(i), 0, 0)));
    VipStand(room, staff);
    // The manager is handed to the room's hub and the level's list last, once its stands and
    // assistants are in place.
    room.hub.coreAssistantManager = &staff;
    room.level.multitons.emplace_back(&staff);
}

}  // namespace content
