// Level 0: the hall of the first hospital, with the doctor standing in it, and its three rooms: Trauma beyond
// the far doorway, open from the start, and Infection and Surgery to the left and right, each bought at the
// pad before its doors.

#include <glm/common.hpp>
#include <vector>

#include "content/models/arrivals.h"
#include "content/models/hall.h"
#include "content/models/palette.h"
#include "content/models/shapes.h"
#include "content/scenes/camera_rig.h"
#include "content/scenes/doctor.h"
#include "content/scenes/levels.h"
#include "content/scenes/reports.h"
#include "content/scenes/room.h"
#include "content/scenes/teleport.h"
#include "content/scenes/treatment.h"
#include "content/tables/game_tables.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/camera.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "hospital/chunks/chunk.h"
#include "hospital/chunks/chunk_system.h"
#include "hospital/config/costs_config.h"
#include "hospital/config/game_level_config.h"
#include "hospital/config/game_names_and_indexes_data.h"
#include "hospital/medicine/medicine_items_data.h"
#include "hospital/patients/movement_management.h"
#include "hospital/patients/patients_prefabs_data.h"
#include "hospital/rooms/house_link_hub.h"
#include "hospital/rooms/room_link_hub.h"
#include "shell/level/level_link_hub.h"

namespace content {

namespace {
using engine::Color;
namespace palette = models::palette;
namespace hall = models::hall;

constexpr int kLevel = 0;
constexpr glm::vec3 kDoctorStart = kHallCentre;
constexpr glm::vec3 kTeleportGate{1, 0, 0}, kTeleportPad{-1.2f, 0, 0};
constexpr float kFaceCamera = -90;
// On clear floor by the reception's queue, beyond the magnet's reach from the doctor's first place.
constexpr glm::vec3 kCashBlock{-4.4f, 0, 2.2f};
constexpr const char* kStartingCashKey = "Level_0_StartingCash";

/// The cash that lies in the hall on the first visit only, so that a restart does not lay it out again.
class StartingCash : public engine::Behaviour {
    void Awake() override {
        engine::PrefsStore& prefs = GetWorld().Prefs();
        if (prefs.HasKey(kStartingCashKey)) {
            GetObject().SetActive(false);
            return;
        }
        prefs.SetInt(kStartingCashKey, 1);
    }
};
constexpr int kStartPiles = 8;
constexpr float kGroundMargin = 3;
constexpr float kEntranceDoor = hall::kDoorway * .5f - .04f;

const std::vector<RoomLayout>& Rooms() {
    static const std::vector<RoomLayout> rooms = {
        {.name = "Trauma",
         .doorway = hall::Doorway(hall::Side::Far),
         .heading = 0,
         .floor = palette::kRoomFloor,
         .floorAlt = palette::kRoomFloorAlt,
         .trim = palette::kWallTrim,
         .blanket = palette::kBedBlue,
         .arrival = Arrival::Door,
         .props = {RoomProp::Monitors, RoomProp::IvStands, RoomProp::Plants},
         .sharedWall = hall::kWidth * .5f},
        {.name = "Infection",
         .doorway = hall::Doorway(hall::Side::Left),
         .heading = -90,
         .floor = Color::Hex("CFF5D2"),
         .floorAlt = Color::Hex("BFEEC4"),
         .trim = Color::Hex("2FB57A"),
         .blanket = palette::kBedPink,
         .arrival = Arrival::Elevator,
         .props = {RoomProp::Monitors, RoomProp::Stools, RoomProp::Plants},
         .sharedWall = room::kWidth * .5f,
         .mirrored = true},
        {.name = "Surgery",
         .doorway = hall::Doorway(hall::Side::Right),
         .heading = 90,
         .floor = Color::Hex("E6DEFC"),
         .floorAlt = Color::Hex("DAD0F8"),
         .trim = palette::kShirtPurple,
         .blanket = palette::kBedBlue,
         .arrival = Arrival::Tube,
         .props = {RoomProp::Monitors, RoomProp::IvStands},
         .sharedWall = room::kWidth * .5f},
    };
    return rooms;
}

/// The hall's walls stop the doctor; its near doorway is the street entrance, shut.
void HallColliders(engine::Object& stage) {
    const float x = hall::kLength * .5f, z = hall::kWidth * .5f, door = hall::kDoorway * .5f;
    engine::Object& walls = *stage.CreateChild("HallWalls");
    AddWallCollider(walls, {-x, -z}, {-x, z});
    for (float side : {-1.f, 1.f}) {
        AddWallCollider(walls, {x, side * z}, {x, side * door});
        AddWallCollider(walls, {-x, side * z}, {-side * door, side * z});
        AddWallCollider(walls, {x, side * z}, {side * door, side * z});
    }
    // The street doors, closed.
    for (float side : {-1.f, 1.f})
        models::AddMesh(walls, side < 0 ? "EntranceLeft" : "EntranceRight",
                        models::DoorLeaf(kEntranceDoor, palette::kWallTrim), {-x, 0, side * door})
            .SetLocalEuler({0, side * -90, 0});
}

void Ground(engine::Object& stage, const std::vector<models::Footprint>& wings) {
    glm::vec2 lo{-hall::kLength * .5f, -hall::kWidth * .5f}, hi = -lo;
    for (const models::Footprint& wing : wings) {
        lo = glm::min(lo, wing.min);
        hi = glm::max(hi, wing.max);
    }
    lo -= kGroundMargin;
    hi += kGroundMargin;
    engine::Object* ground = stage.CreateChild("Ground");
    ground->SetPosition({(lo.x + hi.x) * .5f, -.5f, (lo.y + hi.y) * .5f});
    ground->AddComponent<engine::BoxCollider>().size = {hi.x - lo.x, 1, hi.y - lo.y};
}
}  // namespace

void BuildLevel0(engine::Scene& scene) {
    engine::Object* hubObject = scene.CreateRoot("LevelLinkHub");
    auto& hub = hubObject->AddComponent<LevelLinkHub>();
    const engine::Resources& resources = engine::World::Current().GetResources();
    hub.parameters = {resources.Load<GameLevelConfig>(kGameTables), resources.Load<CostsConfig>(kGameTables),
                      resources.Load<GameNamesAndIndexesData>(kGameTables),
                      std::shared_ptr<engine::Asset>(MedicineCatalogue()),
                      std::shared_ptr<engine::Asset>(PatientTemplates(Rooms()))};
    AddLevelController(scene);

    std::vector<models::Footprint> wings;
    for (const RoomLayout& layout : Rooms()) wings.push_back(RoomFootprint(layout));
    engine::Object* stage = scene.CreateRoot("Stage");
    models::BuildHall(*stage->CreateChild("Hall"), wings);
    HallColliders(*stage);
    Ground(*stage, wings);
    AddDoctor(*stage, kDoctorStart, hub);
    AddCameraRig(*stage, kDoctorStart, hub);
    AddTreatmentModules(*stage, hub);

    engine::Object* pointsObject = stage->CreateChild("MovementPoints");
    auto& points = pointsObject->AddComponent<MovementManagement>();
    points.useBusySystem = true;
    hub.modules.emplace_back(&points);
    auto& house = scene.CreateRoot("HouseLinkHub")->AddComponent<HouseLinkHub>();
    engine::Object* rooms = stage->CreateChild("Rooms");
    // The first room of the world is open from the start.
    for (size_t i = 0; i < Rooms().size(); ++i)
        house.sectors.emplace_back(&BuildRoom(*rooms, hub, points, Rooms()[i], i == 0));
    // The way onward, paid in keys: the gate comes up facing the camera, its pad before it.
    AddOnwardTeleport(*stage, *house.sectors.front(), kLevel, kLevel0TeleportSpot + kTeleportPad,
                      kLevel0TeleportSpot + kTeleportGate, kFaceCamera);
    ChunkSystem& chunks = AddChunkSystem(*hubObject);
    for (Chunk* chunk : rooms->GetComponentsInChildren<Chunk>(true)) chunks.chunks.emplace_back(chunk);
    engine::Object* startingCash = stage->CreateChild("StartingCash");
    startingCash->AddComponent<StartingCash>();
    AddCashPiles(*startingCash, kCashBlock, kStartPiles);
    AddNavigation(*stage);
    AddLevelReporters(*stage, hub);
}

}  // namespace content
