// Level 3: the last hospital, in sky blue. Sculpture lies beyond the far doorway, Plague to the left and
// Siren to the right; there is no way onward from here.

#include "content/models/palette.h"
#include "content/scenes/level.h"
#include "content/scenes/levels.h"

namespace content {

namespace {
using engine::Color;
using models::hall::Side;
namespace palette = models::palette;
}  // namespace

// Nothing in this plan marks the level as the last one: it fills the same three fields as levels 1
// and 2, so the lack of a gate onward is not decided here. Adding a level after this one therefore
// needs no change to this plan.
void BuildLevel3(engine::Scene& scene) {
    // All seven colours of the hall are given. One left out would fall back to its default in
    // HallLook, as the whole hall does in level 0, and would then mix that hall's sand with this
    // blue. The rooms run Far, Left, Right, which is also the order in which they are opened.
    BuildLevel(scene, {.index = 3,
                       .hall = {.floor = Color::Hex("DFF0FF"),
                                .floorAlt = Color::Hex("D0E6FB"),
                                .trim = Color::Hex("3D7BFF"),
                                .sofa = Color::Hex("FF7FA8"),
                                .cushion = Color::Hex("FFB3CB"),
                                .rug = Color::Hex("FFD98A"),
                                .rugBorder = Color::Hex("FFC95E")},
                       .rooms = {{.side = Side::Far,
                                  .floor = Color::Hex("F1ECE4"),
                                  .floorAlt = Color::Hex("E6DFD4"),
                                  .trim = Color::Hex("B08D57"),
                                  .blanket = palette::kBedBlue,
                                  .arrival = Arrival::Door,
                                  .props = {RoomProp::Busts, RoomProp::Plants}},
                                 {.side = Side::Left,
                                  .floor = Color::Hex("E6DDEE"),
                                  .floorAlt = Color::Hex("DACEE4"),
                                  .trim = Color::Hex("6A4C93"),
                                  .blanket = palette::kBedPink,
                                  .arrival = Arrival::Portal,
                                  .props = {RoomProp::Cauldrons, RoomProp::IvStands}},
                                 {.side = Side::Right,
                                  .floor = Color::Hex("D4F5F2"),
                                  .floorAlt = Color::Hex("C2EEEA"),
                                  .trim = Color::Hex("1FA5B8"),
                                  .blanket = palette::kBedBlue,
                                  .arrival = Arrival::Tube,
                                  .props = {RoomProp::FishTanks, RoomProp::Plants}}}});
}

}  // namespace content
