// The four hospitals, each in colours of its own.

#include "content/models/palette.h"
#include "content/scenes/level.h"
#include "content/scenes/levels.h"

namespace content {

namespace {
using engine::Color;
using models::hall::Side;
using enum RoomProp;
namespace palette = models::palette;

constexpr Color Hex(const char* text) {
    return Color::Hex(text);
}

RoomLook Room(Side side, Color floor, Color floorAlt, Color trim, Color blanket, Arrival arrival,
              std::vector<RoomProp> props) {
    return {side, floor, floorAlt, trim, blanket, arrival, std::move(props)};
}

models::HallLook Hall(Color floor, Color floorAlt, Color trim, Color sofa, Color cushion, Color rug,
                      Color rugBorder) {
    return {floor, floorAlt, trim, sofa, cushion, rug, rugBorder};
}
}  // namespace

// The first hospital, in the hall's warm sand. Trauma lies beyond the far doorway, open from the start;
// Infection and Surgery lie to the left and right, each bought at the pad before its doors.
void BuildLevel0(engine::Scene& scene) {
    BuildLevel(scene,
               {.index = 0,
                .rooms = {Room(Side::Far, palette::kRoomFloor, palette::kRoomFloorAlt, palette::kWallTrim,
                               palette::kBedBlue, Arrival::Door, {Monitors, IvStands, Plants}),
                          Room(Side::Left, Hex("CFF5D2"), Hex("BFEEC4"), Hex("2FB57A"), palette::kBedPink,
                               Arrival::Elevator, {Monitors, Stools, Plants}),
                          Room(Side::Right, Hex("E6DEFC"), Hex("DAD0F8"), palette::kShirtPurple,
                               palette::kBedBlue, Arrival::Tube, {Monitors, IvStands})}});
}

// The second hospital, in lavender. Weird lies beyond the far doorway, Mutant to the left and Zombie to the
// right; the gate back to the first hospital stands by the street doors.
void BuildLevel1(engine::Scene& scene) {
    BuildLevel(scene,
               {.index = 1,
                .hall = Hall(Hex("ECE4FF"), Hex("E0D5FB"), Hex("9B6BFF"), palette::kShirtBlue,
                             palette::kWater, Hex("FFC2DF"), Hex("FFA8CF")),
                .rooms = {Room(Side::Left, Hex("E6F9C8"), Hex("D8F2B0"), Hex("7CC400"), palette::kBedBlue,
                               Arrival::Portal, {RadioactiveBarrels, IvStands, Plants}),
                          Room(Side::Far, Hex("FFF3C4"), Hex("FFE9A8"), Hex("FF6BB5"), palette::kBedPink,
                               Arrival::Elevator, {Balloons, Monitors, Stools}),
                          Room(Side::Right, Hex("DDE5DA"), Hex("CFD9CB"), Hex("6B8F71"), palette::kBedPink,
                               Arrival::Door, {Headstones, IvStands})}});
}

// The third hospital, in peach. Seasons lies beyond the far doorway, Skin Diseases to the left and Extremal
// Surgery to the right.
void BuildLevel2(engine::Scene& scene) {
    BuildLevel(scene,
               {.index = 2,
                .hall = Hall(Hex("FFE6D8"), Hex("FCD8C6"), Hex("FF8A5B"), Hex("2FC7CF"), Hex("8FE3E8"),
                             Hex("A8E6B0"), Hex("8CDB98")),
                .rooms = {Room(Side::Far, Hex("E0F4FF"), Hex("D0EBFB"), Hex("FF8A2E"), palette::kBedBlue,
                               Arrival::Tube, {Braziers, Snowmen, IvStands}),
                          Room(Side::Right, Hex("FFE3E3"), Hex("FAD3D3"), Hex("E8344E"), palette::kBedBlue,
                               Arrival::Portal, {Monitors, SurgeryLamps}),
                          Room(Side::Left, Hex("FFEFDC"), Hex("FBE2C6"), Hex("E0913A"), palette::kBedPink,
                               Arrival::Elevator, {CreamShelves, Stools, Plants})}});
}

// The last hospital, in sky blue. Sculpture lies beyond the far doorway, Plague to the left and Siren to the
// right; there is no way onward from here.
void BuildLevel3(engine::Scene& scene) {
    BuildLevel(scene, {.index = 3,
                       .hall = Hall(Hex("DFF0FF"), Hex("D0E6FB"), Hex("3D7BFF"), Hex("FF7FA8"), Hex("FFB3CB"),
                                    Hex("FFD98A"), Hex("FFC95E")),
                       .rooms = {Room(Side::Far, Hex("F1ECE4"), Hex("E6DFD4"), Hex("B08D57"),
                                      palette::kBedBlue, Arrival::Door, {Busts, Plants}),
                                 Room(Side::Left, Hex("E6DDEE"), Hex("DACEE4"), Hex("6A4C93"),
                                      palette::kBedPink, Arrival::Portal, {Cauldrons, IvStands}),
                                 Room(Side::Right, Hex("D4F5F2"), Hex("C2EEEA"), Hex("1FA5B8"),
                                      palette::kBedBlue, Arrival::Tube, {FishTanks, Plants})}});
}

}  // namespace content
