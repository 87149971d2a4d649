#pragma once
// The room builder: one whole room of a level from its row of the world table (its name and medicines) and
// the few things that differ per room on the map: where its doorway is, which way it runs, its colours, its
// props and how its patients arrive. Every room has the same plan: swinging doors from the hall, an entrance
// with the medicine stands, the seats, the staff desk with four assistants and the VIP stand, then three
// lines of three bunks; the first line comes with the room and the other two are areas bought at their pads,
// each behind a barrier until then.
//
// A room's own space has its doorway's middle at the origin, on the line of the hall's wall; its depth runs
// along +X and its width along Z.

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "content/models/hall.h"
#include "engine/core/color.h"

namespace engine {
class Object;
}
class LevelLinkHub;
class MovementManagement;
class PatientsPrefabsData;
class RoomLinkHub;

namespace content {

enum class Arrival {
    /// By a street door in the side wall, with a puff as one comes in or goes out.
    Door,
    /// By a lift whose doors open and close by themselves.
    Elevator,
    /// Shrunk down a glass tube from above and set on the floor.
    Tube,
    /// Out of a ring of light in the side wall, in a burst of sparks.
    Portal,
};

/// Furniture that a room adds between its bunks, beside them or in its far corners; a room takes at most
/// one of those that stand between the bunks' heads (monitors, drums, headstones, braziers, cream shelves,
/// busts, cauldrons, fish tanks).
enum class RoomProp {
    Monitors,
    IvStands,
    Plants,
    Stools,
    RadioactiveBarrels,
    Balloons,
    Headstones,
    Snowmen,
    Braziers,
    SurgeryLamps,
    CreamShelves,
    Busts,
    Cauldrons,
    FishTanks,
};

struct RoomLayout {
    /// The room's row of the world table.
    std::string name;
    /// The middle of its doorway, on the hall's wall.
    glm::vec3 doorway{0};
    /// The heading that turns the room's depth (+X) away from the hall.
    float heading = 0;
    engine::Color floor, floorAlt, trim, blanket;
    Arrival arrival = Arrival::Door;
    std::vector<RoomProp> props;
    /// Half the length of the room's near wall that the hall's wall already is.
    float sharedWall = 0;
    /// The plan's left and right swapped, so that the seats and the way in lie on the side away from the
    /// camera.
    bool mirrored = false;
};

namespace room {
inline constexpr float kDepth = 15.2f;
inline constexpr float kWidth = 16;
/// The saved remaining prices of a room's areas (room name, area index) and of its staff desk (+ room name);
/// a bunk's is its name in the world model, and the room's "Room_" + its name.
inline constexpr const char* kAreaKeyFormat = "RoomZone_{}_{}";
inline constexpr const char* kStaffDeskKeyPrefix = "AssistantsStand_";
}  // namespace room

/// Builds the room under `parent`, lists its hub and staff with the level and its waypoints with `points`.
/// An `open` room has no room zone, and its first bunk comes bought.
RoomLinkHub& BuildRoom(engine::Object& parent, LevelLinkHub& level, MovementManagement& points,
                       const RoomLayout& layout, bool open);

/// The level's patient templates: one for each medicine of its rooms, a patient of that room with all of the
/// room's ailments hidden, in a look that changes from one patient to the next.
std::shared_ptr<PatientsPrefabsData> PatientTemplates(const std::vector<RoomLayout>& rooms);

/// The room's rectangle on the ground, for the grounds to keep clear of.
models::Footprint RoomFootprint(const RoomLayout& layout);

/// A wall's collider from `from` to `to` on the floor of the parent's space.
void AddWallCollider(engine::Object& parent, glm::vec2 from, glm::vec2 to);

/// Bakes the level's navigation mesh when it starts, leaving out what moves or opens: doors, barriers, cash.
void AddNavigation(engine::Object& stage);

}  // namespace content
