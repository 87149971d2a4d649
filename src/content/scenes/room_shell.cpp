// A room's shell: its checkered floor, low walls of its trim with their colliders, the two doors from the
// hall that swing when the doctor walks into them (held shut until the room is bought), the seats and the
// props between the bunks. Props that never move are one merged mesh per family.

#include <glm/geometric.hpp>

#include "content/models/arrivals.h"
#include "content/models/furniture.h"
#include "content/models/palette.h"
#include "content/models/plants.h"
#include "content/models/room_props.h"
#include "content/models/shapes.h"
#include "content/models/walls.h"
#include "content/scenes/room_parts.h"
#include "content/scenes/treatment.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_door.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "hospital/props/doors_controller.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/zones/buyable_trigger_zone.h"

namespace content {

namespace {

using namespace plan;
namespace palette = models::palette;
using models::Model;

constexpr float kColliderHeight = 2;
constexpr float kDoorGap = .04f;
constexpr float kDoorMass = 5;
constexpr float kDoorDrag = .5f;
constexpr glm::ivec2 kTiles{12, 13};
// Headings that turn a wall's inside face (+Z) towards the room.
constexpr float kFaceIn = 90, kFaceBack = -90, kFaceRight = 180, kFaceLeft = 0;

/// Bakes the level's navigation mesh once its colliders are in play, and again after a room or an area is
/// bought, since what such a purchase shows (beds, stands) must be walked round.
class LevelNavigation : public engine::Behaviour {
public:
    engine::Ref<engine::Object> root;

private:
    void Start() override {
        for (RoomLinkHub* hub : root->GetComponentsInChildren<RoomLinkHub>(true)) {
            std::vector<engine::Ref<BuyableTriggerZone>> zones = hub->sectorsZonesActivators;
            zones.push_back(hub->sectorOpenZone);
            for (const auto& zone : zones)
                if (zone) zone->onBought.Subscribe(this, [this] { _bakeDue = true; });
        }
        Bake();
    }
    void LateUpdate() override {
        if (_bakeDue) Bake();
    }
    void Bake() {
        _bakeDue = false;
        engine::NavBakeSettings settings;
        settings.layers = engine::kAllLayers & ~engine::LayerBit(kCashLayer) & ~engine::LayerBit(kDoorLayer) &
                          ~engine::LayerBit(kBarrierLayer);
        engine::NavMesh::Bake(*root, settings);
    }

