// A room's three lines of three bunks. The first line comes with the room; the other two are areas, each kept
// out of reach by a barrier until its pad is paid, and brought into view by it. Every bunk is bought at its
// own pad, lying where the bed will stand; the bed scales in when it is bought.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "content/models/arrivals.h"
#include "content/models/beds.h"
#include "content/models/room_props.h"
#include "content/models/shapes.h"
#include "content/scenes/buy_pad.h"
#include "content/scenes/room_parts.h"
#include "content/scenes/world_sign.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "framework/behaviours/bounce_enablers.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/beds/patient_status_view.h"
#include "hospital/beds/patient_statuses_ui_manager.h"
#include "hospital/config/costs_config.h"
#include "hospital/patients/drop_item_controller.h"
#include "hospital/patients/drop_items_generator.h"
#include "hospital/player/player_movement.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/rooms/room_model.h"
#include "hospital/rooms/sector_line_controller.h"
#include "hospital/wallet/key_item_controller.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "hospital/zones/room_zone_buy_trigger_controller.h"
#include "shell/level/level_link_hub.h"

namespace content {

namespace {

using namespace plan;

constexpr float kBunkYaw = -90;  // the head deeper in the room
constexpr glm::vec3 kBedSize{1.1f, .7f, 2.1f};
constexpr glm::vec3 kReachSize{2.2f, 1.5f, 3};
constexpr float kShadowRadius = 1.1f;
constexpr float kBubbleHeight = 2.1f;
// Turned to the camera, whichever way the room runs, and leant back so that the icon reads from above.
constexpr glm::vec3 kBubbleFacing{-40, -90, 0};
constexpr float kBubbleScale = 1.25f;
constexpr float kIconScale = 1.5f;
constexpr float kBarrierThickness = .3f;
constexpr glm::vec3 kFoot{0, 0, 1.55f};
constexpr float kKeyScale = 1.6f;
constexpr float kKeyReach = .7f;
/// Room left between the doctor and a bed that comes out where he stands.
constexpr float kSetDownGap = .05f;
// Above the doctor's head as he stands on the pad.
constexpr glm::vec3 kUnlockSignAt{0, 3, 0};
constexpr glm::vec2 kUnlockSignSize{1.5f, .6f};

void StatusView(engine::Object& root) {
    models::AddMesh(root, "Bubble", models::SpeechBubble());
    engine::Object* icon = root.CreateChild("Icon");
    icon->SetLocalPosition({0, -.1f, .16f});
    icon->SetLocalScale(kIconScale);
    root.AddComponent<PatientStatusView>().icon = icon;
}

/// A pad that reads the same from the camera in every room, whichever way the room runs.
BuyableTriggerZone& Pad(const RoomBuild& room, engine::Object& parent, const BuyPad& pad, glm::vec3 at) {
    BuyableTriggerZone& zone = AddBuyPad(parent, pad);
    zone.GetObject().SetLocalPosition(room.At(at));
    zone.GetObject().SetRotation(glm::quat(1, 0, 0, 0));
    return zone;
}

/// A key lying on the floor, picked up by walking onto it; one left when the game pauses or quits counts at
/// once, so that a line's only key is never lost.
void KeyLoot(engine::Object& root) {
    models::AddMesh(root, "Model", models::KeyItem()).SetLocalScale(kKeyScale);
    auto& trigger = root.AddComponent<engine::SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = kKeyReach;
    trigger.center = {0, kKeyReach * .5f, 0};
    auto& loot = root.AddComponent<DropItemController>();
    auto& key = root.AddComponent<KeyItemController>();
    loot.onTake.Subscribe(&key, &KeyItemController::OnCollect);
    loot.onGamePause.Subscribe(&key, &KeyItemController::InstantCollect);
}

/// The pad reaches over the bed's place, so the doctor may stand where the bed comes out. He is set down in
/// the aisle at its foot: stepping out of it on his own would take the shortest way, onto the bed.
void SetTheDoctorDownAtTheFoot(const engine::Object& bed) {
    LevelLinkHub* hub = LevelLinkHub::i();
    PlayerMovement* movement = hub ? hub->GetModule<PlayerMovement>() : nullptr;
    if (!movement) return;
    engine::Object& doctor = movement->GetObject();
    const auto* controller = doctor.GetComponent<engine::CharacterController>();
    const glm::vec3 scale = glm::abs(doctor.LossyScale());
    const float clear = (controller ? controller->radius * std::max(scale.x, scale.z) : 0) + kSetDownGap;
    const glm::vec3 half = kBedSize * .5f;
    glm::vec3 at = bed.InverseTransformPoint(doctor.Position());
    if (std::abs(at.x) >= half.x + clear || std::abs(at.z) >= half.z + clear) return;
    at.z = half.z + clear;
    const glm::vec3 foot = bed.TransformPoint(at);
    doctor.SetPosition({foot.x, doctor.Position().y, foot.z});
}

BunkController& Bunk(const RoomBuild& room, engine::Object& line, int number, glm::vec3 at, bool bought) {
    const int perLine = static_cast<int>(std::size(kBunkZ));
    const std::string& key = room.model.lines[static_cast<size_t>(number / perLine)]
                                 .bunks[static_cast<size_t>(number % perLine)]
                                 .identificator;
    engine::Object& root = room.Place(line, key, at, kBunkYaw);

    engine::Object& model = models::AddMesh(root, "Model", models::Bunk(room.layout.blanket));
    model.AddComponent<engine::BlobShadow>().radius = kShadowRadius;
    model.SetLocalScale(bought ? 1.f : 0.f);
    // The bed stops the doctor once it is there; the agents keep off its place all along.
    engine::Object& bed = *root.CreateChild("Bed");
    bed.SetLayer(kDoorLayer);
    auto& box = bed.AddComponent<engine::BoxCollider>();
    box.size = kBedSize;
    box.center = {0, kBedSize.y * .5f, 0};
    bed.SetActive(bought);
    auto& footprint = root.AddComponent<engine::NavObstacle>();
    footprint.size = {kBedSize.x, 2, kBedSize.z};
    footprint.SetBlocked(true);

    // The reach is the bunk's own collider: a trigger tells only the behaviours of its object.
    auto& trigger = root.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = kReachSize;
    trigger.center = {0, kReachSize.y * .5f, 0};

    // The line's key, when this bunk is the one that hides it, lands in the aisle at the bed's foot.
    engine::Object& foot = *root.CreateChild("Foot");
    foot.SetLocalPosition(kFoot);
    auto& drops = root.AddComponent<DropItemsGenerator>();
    drops.dropSlots = {{.drop = {{.dropObject = KeyLoot, .probability = 1}}}};
    drops.spawnPoint = &foot;
    drops.explosionPoint = &foot;

    auto& bunk = root.AddComponent<BunkController>();
    bunk.dropItemsGenerator = drops;
    bunk.roomName = room.layout.name;
    bunk.bunkZoneNumber = number;
    bunk.isFree = true;
    bunk.isBought = bought;
    bunk.modelContainer = &model;
    bunk.patientPosition = root.CreateChild("PatientPosition");
    bunk.patientPosition->SetLocalPosition({0, models::kBunkLieHeight, .05f});
    engine::Object& bubble = *root.CreateChild("Statuses");
    bubble.SetLocalPosition({0, kBubbleHeight, -.55f});
    bubble.SetEuler(kBubbleFacing);
    bubble.SetLocalScale(kBubbleScale);
    bubble.AddComponent<PatientStatusesUIManager>().statusStatePrefab = StatusView;
    // It goes with the patient it speaks for when a close-up clears the view of people.
    bubble.AddComponent<engine::CameraFade>().height = 0;

    if (!bought) {
        const std::vector<int>* prices = FindRow(room.costs.bunkCost, room.layout.name);
        BuyableTriggerZone& zone = Pad(room, root,
                                       {.name = "BuyZone",
                                        .icon = "🛏️",
                                        .price = prices ? prices->at(static_cast<size_t>(number)) : 1,
                                        .saveKey = key},
                                       glm::vec3(0));
        // The pad lies in the aisle at the bed's foot, so that the bed does not come out around the doctor
        // standing on it.
        zone.GetObject().SetLocalPosition(kFoot);
        bunk.buyableZone = &zone;
        // The bunk marks itself bought; the bed becomes solid with it.
        const engine::Ref<engine::Object> solid(&bed);
        zone.onBought.Subscribe(&bunk, [solid] {
            if (!solid) return;
            solid->SetActive(true);
            SetTheDoctorDownAtTheFoot(*solid);
        });
    }
    return bunk;
}

SectorLineController& Line(const RoomBuild& room, engine::Object& parent, int index) {
    // The line stands at its middle bunk, so that a key it hands out flies from the line itself. It keeps
    // the room's heading: its bunks are placed by the plan in its space, and a mirrored plan must not turn
    // the line as well, or the bunks come out mirrored twice, their heads toward the door.
    engine::Object& object = *parent.CreateChild(fmt::format("Line {}", index));
    object.SetLocalPosition(room.At({kLineX[index], 0, 0}));
    auto& line = object.AddComponent<SectorLineController>();
    const int perLine = static_cast<int>(std::size(kBunkZ));
    for (int i = 0; i < perLine; ++i) {
        const bool bought = room.open && index == 0 && i == 0;
        BunkController& bunk =
            Bunk(room, object, index * perLine + i, {0, 0, kBunkZ[static_cast<size_t>(i)]}, bought);
        line.bunks.emplace_back(bunk);
        room.hub.bunkControllers.emplace_back(bunk);
    }
    room.hub.lines.emplace_back(line);
    return line;
}

engine::Object& Barrier(const RoomBuild& room, int area) {
    engine::Object& barrier =
        room.Place(room.root, fmt::format("Barrier {}", area), {kBarrierX[area], 0, 0}, 90);
    barrier.SetLayer(kBarrierLayer);
    const float width = room::kWidth - .5f;
    models::AddMesh(barrier, "Model", models::Barrier(width));
    auto& box = barrier.AddComponent<engine::BoxCollider>();
    box.size = {width, 2, kBarrierThickness};
    box.center = {0, 1, 0};
    barrier.SetActive(area == 0);
    return barrier;
}

/// Over the area's pad, while the doctor stands on it: the area at once, for a ticket or an advert.
void AddUnlockButton(RoomZoneBuyTriggerController& owner) {
    engine::Object& sign = SignCanvas(owner.GetObject(), "Unlock", kUnlockSignAt, kUnlockSignSize);
    engine::Object& face = Sign(sign, "Button", {0, 0}, kUnlockSignSize);
    auto& group = face.AddComponent<engine::CanvasGroup>();
    group.alpha = 0;
    group.interactable = false;
    engine::Button& button = SignButton(face, "🎫 📺");
    button.onClick.Subscribe(&owner, &RoomZoneBuyTriggerController::OnAdButtonPress);
    owner.rvButtonCG = &group;
    face.SetActive(false);
}
}  // namespace

void BuildRoomBeds(const RoomBuild& room) {
    Line(room, room.root, 0);
    const std::vector<int>* prices = FindRow(room.costs.roomZonesCostsByLevels, room.layout.name);
    for (int area = 0; area + 1 < static_cast<int>(std::size(kLineX)); ++area) {
        engine::Object& areaObject = room.Group(room.root, fmt::format("Area {}", area));
        room.hub.sectorsZones.emplace_back(areaObject.AddComponent<BounceEnablersManager>());
        Line(room, areaObject, area + 1);
        areaObject.SetActive(false);

        room.hub.sectorsZonesColliders.emplace_back(&Barrier(room, area));
        BuyableTriggerZone& zone = Pad(room, room.root,
                                       {.name = fmt::format("AreaZone {}", area),
                                        .icon = "🔓",
                                        .price = prices ? prices->at(static_cast<size_t>(area)) : 1,
                                        .saveKey = fmt::format(room::kAreaKeyFormat, room.layout.name, area)},
                                       kAreaPad[area]);
        auto& owner = zone.GetObject().AddComponent<RoomZoneBuyTriggerController>();
        owner.roomName = room.layout.name;
        owner.roomZoneIndex = area;
        AddUnlockButton(owner);
        // Only the first area's zone waits from the start; each purchase shows the next one.
        zone.GetObject().SetActive(area == 0);
        room.hub.sectorsZonesActivators.emplace_back(zone);
    }
}

}  // namespace content
