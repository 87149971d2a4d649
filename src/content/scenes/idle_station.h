#pragma once
// A room's idle income station: a cash machine by the right-hand wall of the entrance, its counter over it,
// its take ring in front and a round upgrade button that opens its window.

#include <glm/vec3.hpp>

#include <string>

class IdleMoneyitemController;
class RoomLinkHub;

namespace content {

/// Where the station stands in a room's own space: in the first area, between the staff's waiting line and
/// the first line of bunks, its front to the doorway.
inline constexpr glm::vec3 kIdleStationSpot{6.1f, 0, -5.0f};
inline constexpr float kIdleStationYaw = -90;

/// The key the room's station is saved under: "IdleStation_" and the room's name.
inline std::string IdleStationKey(const std::string& room) {
    return "IdleStation_" + room;
}

/// The room's station, saved under IdleStationKey, at `at` in the room's own space,
/// turned by `yaw` from facing the room's +Z.
IdleMoneyitemController& AddIdleStation(RoomLinkHub& room, glm::vec3 at = kIdleStationSpot,
                                        float yaw = kIdleStationYaw);

}  // namespace content
