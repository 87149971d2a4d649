#pragma once
// The hall of the first level: a checkered floor of about 14 x 20 metres, low white walls with a coloured
// trim and an open doorway on each side where the rooms join, the reception, the waiting seats, the chill
// zone, plants and benches, and the grounds outside. Props that never move are one merged mesh per family.
//
// The hall's space has its middle at the origin, its length along x (the screen's up) and its width along z.

#include <array>
#include <glm/vec3.hpp>

namespace engine {
class Object;
}

namespace content::models {

namespace hall {
inline constexpr float kLength = 20;  // along x
inline constexpr float kWidth = 14;   // along z
inline constexpr float kDoorway = 3.2f;
inline constexpr float kWallHeight = .9f;
inline constexpr float kWallThickness = .42f;

enum class Side { Far, Near, Left, Right };
/// The middle of the doorway on a side, on the floor in the wall's line: far is +x, left is +z.
glm::vec3 Doorway(Side side);
}  // namespace hall

/// All of the below, under `parent`.
void BuildHall(engine::Object& parent);
void BuildHallFloor(engine::Object& parent);
void BuildHallWalls(engine::Object& parent);
/// The reception, the waiting seats, the chill zone, plants, benches and the water cooler.
void BuildHallFurnishings(engine::Object& parent);
/// Grass, a pavement round the walls, trees, bushes and flowers, filling the view outside the hall.
void BuildOutside(engine::Object& parent);

}  // namespace content::models
