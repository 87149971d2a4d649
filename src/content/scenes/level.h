#pragma once
// The level builder: one whole level from its row of the world table (its rooms, in the order the player
// opens them) and the few things that differ per level: the colours of its hall and the look of each room at
// the doorway where it joins. Every level has the same plan: the hall in the middle with the reception, the
// chill zone, the two shops and the wheel of fortune; a room at each of its far, left and right doorways,
// bought at the pad before its doors; the gate back to the level before, which is free, and the gate onward,
// bought with keys, which the last level has not. The first level is where a new player begins: its first
// room is open from the start, cash lies in its hall on the first visit and the tutorial runs there; later
// levels carry a tutorial that skips itself.

#include <vector>

#include "content/models/hall.h"
#include "content/scenes/room.h"

namespace engine {
class Scene;
}

namespace content {

/// How one room of a level looks, and where it joins the hall; its name and medicines come from the table.
struct RoomLook {
    models::hall::Side side = models::hall::Side::Far;
    engine::Color floor, floorAlt, trim, blanket;
    Arrival arrival = Arrival::Door;
    std::vector<RoomProp> props;
};

struct LevelPlan {
    /// The level's row of the world table.
    int index = 0;
    models::HallLook hall;
    /// One for each room of the level's row, in the table's order, each at a doorway of its own.
    std::vector<RoomLook> rooms;
};

void BuildLevel(engine::Scene& scene, const LevelPlan& plan);

/// The room of the look, named as the table names it, laid out at its doorway.
RoomLayout LayoutAt(const RoomLook& look, const std::string& name);

}  // namespace content