    bool _bakeDue = false;
};

void Floor(const RoomBuild& room) {
    const RoomLayout& l = room.layout;
    models::AddMesh(room.root, "Floor",
                    models::CheckeredFloor({room::kDepth, room::kWidth}, kTiles, l.floor, l.floorAlt),
                    {room::kDepth * .5f, 0, 0});
}

void Walls(const RoomBuild& room) {
    const float d = room::kDepth, w = kHalfWidth;
    const engine::Color trim = room.layout.trim;
    Model walls;
    walls.Append(models::WallStretch(room::kWidth, trim, true), {d, 0, 0}, {0, kFaceBack, 0});
    walls.Append(models::WallStretch(d, trim, true), {d * .5f, 0, w}, {0, kFaceRight, 0});
    walls.Append(models::WallStretch(d, trim, true), {d * .5f, 0, -w}, {0, kFaceLeft, 0});
    AddWallCollider(room.root, {d, -w}, {d, w});
    AddWallCollider(room.root, {0, w}, {d, w});
    AddWallCollider(room.root, {0, -w}, {d, -w});
    // Where the room is wider than the hall, the near wall goes on past the hall's corners.
    const float shared = room.layout.sharedWall;
    if (shared < w) {
        const float stub = w - shared;
        for (float side : {-1.f, 1.f}) {
            walls.Append(models::WallStretch(stub, trim, false), {0, 0, side * (shared + stub * .5f)},
                         {0, kFaceIn, 0});
            AddWallCollider(room.root, {0, side * shared}, {0, side * w});
        }
    }
    const Model post = models::WallPost(trim);
    for (float x : {0.f, d})
        for (float z : {-w, w}) walls.Append(post, {x, 0, z});
    models::AddMesh(room.root, "Walls", walls);
}

/// Two leaves hinged at the doorway's sides, meeting in its middle.
void Doors(const RoomBuild& room) {
    engine::Object& set = room.Place(room.root, "Doors", {0, 0, 0});
    auto& obstacle = set.AddComponent<engine::NavObstacle>();
    obstacle.center = {0, 1, 0};
    obstacle.size = {1, 2, kDoorway};
    obstacle.SetBlocked(true);
    auto& doors = set.AddComponent<DoorsController>();
    doors.startLockStatus = !room.open;
    const float width = kDoorway * .5f - kDoorGap;
    for (float side : {-1.f, 1.f}) {
        // The left leaf's free edge points to -Z, the right one's to +Z.
        engine::Object& leaf =
            room.Place(set, side > 0 ? "LeftDoor" : "RightDoor", {0, 0, side * kDoorway * .5f}, side * 90);
        leaf.SetLayer(kDoorLayer);
        models::AddMesh(leaf, "Model", models::DoorLeaf(width, room.layout.trim));
        auto& box = leaf.AddComponent<engine::BoxCollider>();
        box.size = {width, 1.1f, .08f};
        box.center = {width * .5f, .55f, 0};
        auto& body = leaf.AddComponent<engine::RigidBody>();
        body.mass = kDoorMass;
        body.useGravity = false;
        body.angularDrag = kDoorDrag;
        leaf.AddComponent<engine::HingeDoor>();
        doors.rigidbodies.emplace_back(body);
    }
    room.hub.sectorDoors = doors;
}

void Seats(const RoomBuild& room) {
    models::AddMesh(room.root, "Seats",
                    Model{}.Append(models::SeatRow(kSeatCount, palette::kSeat, palette::kSeatAlt), kSeats,
                                   {0, kFaceRight, 0}));
}

void Props(const RoomBuild& room) {
    Model props;
    for (RoomProp prop : room.layout.props)
        for (float x : kLineX) {
            const float head = x + kBunkHalfLength - .35f;
            switch (prop) {
                case RoomProp::Monitors:
                    for (float z : {1.3f, -1.3f})
                        props.Append(models::BedsideMonitor(), {head, 0, z}, {0, kFaceBack, 0});
                    break;
                case RoomProp::IvStands:
                    for (float z : {3.75f, -3.75f})
                        props.Append(models::IvStand(room.layout.trim), {head, 0, z}, {0, kFaceBack, 0});
                    break;
                case RoomProp::Stools:
                    for (float z : {1.3f, -1.3f})
                        props.Append(models::Stool(room.layout.trim), {x - .5f, 0, z});
                    break;
                case RoomProp::Plants:
                    break;
            }
        }
    for (RoomProp prop : room.layout.props)
        if (prop == RoomProp::Plants) {
            const Model plant = models::PottedPlant();
            const glm::vec3 corners[] = {{room::kDepth - .6f, 0, kHalfWidth - .6f},
                                         {room::kDepth - .6f, 0, -kHalfWidth + .6f},
                                         {.6f, 0, -2.3f},
                                         {.6f, 0, 2.3f}};
            for (size_t i = 0; i < std::size(corners); ++i)
                props.Append(plant, corners[i], {0, static_cast<float>(i) * 61.f, 0});
        }
    models::AddMesh(room.root, "Props", props);
}

}  // namespace

void AddWallCollider(engine::Object& parent, glm::vec2 from, glm::vec2 to) {
    engine::Object& wall = *parent.CreateChild("WallCollider");
    const glm::vec2 middle = (from + to) * .5f, along = to - from;
    wall.SetLocalPosition({middle.x, 0, middle.y});
    wall.SetLocalEuler({0, glm::degrees(std::atan2(-along.y, along.x)), 0});
    auto& box = wall.AddComponent<engine::BoxCollider>();
    box.size = {glm::length(along) + models::walls::kThickness, kColliderHeight, models::walls::kThickness};
    box.center = {0, kColliderHeight * .5f, 0};
}

void AddNavigation(engine::Object& stage) {
    stage.CreateChild("Navigation")->AddComponent<LevelNavigation>().root = &stage;
}

void BuildRoomShell(const RoomBuild& room) {
    Floor(room);
    Walls(room);
    Doors(room);
    Seats(room);
    Props(room);
}

}  // namespace content
