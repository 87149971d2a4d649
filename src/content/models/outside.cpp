// The grounds round the hall: grass to the horizon, a pavement and a hedge along the walls, and a wood of
// round trees with flowers, cut into chunks so that the camera draws only those it sees.

#include <cmath>
#include <cstdint>
#include <glm/trigonometric.hpp>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/models/hall.h"
#include "content/models/palette.h"
#include "content/models/plants.h"
#include "content/models/shapes.h"
#include "engine/scene/object.h"

namespace content::models {

namespace {

using namespace hall;

constexpr float kGrassSize = 160;
constexpr float kPavement = 1.f;
constexpr float kHedgeSpacing = 1.3f;
// Grass between the pavement and the first trees: wide on the camera's side, so that no crown hides the
// hall, and narrow beyond it, so that the crowns stay in view.
constexpr float kClearing = 2.2f;
constexpr float kClearingFar = .9f;
constexpr float kTreeSpacing = 3.3f;
constexpr float kJitter = .25f;  // of the spacing
// Laid so that a row of trees stands just beyond the far hedge.
constexpr glm::vec2 kWoodFrom{-33.6f, -30}, kWoodTo{44, 30};
constexpr int kChunkCells = 1;  // trees per chunk side: small chunks cull best
// Wooded hills in a ring far beyond the wood, where the grass runs out: a close-up that looks across the
// level sees them over the trees instead of the bare edge. The game's camera looks down too steeply to
// reach them.
constexpr int kHills = 18;
constexpr float kHillRing = 74;
constexpr glm::vec3 kHillSize{44, 44, 30};
constexpr float kHillDetail = 1;

/// A stable pseudo-random number in [0, 1) for a grid cell, so that the wood is the same every run.
float Hash(int i, int j, int salt) {
    uint32_t h = static_cast<uint32_t>(i) * 73856093u ^ static_cast<uint32_t>(j) * 19349663u ^
                 static_cast<uint32_t>(salt) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFu) / 65536.f;
}

/// The hall and its wings as rectangles on the ground.
std::vector<Footprint> Building(std::span<const Footprint> wings) {
    std::vector<Footprint> all{{{-kLength * .5f, -kWidth * .5f}, {kLength * .5f, kWidth * .5f}}};
    all.insert(all.end(), wings.begin(), wings.end());
    return all;
}

bool Inside(const Footprint& f, glm::vec2 p, float margin) {
    return p.x > f.min.x - margin && p.x < f.max.x + margin && p.y > f.min.y - margin &&
           p.y < f.max.y + margin;
}

bool InsideAny(std::span<const Footprint> building, glm::vec2 p, float margin) {
    for (const Footprint& f : building)
        if (Inside(f, p, margin)) return true;
    return false;
}

/// Outside a doorway, where a room or a path will join.
bool BeforeDoorway(glm::vec2 p) {
    return (std::abs(p.y) < kDoorway && std::abs(p.x) > kLength * .5f) ||
           (std::abs(p.x) < kDoorway && std::abs(p.y) > kWidth * .5f);
}

void Ground(engine::Object& parent, std::span<const Footprint> building) {
    Model ground;
    ground.RoundedBox(
        {.at = {0, -.06f, 0}, .size = {kGrassSize, .08f, kGrassSize}, .color = palette::kGrass, .radius = 0});
    for (const Footprint& f : building) {
        const glm::vec2 middle = (f.min + f.max) * .5f, size = f.max - f.min;
        const glm::vec3 at{middle.x, 0, middle.y};
        const glm::vec3 paved{size.x + 2 * kPavement, .03f, size.y + 2 * kPavement};
        ground.RoundedBox({.at = at + glm::vec3(0, -.025f, 0),
                           .size = paved + glm::vec3(.3f, 0, .3f),
                           .color = palette::kKerb,
                           .radius = 0});
        ground.RoundedBox(
            {.at = at + glm::vec3(0, -.018f, 0), .size = paved, .color = palette::kPavement, .radius = 0});
    }
    AddMesh(parent, "Ground", ground);
}

}  // namespace

