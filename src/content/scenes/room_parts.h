#pragma once
// The pieces of the room builder, each in its own file, and the plan they share. Everything here is placed in
// the room's own space (see room.h).

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "content/models/people.h"
#include "content/scenes/room.h"
#include "hospital/medicine/medicine_type.h"

namespace engine {
class Object;
}
class AssistantController;
class BuyableTriggerZone;
class CostsConfig;
class LevelLinkHub;
class MovementManagement;
class RoomLinkHub;
class RoomModel;

namespace content {

/// The shared plan of a room, in its own space.
namespace plan {
inline constexpr float kHalfWidth = room::kWidth * .5f;
inline constexpr float kDoorway = models::hall::kDoorway;
/// Lines of bunks across the room, the first nearest the door; a bunk's head points deeper in.
inline constexpr float kLineX[] = {6.2f, 9.8f, 13.4f};
inline constexpr float kBunkZ[] = {2.6f, 0, -2.6f};
inline constexpr float kBunkHalfLength = 1.05f;
/// The barrier in front of each area, and its pad on the near side of it.
inline constexpr float kBarrierX[] = {8.05f, 11.65f};
inline constexpr glm::vec3 kAreaPad[] = {{6.95f, 0, 5.5f}, {10.55f, 0, 5.5f}};
/// The medicine stands stand in a row across the entrance, facing the door.
inline constexpr float kStandX = 3.7f;
inline constexpr float kStandPitch = 1.6f;
/// The staff desk and its assistants in the entrance's right-hand corner, and the VIP stand beyond them.
inline constexpr glm::vec3 kDesk{1.1f, 0, -5.6f};
inline constexpr glm::vec3 kDeskPad{2.8f, 0, -5.6f};
inline constexpr glm::vec3 kStaffWait{3.1f, 0, -7.0f};
inline constexpr glm::vec3 kVipStand{7.0f, 0, -6.6f};
/// The seats along the left-hand wall, and where patients arrive and wait for one.
inline constexpr glm::vec3 kSeats{3.7f, 0, 7.3f};
inline constexpr int kSeatCount = 5;
inline constexpr float kSeatPitch = .66f;
inline constexpr glm::vec3 kArrival{1.25f, 0, 7.0f};
inline constexpr glm::vec3 kWait{1.6f, 0, 5.4f};
/// The room's zone lies in the hall, in front of the doors.
inline constexpr glm::vec3 kRoomPad{-1.7f, 0, 0};
/// Layers that the navigation mesh leaves out: what swings open or is taken away when bought.
inline constexpr int kDoorLayer = 10;
inline constexpr int kBarrierLayer = 11;
}  // namespace plan

/// What the pieces of one room share while it is built.
struct RoomBuild {
    const RoomLayout& layout;
    const RoomModel& model;
    const CostsConfig& costs;
    engine::Object& root;
    RoomLinkHub& hub;
    LevelLinkHub& level;
    MovementManagement& points;
    bool open;

    std::string GroupName(const char* group) const;
    /// A point and a heading of the plan, as they lie in this room (the plan may be mirrored).
    glm::vec3 At(glm::vec3 p) const { return layout.mirrored ? glm::vec3(p.x, p.y, -p.z) : p; }
    float Yaw(float yaw) const { return layout.mirrored ? 180 - yaw : yaw; }
    /// A child of `parent` that groups others, at the room's origin and heading.
    engine::Object& Group(engine::Object& parent, const std::string& name) const;
    /// A child of `parent` at a point of the plan, turned by `yaw` from the room's heading.
    engine::Object& Place(engine::Object& parent, const std::string& name, glm::vec3 at, float yaw = 0) const;
};

/// The room's row of the world table.
const RoomModel& RoomRow(const std::string& name);

/// Floor, walls with their colliders, the doors from the hall, the seats and the props.
void BuildRoomShell(const RoomBuild& room);
/// The three lines of bunks, the areas and their barriers and pads.
void BuildRoomBeds(const RoomBuild& room);
/// The medicine stands, the staff desk with its assistants, and the VIP stand with its assistant.
void BuildRoomStaff(const RoomBuild& room);
/// An assistant of the look on `root`: body, animator, agent of the speed, hands for stacks and patients,
/// and its cash magnet, switched off until the staff may collect.
AssistantController& BuildAssistant(engine::Object& root, const models::PersonLook& look, float speed);
/// The waypoints, the spawner and the way in of the patients.
void BuildRoomArrivals(const RoomBuild& room);

}  // namespace content
