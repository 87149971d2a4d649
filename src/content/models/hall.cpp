#include "content/models/hall.h"

#include <cmath>

#include "content/models/furniture.h"
#include "content/models/palette.h"
#include "content/models/plants.h"
#include "content/models/shapes.h"
#include "content/models/walls.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace content::models {

namespace {

using namespace hall;

// Tiles of about 1.25 m, a whole number across each way.
constexpr int kTileColumns = 16, kTileRows = 11;

constexpr float kHalfLength = kLength * .5f;
constexpr float kHalfWidth = kWidth * .5f;
constexpr float kHalfDoor = kDoorway * .5f;

// Headings that turn a prop's front (+Z) to face along an axis.
constexpr float kFaceFar = 90, kFaceNear = -90, kFaceLeft = 0, kFaceRight = 180;

/// The two stretches of one side, either side of its doorway.
void WallSide(Model& walls, glm::vec3 middle, glm::vec3 along, float length, float facing, bool windows,
              Color trim) {
    const float stretch = length * .5f - kHalfDoor;
    const Model piece = WallStretch(stretch, trim, windows);
    for (int end = -1; end <= 1; end += 2) {
        const glm::vec3 centre = middle + along * (static_cast<float>(end) * (kHalfDoor + stretch * .5f));
        walls.Append(piece, centre, {0, facing, 0});
    }
}

}  // namespace

glm::vec3 hall::Doorway(Side side) {
    switch (side) {
        case Side::Far:
            return {kHalfLength, 0, 0};
        case Side::Near:
            return {-kHalfLength, 0, 0};
        case Side::Left:
            return {0, 0, kHalfWidth};
        case Side::Right:
            return {0, 0, -kHalfWidth};
    }
    return {};
}

engine::MeshRenderer& BuildHall(engine::Object& parent, std::span<const Footprint> wings,
                                const HallLook& look) {
    BuildOutside(parent, wings);
    BuildHallFloor(parent, look);
    BuildHallWalls(parent, look);
    return BuildHallFurnishings(parent, look);
}

engine::MeshRenderer& BuildChillZone(engine::Object& parent, glm::vec3 centre, Color body, Color cushion) {
    Model chill;
    chill.Append(Sofa(body, cushion), centre + glm::vec3(-1.35f, 0, 0), {0, kFaceFar, 0});
    chill.Append(Armchair(body, cushion), centre + glm::vec3(0, 0, 1.35f), {0, kFaceRight, 0});
    chill.Append(Armchair(body, cushion), centre + glm::vec3(0, 0, -1.35f), {0, kFaceLeft, 0});
    chill.Append(CoffeeTable(), centre + glm::vec3(-.15f, 0, 0));
    chill.Append(TvStand(), centre + glm::vec3(1.4f, 0, 0), {0, kFaceNear, 0});
    AddMesh(parent, "ChillZone", chill);

    // The picture turns with the set, so its bands run across the screen, in the pane's own space.
    engine::Object& tv = AddMesh(parent, "TvScreen", TvPicture(), centre + glm::vec3(1.4f, 0, 0));
    tv.SetLocalEuler({0, kFaceNear, 0});
    auto& picture = *tv.GetComponent<engine::MeshRenderer>();
    picture.pattern = {.u = {2, 0, 0}, .v = {0, 0, 0}, .offset = {0, 0}, .strength = .45f};
    return picture;
}

void BuildHallFloor(engine::Object& parent, const HallLook& look) {
    AddMesh(parent, "Floor",
            CheckeredFloor({kLength, kWidth}, {kTileColumns, kTileRows}, look.floor, look.floorAlt));
}

void BuildHallWalls(engine::Object& parent, const HallLook& look) {
    // The far and side walls show their inside to the camera, so they carry the windows.
    Model walls;
    WallSide(walls, Doorway(Side::Far), {0, 0, 1}, kWidth, -90, true, look.trim);
    WallSide(walls, Doorway(Side::Near), {0, 0, 1}, kWidth, 90, false, look.trim);
    WallSide(walls, Doorway(Side::Left), {1, 0, 0}, kLength, 180, true, look.trim);
    WallSide(walls, Doorway(Side::Right), {1, 0, 0}, kLength, 0, true, look.trim);
    const Model post = WallPost(look.trim);
    for (int x = -1; x <= 1; x += 2)
        for (int z = -1; z <= 1; z += 2) {
            const float fx = static_cast<float>(x), fz = static_cast<float>(z);
            walls.Append(post, {fx * kHalfLength, 0, fz * kHalfWidth});
            walls.Append(post, {fx * kHalfLength, 0, fz * kHalfDoor});
            walls.Append(post, {fx * kHalfDoor, 0, fz * kHalfWidth});
        }
    AddMesh(parent, "Walls", walls);
}

