#pragma once
// The hall of the first level: a checkered floor of about 14 x 20 metres, low white walls with a coloured
// trim and an open doorway on each side where the rooms join, the reception, the waiting seats, the chill
// zone, plants and benches, and the grounds outside. Props that never move are one merged mesh per family.
//
// The hall's space has its middle at the origin, its length along x (the screen's up) and its width along z.

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "content/models/palette.h"

#include "content/models/walls.h"

namespace engine {
class MeshRenderer;
class Object;
}  // namespace engine

namespace content::models {

namespace hall {
inline constexpr float kLength = 20;  // along x
inline constexpr float kWidth = 14;   // along z
inline constexpr float kDoorway = 3.2f;
inline constexpr float kWallHeight = walls::kHeight;
inline constexpr float kWallThickness = walls::kThickness;

enum class Side { Far, Near, Left, Right };
/// The middle of the doorway on a side, on the floor in the wall's line: far is +x, left is +z.
glm::vec3 Doorway(Side side);
}  // namespace hall

/// A wing of the building joined to the hall, as its corners on the ground (world x and z); the grounds keep
/// clear of it.
struct Footprint {
    glm::vec2 min, max;
};

/// What sets one level's hall apart: its pair of floor tints, the trim of its walls and the chill zone's
/// sofa, cushions and rug.
struct HallLook {
    Color floor = palette::kHallFloor;
    Color floorAlt = palette::kHallFloorAlt;
    Color trim = palette::kWallTrim;
    Color sofa = palette::kSofa;
    Color cushion = palette::kSofaCushion;
    Color rug = palette::kRug;
    Color rugBorder = palette::kRugBorder;
};

/// All of the below, under `parent`; returns the chill zone's TV picture.
engine::MeshRenderer& BuildHall(engine::Object& parent, std::span<const Footprint> wings = {},
                                const HallLook& look = {});
void BuildHallFloor(engine::Object& parent, const HallLook& look = {});
void BuildHallWalls(engine::Object& parent, const HallLook& look = {});
/// Where plants stand: either side of every doorway, and in the corners that the camera sees.
std::vector<glm::vec3> HallPlantSpots();
/// The reception, the waiting seats, the chill zone, plants, benches and the water cooler; returns the chill
/// zone's TV picture.
engine::MeshRenderer& BuildHallFurnishings(engine::Object& parent, const HallLook& look = {});
/// A chill zone round `centre` (its rug aside): a sofa and two armchairs round a coffee table, and across it
/// a TV that faces the sofa and the camera. Returns the renderer of the TV's picture, set to show moving
/// bands.
engine::MeshRenderer& BuildChillZone(engine::Object& parent, glm::vec3 centre, Color body, Color cushion);
/// Grass, a pavement round the walls, trees, bushes and flowers, filling the view outside the hall and its
/// wings.
void BuildOutside(engine::Object& parent, std::span<const Footprint> wings = {});

}  // namespace content::models
