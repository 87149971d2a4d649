// A room's shell: its checkered floor, low walls of its trim with their colliders, the two doors from the
// hall that swing when the doctor walks into them (held shut until the room is bought), the seats and the
// props between the bunks. Props that never move are one merged mesh per family.

#include <fmt/format.h>

#include <glm/geometric.hpp>

#include "content/models/arrivals.h"
#include "content/models/furniture.h"
#include "content/models/palette.h"
#include "content/models/plants.h"
#include "content/models/room_props.h"
#include "content/models/shapes.h"
#include "content/models/walls.h"
#include "content/models/ward_themes.h"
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
constexpr glm::vec3 kMonitorSize{.5f, 1, .5f};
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
    // One mesh a side, so that the camera draws only the sides it sees.
    const float d = room::kDepth, w = kHalfWidth;
    const engine::Color trim = room.layout.trim;
    const Model post = models::WallPost(trim);
    Model far = models::WallStretch(room::kWidth, trim, true);
    // Posts at the stretch's own ends: across it, one stood in the room's aisle and one out on the grass.
    for (float end : {-w, w}) far.Append(post, {end, 0, 0});
    models::AddMesh(room.root, "FarWall", far, {d, 0, 0}).SetLocalEuler({0, kFaceBack, 0});
    for (float side : {-1.f, 1.f}) {
        Model wall = models::WallStretch(d, trim, true);
        wall.Append(post, {d * .5f, 0, 0});
        models::AddMesh(room.root, side > 0 ? "LeftWall" : "RightWall", wall, {d * .5f, 0, side * w})
            .SetLocalEuler({0, side > 0 ? kFaceRight : kFaceLeft, 0});
    }
    AddWallCollider(room.root, {d, -w}, {d, w});
    AddWallCollider(room.root, {0, w}, {d, w});
    AddWallCollider(room.root, {0, -w}, {d, -w});
    // Where the room is wider than the hall, the near wall goes on past the hall's corners.
    const float shared = room.layout.sharedWall;
    if (shared < w) {
        const float stub = w - shared;
        Model stubs;
        for (float side : {-1.f, 1.f}) {
            stubs.Append(models::WallStretch(stub, trim, false), {0, 0, side * (shared + stub * .5f)},
                         {0, kFaceIn, 0});
            AddWallCollider(room.root, {0, side * shared}, {0, side * w});
        }
        models::AddMesh(room.root, "NearWall", stubs);
    }
}

/// Two leaves hinged at the doorway's sides, meeting in its middle.
void Doors(const RoomBuild& room) {
    engine::Object& set = room.Group(room.root, "Doors");
    auto& obstacle = set.AddComponent<engine::NavObstacle>();
    obstacle.center = {0, 1, 0};
    obstacle.size = {1, 2, kDoorway};
    obstacle.SetBlocked(true);
    auto& doors = set.AddComponent<DoorsController>();
    doors.startLockStatus = !room.open;
    const float width = kDoorway * .5f - kDoorGap;
    for (float side : {-1.f, 1.f}) {
        // The left leaf's free edge points to -Z, the right one's to +Z. They hang in the doorway's own
        // sides, which a mirrored plan leaves where they are.
        engine::Object& leaf = *set.CreateChild(side > 0 ? "LeftDoor" : "RightDoor");
        leaf.SetLocalPosition({0, 0, side * kDoorway * .5f});
        leaf.SetLocalEuler({0, side * 90, 0});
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
                    Model{}.Append(models::SeatRow(kSeatCount, palette::kSeat, palette::kSeatAlt),
                                   room.At(kSeats), {0, room.Yaw(kFaceRight), 0}));
}

/// Where a prop stands: between the bunks' heads (solid, so that the doctor and the agents walk round it),
/// beside the outer bunks' heads, at the foot of the aisles, or in the corners beyond the last line.
enum class Slot { Heads, Beside, Feet, Corners };

struct PropPlace {
    Slot slot;
    Model model;
    /// Turned to the bunk beside it, or in a corner to the door, rather than the usual way.
    bool turned = false;
};

PropPlace PlaceOf(RoomProp prop, engine::Color trim) {
    switch (prop) {
        case RoomProp::Monitors:
            return {Slot::Heads, models::BedsideMonitor()};
        case RoomProp::IvStands:
            return {Slot::Beside, models::IvStand(trim)};
        case RoomProp::Plants:
            return {Slot::Corners, models::PottedPlant()};
        case RoomProp::Stools:
            return {Slot::Feet, models::Stool(trim)};
        case RoomProp::RadioactiveBarrels:
            return {Slot::Heads, models::RadioactiveBarrel()};
        case RoomProp::Balloons:
            return {Slot::Beside, models::Balloons(trim)};
        case RoomProp::Headstones:
            return {Slot::Heads, models::Headstone()};
        case RoomProp::Snowmen:
            return {Slot::Corners, models::Snowman(trim), true};
        case RoomProp::Braziers:
            return {Slot::Heads, models::Brazier()};
        case RoomProp::SurgeryLamps:
            return {Slot::Beside, models::SurgeryLamp(trim), true};
        case RoomProp::CreamShelves:
            return {Slot::Heads, models::CreamShelf(trim)};
        case RoomProp::Busts:
            return {Slot::Heads, models::Bust()};
        case RoomProp::Cauldrons:
            return {Slot::Heads, models::Cauldron()};
        case RoomProp::FishTanks:
            return {Slot::Heads, models::FishTank(trim)};
    }
    return {Slot::Corners, Model{}};
}

/// The props of each line are a mesh of their own, so that the camera draws only the lines it sees.
void Props(const RoomBuild& room) {
    for (size_t line = 0; line < std::size(kLineX); ++line) {
        const float x = kLineX[line];
        const float head = x + kBunkHalfLength - .35f;
        Model props;
        for (RoomProp prop : room.layout.props) {
            const PropPlace place = PlaceOf(prop, room.layout.trim);
            switch (place.slot) {
                case Slot::Heads:
                    for (float z : {1.3f, -1.3f}) {
                        props.Append(place.model, {head, 0, z}, {0, kFaceBack, 0});
                        // Walked round by the doctor and the agents alike.
                        auto& box =
                            room.root.CreateChild("MonitorCollider")->AddComponent<engine::BoxCollider>();
                        box.GetObject().SetLocalPosition({head, 0, z});
                        box.size = kMonitorSize;
                        box.center = {0, kMonitorSize.y * .5f, 0};
                    }
                    break;
                case Slot::Beside:
                    for (float z : {3.75f, -3.75f})
                        props.Append(place.model, {head, 0, z},
                                     {0, place.turned ? (z > 0 ? kFaceRight : kFaceLeft) : kFaceBack, 0});
                    break;
                case Slot::Feet:
                    for (float z : {1.3f, -1.3f}) props.Append(place.model, {x - .5f, 0, z});
                    break;
                case Slot::Corners:
                    // In the corners beyond the last line.
                    if (line + 1 == std::size(kLineX))
                        for (float z : {kHalfWidth - .6f, -kHalfWidth + .6f})
                            props.Append(place.model, {room::kDepth - .6f, 0, z},
                                         {0, place.turned ? kFaceBack : z * 17, 0});
                    break;
            }
        }
        models::AddMesh(room.root, fmt::format("Props {}", line), props);
    }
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