engine::MeshRenderer& BuildHallFurnishings(engine::Object& parent, const HallLook& look) {
    constexpr float kFloorDecal = .012f;  // rugs lie just above the tiles
    constexpr float kAgainstWall = kHalfWidth - kWallThickness * .5f;
    constexpr float kReceptionZ = 3.7f;
    // Towards the right-hand wall, clear of the skin stall on its left and the queue to the reception.
    constexpr glm::vec3 kChill{-3.9f, 0, -4.6f};

    Model rugs;
    // The lane to the reception stops short of the upgrade stall by the street doors.
    rugs.Append(Plate({7.2f, 1.3f}, kFloorDecal, .5f, palette::kQueueLane), {-1.2f, 0, kReceptionZ});
    rugs.Append(Plate({3.9f, 3.3f}, kFloorDecal, .6f, look.rugBorder), kChill);
    rugs.Append(Plate({3.5f, 2.9f}, kFloorDecal * 1.5f, .45f, look.rug), kChill);
    // The mat inside the street doors, in the hall's own trim, so that it reads as a mat and not a stray
    // frame.
    constexpr glm::vec3 kDoormat{-kHalfLength + 1, 0, 0};
    rugs.Append(Plate({1.5f, 2.9f}, kFloorDecal, .3f, look.trim), kDoormat);
    rugs.Append(Plate({1.1f, 2.5f}, kFloorDecal * 1.5f, .2f, look.rugBorder), kDoormat);
    // A round rug with the hospital's cross where the doctor first stands, so that the hall's middle is
    // not bare tiles.
    constexpr glm::vec3 kMiddleRug{-2, 0, -.5f};
    constexpr float kMiddleRugSize = 3.2f, kCrossLength = 1.3f, kCrossWidth = .42f;
    constexpr float kRound = 4;
    rugs.Append(Plate(glm::vec2(kMiddleRugSize), kFloorDecal, kMiddleRugSize * .5f, look.rugBorder, kRound),
                kMiddleRug);
    rugs.Append(Plate(glm::vec2(kMiddleRugSize - .4f), kFloorDecal * 1.5f, (kMiddleRugSize - .4f) * .5f,
                      look.rug, kRound),
                kMiddleRug);
    for (const glm::vec2 arm : {glm::vec2(kCrossLength, kCrossWidth), glm::vec2(kCrossWidth, kCrossLength)})
        rugs.Append(Plate(arm, kFloorDecal * 2, .08f, palette::kWall), kMiddleRug);
    AddMesh(parent, "Rugs", rugs);

    Model reception;
    reception.Append(ReceptionDesk(3.2f), {3.2f, 0, kReceptionZ}, {0, kFaceNear, 0});
    reception.Append(VendingMachine(palette::kShirtRed), {kHalfLength - kWallThickness * .5f - .4f, 0, -3.6f},
                     {0, kFaceNear, 0});
    reception.Append(WaterCooler(), {3.4f, 0, kAgainstWall - .5f}, {0, kFaceRight, 0});
    AddMesh(parent, "Reception", reception);

    Model seats;
    seats.Append(SeatRow(5, palette::kSeat, palette::kSeatAlt), {-7, 0, kAgainstWall - .45f},
                 {0, kFaceRight, 0});
    seats.Append(SeatRow(4, palette::kSeatAlt, palette::kSeat), {7.4f, 0, kAgainstWall - .45f},
                 {0, kFaceRight, 0});
    AddMesh(parent, "WaitingSeats", seats);

    engine::MeshRenderer& tvPicture = BuildChillZone(parent, kChill, look.sofa, look.cushion);

    Model benches;
    benches.Append(Bench(2.2f), {3.6f, 0, -kAgainstWall + .4f}, {0, kFaceLeft, 0});
    benches.Append(Bench(2.2f), {kHalfLength - kWallThickness * .5f - .4f, 0, 4.3f}, {0, kFaceNear, 0});
    AddMesh(parent, "Benches", benches);

    std::vector<glm::vec3> spots = HallPlantSpots();
    spots.push_back(kChill + glm::vec3(1.6f, 0, -1.3f));
    Model plants;
    const Model plant = PottedPlant();
    for (size_t i = 0; i < spots.size(); ++i)
        plants.Append(plant, spots[i], {0, static_cast<float>(i) * 47.f, 0});
    AddMesh(parent, "Plants", plants);
    return tvPicture;
}

std::vector<glm::vec3> HallPlantSpots() {
    constexpr float kInset = .55f;
    constexpr float kBeside = kHalfDoor + .6f;
    return {
        {kHalfLength - kInset, 0, kBeside},
        {kHalfLength - kInset, 0, -kBeside},
        {-kHalfLength + kInset, 0, kBeside},
        {-kHalfLength + kInset, 0, -kBeside},
        {kBeside, 0, kHalfWidth - kInset},
        {-kBeside, 0, kHalfWidth - kInset},
        {kBeside, 0, -kHalfWidth + kInset},
        {-kBeside, 0, -kHalfWidth + kInset},
        {kHalfLength - kInset, 0, -kHalfWidth + kInset},
        {-kHalfLength + kInset, 0, -kHalfWidth + kInset},
        {-kHalfLength + kInset, 0, kHalfWidth - kInset},
    };
}

}  // namespace content::models
