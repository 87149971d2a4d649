// Level 2: the third hospital, in peach. Seasons lies beyond the far doorway, Skin Diseases to the left and
// Extremal Surgery to the right.

#include "content/models/palette.h"
#include "content/scenes/level.h"
#include "content/scenes/levels.h"

namespace content {

namespace {
using engine::Color;
using models::hall::Side;
namespace palette = models::palette;
}  // namespace

// After the far room the right one comes before the left, so the sides here run Far, Right, Left.
// The position in the list, not the side, ties a look to its room: entry 1, with the surgery
// lamps, is the second room to be opened, and entry 2, with the cream shelves, is the third.
void BuildLevel2(engine::Scene& scene) {
    // The index picks the row of the world table, so it has to change together with the list of
    // rooms: three looks here stand against the rooms of row 2. Each side is used once, since two
    // looks with the same side would put two rooms at one doorway.
    BuildLevel(scene, {.index = 2,
                       .hall = {.floor = Color::Hex("FFE6D8"),
                                .floorAlt = Color::Hex("FCD8C6"),
                                .trim = Color::Hex("FF8A5B"),
                                .sofa = Color::Hex("2FC7CF"),
                                .cushion = Color::Hex("8FE3E8"),
                                .rug = Color::Hex("A8E6B0"),
                                .rugBorder = Color::Hex("8CDB98")},
                       .rooms = {{.side = Side::Far,
                                  .floor = Color::Hex("E0F4FF"),
                                  .floorAlt = Color::Hex("D0EBFB"),
                                  .trim = Color::Hex("FF8A2E"),
                                  .blanket = palette::kBedBlue,
                                  .arrival = Arrival::Tube,
                                  .props = {RoomProp::Braziers, RoomProp::Snowmen, RoomProp::IvStands}},
                                 {.side = Side::Right,
                                  .floor = Color::Hex("FFE3E3"),
                                  .floorAlt = Color::Hex("FAD3D3"),
                                  .trim = Color::Hex("E8344E"),
                                  .blanket = palette::kBedBlue,
                                  .arrival = Arrival::Portal,
                                  .props = {RoomProp::Monitors, RoomProp::SurgeryLamps}},
                                 {.side = Side::Left,
                                  .floor = Color::Hex("FFEFDC"),
                                  .floorAlt = Color::Hex("FBE2C6"),
                                  .trim = Color::Hex("E0913A"),
                                  .blanket = palette::kBedPink,
                                  .arrival = Arrival::Elevator,
                                  .props = {RoomProp::CreamShelves, RoomProp::Stools, RoomProp::Plants}}}});
}

}  // namespace content
