// Level 1: the hall of the second hospital, in lavender, with the gate back to the first level. Its rooms
// join at the doorways, which stay shut until they are built.

#include <cmath>

#include "content/models/arrivals.h"
#include "content/models/furniture.h"
#include "content/models/hall.h"
#include "content/models/palette.h"
#include "content/models/plants.h"
#include "content/models/shapes.h"
#include "content/models/walls.h"
#include "content/scenes/camera_rig.h"
#include "content/scenes/doctor.h"
#include "content/scenes/levels.h"
#include "content/scenes/reports.h"
#include "content/scenes/teleport.h"
#include "content/scenes/treatment.h"
#include "content/tables/game_tables.h"
#include "engine/physics/collider.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "hospital/chunks/chunk_system.h"
#include "hospital/config/costs_config.h"
#include "hospital/config/game_level_config.h"
#include "hospital/config/game_names_and_indexes_data.h"
#include "hospital/medicine/medicine_items_data.h"
#include "shell/level/level_link_hub.h"

namespace content {

namespace {
namespace palette = models::palette;
using models::Color;
using models::Model;
using namespace models::hall;
using models::walls::kThickness;

constexpr int kLevel = 1;
constexpr Color kFloor = Color::Hex("ECE4FF");
constexpr Color kFloorAlt = Color::Hex("E0D5FB");
constexpr Color kTrim = Color::Hex("9B6BFF");
constexpr Color kRug = Color::Hex("FFC2DF");
constexpr Color kRugBorder = Color::Hex("FFA8CF");

constexpr glm::vec3 kDoctorStart = kHallCentre;
/// The gate back stands ahead of the doctor's first place, its front towards the camera.
constexpr glm::vec3 kGateBack{4.6f, 0, -3.6f};
constexpr float kFaceCamera = -90;
constexpr glm::vec3 kGroundSize{80, 1, 60};

constexpr float kHalfLength = kLength * .5f;
constexpr float kHalfWidth = kWidth * .5f;
constexpr float kHalfDoor = kDoorway * .5f;
constexpr float kDecal = .012f;

/// Shut doors in the doorways where the rooms will join, and a rope across the way in from outside.
void BuildClosedDoorways(engine::Object& parent) {
    const float leaf = kDoorway * .5f;
    Model doors;
    // Each leaf hangs at a post and reaches to the middle of the doorway.
    auto pair = [&](Side side, glm::vec3 along, float yaw) {
        const glm::vec3 middle = Doorway(side);
        doors.Append(models::DoorLeaf(leaf, kTrim), middle - along * leaf, {0, yaw, 0});
        doors.Append(models::DoorLeaf(leaf, kTrim), middle + along * leaf, {0, yaw + 180, 0});
    };
    pair(Side::Far, {0, 0, 1}, -90);
    pair(Side::Left, {1, 0, 0}, 0);
    pair(Side::Right, {1, 0, 0}, 0);
    doors.Append(models::Barrier(kDoorway), Doorway(Side::Near), {0, 90, 0});
    models::AddMesh(parent, "ClosedDoorways", doors);
}

/// The walls keep the doctor in the hall: its doorways are shut for now.
void AddWallColliders(engine::Object& parent) {
    constexpr float kHeight = 2;
    constexpr float kThick = kThickness;
    const struct {
        glm::vec3 at, size;
    } walls[] = {{{kHalfLength, 0, 0}, {kThick, kHeight, kWidth}},
                 {{-kHalfLength, 0, 0}, {kThick, kHeight, kWidth}},
                 {{0, 0, kHalfWidth}, {kLength, kHeight, kThick}},
                 {{0, 0, -kHalfWidth}, {kLength, kHeight, kThick}}};
    engine::Object& solid = *parent.CreateChild("WallColliders");
    for (const auto& wall : walls) {
        engine::Object* o = solid.CreateChild("Wall");
        o->SetPosition(wall.at);
        auto& box = o->AddComponent<engine::BoxCollider>();
        box.size = wall.size;
        box.center = {0, kHeight * .5f, 0};
    }
}

void BuildFurnishings(engine::Object& parent) {
    constexpr float kAgainstWall = kHalfWidth - kThickness * .5f;
    constexpr float kFaceFar = 90, kFaceNear = -90, kFaceLeft = 0, kFaceRight = 180;
    constexpr glm::vec3 kChill{-4.6f, 0, 3.6f};

    Model rugs;
    rugs.Append(models::Plate({3.9f, 3.3f}, kDecal, .6f, kRugBorder), kChill);
    rugs.Append(models::Plate({3.5f, 2.9f}, kDecal * 1.5f, .45f, kRug), kChill);
    // A glowing round under the gate back, and a lane that leads the eye to it.
    rugs.Append(models::Plate({3.2f, 3.2f}, kDecal, 1.6f, Color::Lerp(LevelGlow(0), palette::kLinen, .6f)),
                kGateBack);
    rugs.Append(models::Plate({4.2f, 1.1f}, kDecal, .5f, Color::Lerp(LevelGlow(0), palette::kLinen, .75f)),
                kGateBack + glm::vec3(-3.4f, 0, 0));
    models::AddMesh(parent, "Rugs", rugs);

    Model reception;
    reception.Append(models::ReceptionDesk(3.2f), {5.6f, 0, 3.4f}, {0, kFaceNear, 0});
    reception.Append(models::WaterCooler(), {7.8f, 0, kAgainstWall - .5f}, {0, kFaceRight, 0});
    reception.Append(models::VendingMachine(kTrim), {kHalfLength - kThickness * .5f - .4f, 0, -5.6f},
                     {0, kFaceNear, 0});
    models::AddMesh(parent, "Reception", reception);

    Model seats;
    seats.Append(models::SeatRow(5, palette::kSeatAlt, kTrim), {-6.6f, 0, -kAgainstWall + .45f},
                 {0, kFaceLeft, 0});
    seats.Append(models::SeatRow(4, kTrim, palette::kSeatAlt), {2.4f, 0, kAgainstWall - .45f},
                 {0, kFaceRight, 0});
    models::AddMesh(parent, "WaitingSeats", seats);

    Model chill;
    chill.Append(models::Sofa(palette::kShirtBlue, palette::kWater), kChill + glm::vec3(0, 0, 1.2f),
                 {0, kFaceRight, 0});
    chill.Append(models::Armchair(palette::kShirtBlue, palette::kWater), kChill + glm::vec3(-1.55f, 0, -.6f),
                 {0, kFaceFar, 0});
    chill.Append(models::Armchair(palette::kShirtBlue, palette::kWater), kChill + glm::vec3(1.55f, 0, -.6f),
                 {0, kFaceNear, 0});
    chill.Append(models::CoffeeTable(), kChill + glm::vec3(0, 0, -.25f));
    models::AddMesh(parent, "ChillZone", chill);

    Model benches;
    benches.Append(models::Bench(2.2f), {-1.4f, 0, -kAgainstWall + .4f}, {0, kFaceLeft, 0});
    models::AddMesh(parent, "Benches", benches);

    // Besides the hall's own spots: the far left corner, and either side of the gate.
    std::vector<glm::vec3> spots = models::HallPlantSpots();
    spots.push_back({kHalfLength - .55f, 0, kHalfWidth - .55f});
    spots.push_back({kGateBack.x, 0, kGateBack.z - 1.9f});
    spots.push_back({kGateBack.x, 0, kGateBack.z + 1.9f});
    Model plants;
    const Model plant = models::PottedPlant();
    for (size_t i = 0; i < spots.size(); ++i)
        plants.Append(plant, spots[i], {0, static_cast<float>(i) * 53.f, 0});
    models::AddMesh(parent, "Plants", plants);
}
}  // namespace

void BuildLevel1(engine::Scene& scene) {
    engine::Object* hubObject = scene.CreateRoot("LevelLinkHub");
    auto& hub = hubObject->AddComponent<LevelLinkHub>();
    const engine::Resources& resources = engine::World::Current().GetResources();
    hub.parameters = {resources.Load<GameLevelConfig>(kGameTables), resources.Load<CostsConfig>(kGameTables),
                      resources.Load<GameNamesAndIndexesData>(kGameTables),
                      std::shared_ptr<engine::Asset>(MedicineCatalogue())};
    // Its rooms will bring their chunks; the system is the level's from the start.
    AddChunkSystem(*hubObject);
    AddLevelController(scene);

    engine::Object* stage = scene.CreateRoot("Stage");
    engine::Object* hall = stage->CreateChild("Hall");
    models::BuildOutside(*hall);
    const models::HallLook look{.floor = kFloor, .floorAlt = kFloorAlt, .trim = kTrim};
    models::BuildHallFloor(*hall, look);
    models::BuildHallWalls(*hall, look);
    BuildClosedDoorways(*hall);
    BuildFurnishings(*hall);
    AddWallColliders(*hall);
    engine::Object* ground = stage->CreateChild("Ground");
    ground->SetPosition({0, -kGroundSize.y * .5f, 0});
    ground->AddComponent<engine::BoxCollider>().size = kGroundSize;

    AddDoctor(*stage, kDoctorStart, hub);
    AddCameraRig(*stage, kDoctorStart, hub);
    AddTreatmentModules(*stage, hub);
    // The way back is free: the gate stands from the start.
    AddTeleportGate(*stage, kGateBack, kFaceCamera, kLevel - 1);
    AddLevelReporters(*stage, hub);
}

}  // namespace content