void BuildOutside(engine::Object& parent, std::span<const Footprint> wings) {
    const std::vector<Footprint> building = Building(wings);
    Ground(parent, building);

    // Trees on a jittered grid, bushes and flowers in the clearing, all grouped by chunk.
    std::map<std::pair<int, int>, Model> chunks;
    const int columns = static_cast<int>((kWoodTo.x - kWoodFrom.x) / kTreeSpacing);
    const int rows = static_cast<int>((kWoodTo.y - kWoodFrom.y) / kTreeSpacing);
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j) {
            const glm::vec2 cell = kWoodFrom + glm::vec2(i, j) * kTreeSpacing;
            const glm::vec2 p =
                cell + (glm::vec2(Hash(i, j, 1), Hash(i, j, 2)) - .5f) * kTreeSpacing * kJitter * 2.f;
            bool clear = false;
            for (const Footprint& f : building)
                clear = clear || Inside(f, p, kPavement + (p.x > f.max.x ? kClearingFar : kClearing));
            if (clear) continue;
            Model& chunk = chunks[{i / kChunkCells, j / kChunkCells}];
            const glm::vec3 at{p.x, 0, p.y};
            const float heading = Hash(i, j, 3) * 360;
            const int variant = static_cast<int>(Hash(i, j, 4) * 9);
            chunk.Append(Tree(variant), at, {0, heading, 0});
            const glm::vec3 aside =
                at + glm::vec3(Hash(i, j, 5) - .5f, 0, Hash(i, j, 6) - .5f) * kTreeSpacing;
            if (Hash(i, j, 7) < .5f && !InsideAny(building, {aside.x, aside.z}, kPavement + .3f))
                chunk.Append(Flowers(variant), aside);
        }
    // A hedge along the pavement, open where the doorways lead out and where a wing joins.
    constexpr float kHedgeOut = kPavement + .55f;
    auto hedge = [&](glm::vec2 from, glm::vec2 to, int salt) {
        const int count = static_cast<int>(glm::length(to - from) / kHedgeSpacing);
        for (int k = 0; k <= count; ++k) {
            const glm::vec2 p = from + (to - from) * (static_cast<float>(k) / static_cast<float>(count));
            if ((salt <= 4 && BeforeDoorway(p)) || InsideAny(building, p, kHedgeOut - .05f)) continue;
            const glm::ivec2 cell = glm::ivec2((p - kWoodFrom) / kTreeSpacing);
            const int variant = static_cast<int>(Hash(k, salt, 8) * 9);
            Model& chunk = chunks[{cell.x / kChunkCells, cell.y / kChunkCells}];
            chunk.Append(Bush(variant), {p.x, 0, p.y}, {0, Hash(k, salt, 9) * 360, 0});
            if (variant % 3 == 0) chunk.Append(Flowers(variant), {p.x + .6f, 0, p.y - .5f});
        }
    };
    // The hall's four sides come first: only its doorways lead out.
    int side = 0;
    for (const Footprint& f : building) {
        const glm::vec2 lo = f.min - kHedgeOut, hi = f.max + kHedgeOut;
        hedge(lo, {hi.x, lo.y}, ++side);
        hedge({lo.x, hi.y}, hi, ++side);
        hedge(lo, {lo.x, hi.y}, ++side);
        hedge({hi.x, lo.y}, hi, ++side);
    }

    engine::Object& wood = *parent.CreateChild("Wood");
    for (const auto& [key, model] : chunks)
        AddMesh(wood, "Trees " + std::to_string(key.first) + "," + std::to_string(key.second), model);

    // Each hill its own mesh, so that the view leaves out those it does not see.
    const glm::vec2 middle = (kWoodFrom + kWoodTo) * .5f;
    constexpr Color kHillColors[] = {palette::kTreeGreen, palette::kTreeDark, palette::kTreeLight};
    for (int k = 0; k < kHills; ++k) {
        const float angle = glm::radians(360.f * static_cast<float>(k) / kHills + Hash(k, 0, 10) * 9);
        const glm::vec2 at = middle + glm::vec2(std::cos(angle), std::sin(angle)) * kHillRing;
        const Model hill = Model{}.Sphere({.size = kHillSize * (.85f + .3f * Hash(k, 0, 11)),
                                           .color = kHillColors[k % std::size(kHillColors)],
                                           .detail = kHillDetail});
        AddMesh(wood, "Hill " + std::to_string(k), hill, {at.x, 0, at.y})
            .SetLocalEuler({0, -glm::degrees(angle), 0});
    }
}

}  // namespace content::models
