#include "content/models/hall.h"

#include <cmath>

#include "content/models/furniture.h"
#include "content/models/palette.h"
#include "content/models/plants.h"
#include "content/models/shapes.h"
#include "content/models/walls.h"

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

void BuildHall(engine::Object& parent, std::span<const Footprint> wings) {
    BuildOutside(parent, wings);
    BuildHallFloor(parent);
    BuildHallWalls(parent);
    BuildHallFurnishings(parent);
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

void BuildHallFurnishings(engine::Object& parent) {
    constexpr float kFloorDecal = .012f;  // rugs lie just above the tiles
    constexpr float kAgainstWall = kHalfWidth - kWallThickness * .5f;
    constexpr float kReceptionZ = 3.7f;
    constexpr float kChillZ = -3.9f;

    Model rugs;
    rugs.Append(Plate({9, 1.3f}, kFloorDecal, .5f, palette::kQueueLane), {-2.1f, 0, kReceptionZ});
    rugs.Append(Plate({3.9f, 3.3f}, kFloorDecal, .6f, palette::kRugBorder), {-4.5f, 0, kChillZ});
    rugs.Append(Plate({3.5f, 2.9f}, kFloorDecal * 1.5f, .45f, palette::kRug), {-4.5f, 0, kChillZ});
    rugs.Append(Plate({1.4f, 2.8f}, kFloorDecal, .3f, palette::kWallSkirting), {-kHalfLength + 1, 0, 0});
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

    Model chill;
    chill.Append(Sofa(palette::kSofa, palette::kSofaCushion), {-4.5f, 0, kChillZ - 1.2f}, {0, kFaceLeft, 0});
    chill.Append(Armchair(palette::kSofa, palette::kSofaCushion), {-6.05f, 0, kChillZ + .6f},
                 {0, kFaceFar, 0});
    chill.Append(Armchair(palette::kSofa, palette::kSofaCushion), {-2.95f, 0, kChillZ + .6f},
                 {0, kFaceNear, 0});
    chill.Append(CoffeeTable(), {-4.5f, 0, kChillZ + .25f});
    AddMesh(parent, "ChillZone", chill);

    Model benches;
    benches.Append(Bench(2.2f), {3.6f, 0, -kAgainstWall + .4f}, {0, kFaceLeft, 0});
    benches.Append(Bench(2.2f), {6.9f, 0, -kAgainstWall + .4f}, {0, kFaceLeft, 0});
    AddMesh(parent, "Benches", benches);

    std::vector<glm::vec3> spots = HallPlantSpots();
    spots.push_back({-2.3f, 0, kChillZ - 1.3f});
    Model plants;
    const Model plant = PottedPlant();
    for (size_t i = 0; i < spots.size(); ++i)
        plants.Append(plant, spots[i], {0, static_cast<float>(i) * 47.f, 0});
    AddMesh(parent, "Plants", plants);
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
