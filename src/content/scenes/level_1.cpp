// Level 1: the second hospital, in lavender. Weird lies beyond the far doorway, Mutant to the left and Zombie
// to the right; the gate back to the first hospital stands by the street doors.

#include "content/models/palette.h"
#include "content/scenes/level.h"
#include "content/scenes/levels.h"

namespace content {

namespace {
using engine::Color;
using models::hall::Side;
namespace palette = models::palette;
}  // namespace

// The list starts at the left doorway, while the other three levels start at the far one, because
// looks are matched to rooms by position: entry 0 dresses the first room of the row. Swapping two
// entries would swap the doorway, colours, arrival and props of two rooms, while their names and
// medicines, which come from the table, would stay where they are.
void BuildLevel1(engine::Scene& scene) {
    // The plan is a temporary that lives until BuildLevel returns, so whatever must outlast the
    // call has to be copied out of it. Designated initialisers must follow the order in which the
    // structs declare their fields, and a field left out keeps its default.
    BuildLevel(scene,
               {.index = 1,
                .hall = {.floor = Color::Hex("ECE4FF"),
                         .floorAlt = Color::Hex("E0D5FB"),
                         .trim = Color::Hex("9B6BFF"),
                         .sofa = palette::kShirtBlue,
                         .cushion = palette::kWater,
                         .rug = Color::Hex("FFC2DF"),
                         .rugBorder = Color::Hex("FFA8CF")},
                .rooms = {{.side = Side::Left,
                           .floor = Color::Hex("E6F9C8"),
                           .floorAlt = Color::Hex("D8F2B0"),
                           .trim = Color::Hex("7CC400"),
                           .blanket = palette::kBedBlue,
                           .arrival = Arrival::Portal,
                           .props = {RoomProp::RadioactiveBarrels, RoomProp::IvStands, RoomProp::Plants}},
                          {.side = Side::Far,
                           .floor = Color::Hex("FFF3C4"),
                           .floorAlt = Color::Hex("FFE9A8"),
                           .trim = Color::Hex("FF6BB5"),
                           .blanket = palette::kBedPink,
                           .arrival = Arrival::Elevator,
                           .props = {RoomProp::Balloons, RoomProp::Monitors, RoomProp::Stools}},
                          {.side = Side::Right,
                           .floor = Color::Hex("DDE5DA"),
                           .floorAlt = Color::Hex("CFD9CB"),
                           .trim = Color::Hex("6B8F71"),
                           .blanket = palette::kBedPink,
                           .arrival = Arrival::Door,
                           .props = {RoomProp::Headstones, RoomProp::IvStands}}}});
}

}  // namespace content
