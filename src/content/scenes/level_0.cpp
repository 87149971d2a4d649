// Level 0: the first hospital, in the hall's warm sand. Trauma lies beyond the far doorway, open from the
// start; Infection and Surgery lie to the left and right, each bought at the pad before its doors.

#include "content/models/palette.h"
#include "content/scenes/level.h"
#include "content/scenes/levels.h"

namespace content {

namespace {
using engine::Color;
using models::hall::Side;
namespace palette = models::palette;
}  // namespace

void BuildLevel0(engine::Scene& scene) {
    BuildLevel(scene, {.index = 0,
                       .rooms = {{.side = Side::Far,
                                  .floor = palette::kRoomFloor,
                                  .floorAlt = palette::kRoomFloorAlt,
                                  .trim = palette::kWallTrim,
                                  .blanket = palette::kBedBlue,
                                  .arrival = Arrival::Door,
                                  .props = {RoomProp::Monitors, RoomProp::IvStands, RoomProp::Plants}},
                                 {.side = Side::Left,
                                  .floor = Color::Hex("CFF5D2"),
                                  .floorAlt = Color::Hex("BFEEC4"),
                                  .trim = Color::Hex("2FB57A"),
                                  .blanket = palette::kBedPink,
                                  .arrival = Arrival::Elevator,
                                  .props = {RoomProp::Monitors, RoomProp::Stools, RoomProp::Plants}},
                                 {.side = Side::Right,
                                  .floor = Color::Hex("E6DEFC"),
                                  .floorAlt = Color::Hex("DAD0F8"),
                                  .trim = palette::kShirtPurple,
                                  .blanket = palette::kBedBlue,
                                  .arrival = Arrival::Tube,
                                  .props = {RoomProp::Monitors, RoomProp::IvStands}}}});
}

}  // namespace content
