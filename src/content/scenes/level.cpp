#include "content/scenes/level.h"

#include <fmt/format.h>

#include <glm/common.hpp>
#include <stdexcept>

#include "content/models/arrivals.h"
#include "content/models/shapes.h"
#include "content/scenes/boosters.h"
#include "content/scenes/camera_rig.h"
#include "content/scenes/doctor.h"
#include "content/scenes/hall_shops.h"
#include "content/scenes/idle_station.h"
#include "content/scenes/levels.h"
#include "content/scenes/minigame_spots.h"
#include "content/scenes/reports.h"
#include "content/scenes/room_parts.h"
#include "content/scenes/staff_desk.h"
#include "content/scenes/teleport.h"
#include "content/scenes/treatment.h"
#include "content/scenes/tutorial.h"
#include "content/tables/game_tables.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs_store.h"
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
#include "hospital/rooms/level_model.h"
#include "hospital/rooms/model_container.h"
#include "hospital/rooms/model_records.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/rooms/room_model.h"
#include "shell/level/level_link_hub.h"

namespace content {

namespace {
namespace palette = models::palette;
namespace hall = models::hall;
using hall::Side;

constexpr glm::vec3 kDoctorStart = kHallCentre;
/// The pad of the gate onward lies beside it, towards the upgrade stall, clear of the street doors' plants.
constexpr glm::vec3 kTeleportPad{.9f, 0, 2.2f};
constexpr float kFaceCamera = -90;
/// The gate back stands in the hall's near right corner, beyond the skin stall and the chill zone, its front
/// towards the camera, off the ways between the doorways, the shops and the gate onward.
constexpr glm::vec3 kGateBack{-8.3f, 0, -4.6f};
constexpr float kGateRug = 2.6f;
constexpr float kDecal = .012f;
// On clear floor by the reception's queue, beyond the magnet's reach from the doctor's first place.
constexpr glm::vec3 kCashBlock{-4.4f, 0, 2.2f};
/// The wheel stands in the hall's far right corner, beyond the way from the right-hand doors to the far ones,
/// turned to the hall: its close-up looks out over the corner between those rooms, where no sign stands, and
/// its ring lies along the wall before it.
constexpr glm::vec3 kWheel{8.4f, 0, -5.6f};
constexpr float kWheelFacing = 148;
constexpr glm::vec3 kWheelRing{6.5f, 0, -5.7f};
/// The treatment minigames stand in a room's last area, by the wall of the seats' side, so that their
/// cameras look across the room, with room between table and wall for the doctor's ring.
constexpr glm::vec3 kMinigameSpot{12.8f, 0, 5.2f};
constexpr int kStartPiles = 8;
constexpr float kGroundMargin = 3;
constexpr float kEntranceDoor = hall::kDoorway * .5f - .04f;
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

/// The hall's walls stop the doctor; its near doorway is the street entrance, shut.
void HallColliders(engine::Object& stage, engine::Color trim) {
    const float x = hall::kLength * .5f, z = hall::kWidth * .5f, door = hall::kDoorway * .5f;
    engine::Object& walls = *stage.CreateChild("HallWalls");
    AddWallCollider(walls, {-x, -z}, {-x, z});
    for (float side : {-1.f, 1.f}) {
        AddWallCollider(walls, {x, side * z}, {x, side * door});
        AddWallCollider(walls, {-x, side * z}, {-door, side * z});
        AddWallCollider(walls, {x, side * z}, {door, side * z});
    }
    // The street doors, closed.
    for (float side : {-1.f, 1.f})
        models::AddMesh(walls, side < 0 ? "EntranceLeft" : "EntranceRight",
                        models::DoorLeaf(kEntranceDoor, trim), {-x, 0, side * door})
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

const LevelModel& LevelRow(int index) {
    const auto world = engine::World::Current().GetResources().Load<ModelContainer>(kGameTables);
    const std::vector<const LevelModel*> levels = world->gameModel.Levels();
    if (index < 0 || static_cast<size_t>(index) >= levels.size())
        throw std::runtime_error(
            fmt::format("The world table has no level {}; add it to world.toml.", index));
    return *levels[static_cast<size_t>(index)];
}

std::vector<RoomLayout> Layouts(const LevelPlan& plan) {
    const LevelModel& row = LevelRow(plan.index);
    if (row.rooms.size() != plan.rooms.size())
        throw std::runtime_error(fmt::format("Level {} has {} rooms in world.toml and {} looks in its scene.",
                                             plan.index, row.rooms.size(), plan.rooms.size()));
    std::vector<RoomLayout> layouts;
    for (size_t i = 0; i < row.rooms.size(); ++i)
        layouts.push_back(LayoutAt(plan.rooms[i], row.rooms[i].identifier));
    return layouts;
}

/// The room's idle station, staff desk and minigame spot, as its row of the table names it.
void FurnishRoom(RoomLinkHub& room, LevelLinkHub& hub, const RoomLayout& layout) {
    // A mirrored plan has its staff's corner on the other side.
    const float side = layout.mirrored ? -1 : 1;
    AddIdleStation(room, kIdleStationSpot * glm::vec3(1, 1, side),
                   layout.mirrored ? 180 - kIdleStationYaw : kIdleStationYaw);
    AddStaffDeskTrigger(room);
    engine::Object& object = room.GetObject();
    const glm::vec3 spot = object.TransformPoint(kMinigameSpot * glm::vec3(1, 1, side));
    for (const MinigameModel* game : RoomRow(layout.name).Minigames()) {
        if (game->minigameType == "syringe") AddSyringeSpot(object, hub, layout.name, spot);
        if (game->minigameType == "seams") AddSeamsSpot(object, hub, layout.name, spot);
    }
}

/// A glowing round under the gate back, in the colour of the level it leads to.
void GateRug(engine::Object& stage, int toLevel) {
    models::AddMesh(stage, "GateBackRug",
                    models::Plate({kGateRug, kGateRug}, kDecal, kGateRug * .5f,
                                  engine::Color::Lerp(LevelGlow(toLevel), palette::kLinen, .6f)),
                    kGateBack);
}
}  // namespace

RoomLayout LayoutAt(const RoomLook& look, const std::string& name) {
    RoomLayout layout{.name = name,
                      .doorway = hall::Doorway(look.side),
                      .floor = look.floor,
                      .floorAlt = look.floorAlt,
                      .trim = look.trim,
                      .blanket = look.blanket,
                      .arrival = look.arrival,
                      .props = look.props,
                      .sharedWall = room::kWidth * .5f};
    switch (look.side) {
        case Side::Far:
            layout.heading = 0;
            layout.sharedWall = hall::kWidth * .5f;
            break;
        case Side::Left:
            // Mirrored, so that the seats and the way in lie on the side away from the camera.
            layout.heading = -90;
            layout.mirrored = true;
            break;
        case Side::Right:
            layout.heading = 90;
            break;
        case Side::Near:
            throw std::runtime_error(
                fmt::format("Room {} joins the street doors; rooms join the far, left and "
                            "right doorways.",
                            name));
    }
    return layout;
}

void BuildLevel(engine::Scene& scene, const LevelPlan& plan) {
    const bool first = plan.index == 0;
    const std::vector<RoomLayout> layouts = Layouts(plan);
    engine::Object* hubObject = scene.CreateRoot("LevelLinkHub");
    auto& hub = hubObject->AddComponent<LevelLinkHub>();
    const engine::Resources& resources = engine::World::Current().GetResources();
    hub.parameters = {resources.Load<GameLevelConfig>(kGameTables), resources.Load<CostsConfig>(kGameTables),
                      resources.Load<GameNamesAndIndexesData>(kGameTables),
                      std::shared_ptr<engine::Asset>(MedicineCatalogue()),
                      std::shared_ptr<engine::Asset>(PatientTemplates(layouts))};
    AddLevelController(scene);
    AddBoosters(scene, hub);

    std::vector<models::Footprint> wings;
    wings.reserve(layouts.size());
    for (const RoomLayout& layout : layouts) wings.push_back(RoomFootprint(layout));
    engine::Object* stage = scene.CreateRoot("Stage");
    AddChillZone(hub, models::BuildHall(*stage->CreateChild("Hall"), wings, plan.hall));
    HallColliders(*stage, plan.hall.trim);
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
    for (size_t i = 0; i < layouts.size(); ++i)
        house.sectors.emplace_back(&BuildRoom(*rooms, hub, points, layouts[i], first && i == 0));
    EquipRoomsForVipDays(scene, hub);
    for (size_t i = 0; i < layouts.size(); ++i) FurnishRoom(*house.sectors[i], hub, layouts[i]);
    AddWheelOfFortune(*stage, hub, kWheel, kWheelFacing, kWheelRing);
    AddHallShops(*stage, kUpgradeStall, kSkinStall);
    // The way onward, paid in keys: the gate comes up facing the camera, its pad beside it.
    const auto prices = resources.Load<TeleportPrices>(kGameTables);
    if (prices && prices->Onward(plan.index) > 0)
        AddOnwardTeleport(*stage, *house.sectors.front(), plan.index, kOnwardTeleportSpot + kTeleportPad,
                          kOnwardTeleportSpot, kFaceCamera);
    // The way back is free: the gate stands from the start.
    if (!first) {
        GateRug(*stage, plan.index - 1);
        AddTeleportGate(*stage, kGateBack, kFaceCamera, plan.index - 1);
    }
    ChunkSystem& chunks = AddChunkSystem(*hubObject);
    for (Chunk* chunk : rooms->GetComponentsInChildren<Chunk>(true)) chunks.chunks.emplace_back(chunk);
    if (first) {
        engine::Object* startingCash = stage->CreateChild("StartingCash");
        startingCash->AddComponent<StartingCash>();
        AddCashPiles(*startingCash, kCashBlock, kStartPiles);
    }
    AddNavigation(*stage);
    AddLevelReporters(*stage, hub);
    if (first)
        AddTutorial(*stage, hub);
    else
        AddSkippedTutorial(*stage, hub);
}

}  // namespace content
