#pragma once
// A room's idle income station: a cash machine by the right-hand wall of the entrance, its counter over it,
// its take ring in front and a round upgrade button that opens its window.

#include <glm/vec3.hpp>

class IdleMoneyitemController;
class RoomLinkHub;

namespace content {

/// Where the station stands in a room's own space: in the first area, past the staff's waiting line.
inline constexpr glm::vec3 kIdleStationSpot{7.1f, 0, -7.0f};

/// The room's station, saved under "IdleStation_" and the room's name.
IdleMoneyitemController& AddIdleStation(RoomLinkHub& room, glm::vec3 at = kIdleStationSpot);

}  // namespace content
