/*
 * Assembles the player's doctor and the camera rig for a level. The body comes first: it carries
 * the mesh, the animator and the mount points, which it publishes through GameSkin. AddDoctor then
 * puts the controller, movement and inventory on the parent object and hands the inventory the
 * points it reads back from that skin. The movement, inventory, drop button and camera motion each
 * join the hub's module list as they are built.
 */
#include "content/scenes/doctor.h"

#include <memory>

#include "content/models/people.h"
#include "content/scenes/camera_rig.h"
#include "content/scenes/skins.h"
#include "content/scenes/treatment.h"
#include "content/screens/screen_kit.h"
#include "engine/animation/animator.h"
#include "engine/animation/people_poses.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/ui.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "hospital/player/camera_motion.h"
#include "hospital/player/cash_magnet.h"
#include "hospital/player/game_skin.h"
#include "hospital/player/player_inventory.h"
#include "hospital/player/player_inventory_ui.h"
#include "hospital/player/player_movement.h"
#include "progression/shops/player_shops_loader.h"
#include "shell/level/level_link_hub.h"

namespace content {

namespace {
constexpr glm::vec2 kDropButton{236, 112};
constexpr glm::vec2 kDropAt{-28, 64};
using Test = engine::AnimatorCondition::Test;

// The standing size; the controller, its centre and the movement's two heights are all worked out
// from these numbers.
constexpr float kControllerRadius = .45f;
constexpr float kControllerHeight = 2.2f;
constexpr float kRollersExtraHeight = .15f;
/// The item stack and carried patients sit in front of the doctor's belly, where the carry pose holds the
/// hands.
constexpr glm::vec3 kStackPoint{0, .05f, .42f};
constexpr glm::vec3 kPatientPoint{0, .15f, .5f};
// In the leg's own space, so it moves with the leg rather than with the body.
constexpr glm::vec3 kShoePoint{0, -.5f, .05f};

// Built on the first call and shared by every body after that; it is handed out as const because a
// change would show in all of them.
std::shared_ptr<const engine::AnimatorController> DoctorAnimator() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->parts = engine::people::Parts();
        // Walk has no condition, while the other two each wait for a flag. Nothing here keeps
        // useRollers and handsNotEmpty from being true together, so treat the order of the rows as
        // part of the behaviour.
        c->states = {
            {"Skate", engine::people::Skate, {{"useRollers", Test::True}}},
            {"Carry", engine::people::Carry, {{"handsNotEmpty", Test::True}}},
            {"Walk", engine::people::Walk, {}},
        };
        c->paceParameter = "speed";
        c->paceMultiplier = "speedMultiplier";
        c->restartTrigger = "restartWalk";
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

}  // namespace

// The person has to be built before anything else here, because the torso and both legs are then
// looked up among its parts and given children. The look must therefore yield a body with those
// three parts.
void BuildDoctorBody(engine::Object& body, const models::PersonLook& look) {
    models::BuildPerson(body, look);
    body.AddComponent<engine::CameraFade>();
    auto& skin = body.AddComponent<GameSkin>();
    auto& animator = body.AddComponent<engine::Animator>();
    animator.controller = DoctorAnimator();
    skin.animator = &animator;
    engine::Object* torso = body.FindDescendant(models::part::kTorso);
    engine::Object* stack = torso->CreateChild("PointForMedicine");
    stack->SetLocalPosition(kStackPoint);
    auto& stackBody = stack->AddComponent<engine::RigidBody>();
    // Kinematic, so that the point goes where the torso takes it instead of falling or being
    // pushed.
    stackBody.isKinematic = true;
    skin.pointForMedicine = &stackBody;
    engine::Object* carry = torso->CreateChild("PointForPatient");
    carry->SetLocalPosition(kPatientPoint);
    skin.pointForPatient = carry;
    // One pass for each leg: the point is hung on that leg, and the comparison at the end picks
    // the matching field of the skin.
    for (auto [leg, name] : {std::pair{models::part::kLeftLeg, "LeftRollerPoint"},
                             std::pair{models::part::kRightLeg, "RightRollerPoint"}}) {
        engine::Object* point = body.FindDescendant(leg)->CreateChild(name);
        point->SetLocalPosition(kShoePoint);
        (leg == models::part::kLeftLeg ? skin.leftRollerPoint : skin.rightRollerPoint) = point;
    }
}

namespace {
/// The level's own drop button beside the HUD's: it stays shrunk and clear until something shows it.
void AddInventoryDropButton(engine::Object& stage, LevelLinkHub& hub) {
    // The canvas hangs under the stage, so it belongs to the level and not to the permanent shell.
    engine::Canvas& canvas = engine::ui::ScreenCanvas("InventoryUI", 0, &stage);
    engine::Button& drop = engine::ui::PushButton(
        canvas.GetObject(), screens::Tr("hud_drop"),
        {.box = {.size = kDropButton, .at = kDropAt, .anchor = engine::TextAnchor::LowerRight}});
    auto& group = drop.GetObject().AddComponent<engine::CanvasGroup>();
    group.alpha = 0;
    group.interactable = false;
    auto& ui = canvas.GetObject().AddComponent<PlayerInventoryUI>();
    ui.dropButton = &group;
    drop.onClick.Subscribe(&ui, &PlayerInventoryUI::OnDropClick);
    hub.modules.emplace_back(ui);
}
}  // namespace

void RegisterDoctorTemplates(engine::Resources& resources) {
    RegisterSkinTemplates(resources);
}

// The body is a child of the doctor, so the controller, movement and inventory sit on the parent,
// apart from the look.
engine::Object& AddDoctor(engine::Object& stage, glm::vec3 at, LevelLinkHub& hub) {
    engine::Object& doctor = *stage.CreateChild("Doctor");
    doctor.SetPosition(at);
    doctor.SetEuler({0, -90, 0});  // facing the camera
    doctor.SetTag("Player");
    // The first skin is the starting look, so the skin list must not be empty. The child's name is
    // used again below to find the skin.
    BuildDoctorBody(*doctor.CreateChild("Body"), Skins().front().look);

    auto& controller = doctor.AddComponent<engine::CharacterController>();
    controller.radius = kControllerRadius;
    controller.height = kControllerHeight;
    // Half the height, 1.1, so that the shape spans 0 to 2.2 and the doctor's origin lies at his
    // feet.
    controller.center = {0, kControllerHeight * .5f, 0};
    // The cash piles fly at him and are his to take: stepping out of one that lands on him would shove him
    // over a bed, into a gap he cannot walk out of.
    controller.collisionLayers = engine::kAllLayers & ~engine::LayerBit(kCashLayer);
    auto& movement = doctor.AddComponent<PlayerMovement>();
    movement.startHeight = kControllerHeight;
    // 2.2 + .15 = 2.35 while he is on rollers.
    movement.rollersHeight = kControllerHeight + kRollersExtraHeight;
    auto& inventory = doctor.AddComponent<PlayerInventory>();
    // This works only after BuildDoctorBody, which adds the GameSkin and fills in both points.
    auto* skin = doctor.FindChild("Body")->GetComponent<GameSkin>();
    inventory.SetPointForMedicine(skin->pointForMedicine.Get());
    inventory.SetPointForPatient(skin->pointForPatient.Get());
    doctor.AddComponent<CashMagnet>();

    doctor.CreateChild("PlayerShopsLoader")->AddComponent<PlayerShopsLoader>();
    hub.modules.emplace_back(movement);
    hub.modules.emplace_back(inventory);
    AddInventoryDropButton(stage, hub);
    return doctor;
}

void AddCameraRig(engine::Object& stage, glm::vec3 at, LevelLinkHub& hub) {
    engine::Object& rig = *stage.CreateChild("CameraRig");
    rig.SetPosition(at);
    engine::Object* point = rig.CreateChild("CameraPoint");
    // Done after the rig has its place, since moving the rig would carry the point along. With a
    // pitch of 50 and a distance of 42, the point ends up about 27 units back along X and 32.2 up
    // from the doctor, and it keeps that offset as a child of the rig.
    PlaceCamera(*point, at);
    auto& motion = rig.AddComponent<CameraMotion>();
    motion.cameraPoint = point;
    motion.rotationSpeed = 0;  // the rig never turns with the doctor
    hub.modules.emplace_back(motion);
}

}  // namespace content
