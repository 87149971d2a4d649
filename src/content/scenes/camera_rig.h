#pragma once
// The game's camera rig: 30 degrees of vertical field of view, pitched 50 degrees down, looking along +X,
// about 10.5 units across a portrait screen. It does not turn with the doctor.

#include <glm/vec3.hpp>

namespace engine {
class Object;
}

namespace content {

inline constexpr float kCameraPitch = 50;
inline constexpr float kCameraFieldOfView = 30;
inline constexpr float kCameraDistance = 42;
/// Where the camera looks at the start: the doctor's first place in the hall.
inline constexpr glm::vec3 kHallCentre{-2, 0, -0.5f};

/// Puts the camera where it sees the point in the middle of the screen.
void PlaceCamera(engine::Object& camera, glm::vec3 target);

}  // namespace content
