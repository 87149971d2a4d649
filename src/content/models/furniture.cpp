/*
 * Builds furnishings out of rounded boxes, cylinders and capsules, each function filling its own
 * Model and returning it by value, with no state kept between calls. Parts are placed by their
 * middles, which is why half sizes run through the arithmetic, and they overlap slightly or stand
 * a little proud of each other so that seams and coinciding faces don't show. Sofa and Armchair
 * are two sizes of Upholstered. TvStand and TvPicture are separate models that share one set of
 * dimensions, so that the picture fits the set when both are placed alike.
 */
#include "content/models/furniture.h"

#include "content/models/shapes.h"

namespace content::models {

namespace {

// Props are seen small from the camera: a bevel reads as round under smooth normals.
constexpr float kProp = .5f;
// Coarser still, for thin or small parts whose rounding hardly shows.
constexpr float kSmall = .375f;

// The desk's worktop and all that lies on it are measured from this height, so they follow when it
// changes.
constexpr float kDeskHeight = .82f;
constexpr float kDeskDepth = .8f;
// The pitch from seat to seat, not the width of a cushion: cushions are .08 narrower, which leaves
// that much gap between neighbours.
constexpr float kSeatWidth = .66f;
// The middle of the cushion; at .14 thick, its top is at .42 + .07 = .49.
constexpr float kSeatHeight = .42f;

/// A seat of soft furniture: base, cushions, back and arms, `width` across.
Model Upholstered(float width, int cushions, Color body, Color cushion) {
    // Shared by every width, so that a sofa and an armchair side by side match in depth, arms and
    // back.
    constexpr float kDepth = .9f, kArm = .26f, kBack = .26f;
    Model m;
    m.RoundedBox(
        {.at = {0, .24f, 0}, .size = {width, .34f, kDepth}, .color = body, .radius = .12f, .detail = kProp});
    // The room between the arms, shared out evenly. For a width of 2.2 with two cushions: 2.2 -
    // .52 = 1.68, so .84 each. The width has to exceed both arms by more than .04 per cushion, or
    // the cushions' size falls to zero or below.
    const float inner = width - 2 * kArm;
    const float each = inner / static_cast<float>(cushions);
    // Cushion i is centred in its share: with .84 each, the middles are at x = -.42 and .42. Each
    // is .04 narrower than its share, which leaves a visible gap. In depth they run from -.23 to
    // .39, the rear .04 tucked into the back, whose face is at -.19.
    for (int i = 0; i < cushions; ++i)
        m.RoundedBox({.at = {-inner * .5f + each * (static_cast<float>(i) + .5f), .49f, .08f},
                      .size = {each - .04f, .18f, kDepth - kBack - .02f},
                      .color = cushion,
                      .radius = .08f,
                      .detail = kProp});
    // Centred at z = -.32, so that its rear face is flush with that of the base at -.45.
    m.RoundedBox({.at = {0, .62f, -(kDepth - kBack) * .5f},
                  .size = {width, .64f, kBack},
                  .color = body,
                  .radius = .12f,
                  .detail = kProp});
    // The outer faces line up with the ends of the base; the inner ones are where the cushions'
    // share begins, at x = .84 for a width of 2.2.
    for (int side = -1; side <= 1; side += 2)
        m.RoundedBox({.at = {side * (width - kArm) * .5f, .44f, .02f},
                      .size = {kArm, .5f, kDepth - .04f},
                      .color = body,
                      .radius = .12f,
                      .detail = kProp});
    return m;
}

}  // namespace

Model ReceptionDesk(float length) {
    Model m;
    m.RoundedBox({.at = {0, kDeskHeight * .5f, 0},
                  .size = {length, kDeskHeight, kDeskDepth},
                  .color = palette::kDesk,
                  .radius = .12f,
                  .detail = 1});
    // Overhangs the body by .08 at each end, by .05 in front and by .15 behind, where the shift of
    // -.05 in z adds to the extra depth.
    m.RoundedBox({.at = {0, kDeskHeight + .05f, -.05f},
                  .size = {length + .16f, .1f, kDeskDepth + .2f},
                  .color = palette::kDeskTop,
                  .radius = .05f,
                  .detail = kProp});
    m.RoundedBox({.at = {0, kDeskHeight * .6f, kDeskDepth * .5f},
                  .size = {length - .4f, .12f, .04f},
                  .color = palette::kDeskTop,
                  .radius = .02f,
                  .detail = kProp});
    // On top, facing whoever works behind it.
    const float top = kDeskHeight + .1f;
    // Things on the desk are placed by fractions of its length but keep their own size: at 3.2
    // long the laptop is at x = -.7 and the cup at 1.34. On a much shorter desk they would run
    // into each other.
    m.RoundedBox({.at = {-length * .22f, top + .015f, -.12f},
                  .size = {.52f, .03f, .36f},
                  .color = palette::kLaptop,
                  .radius = .015f,
                  .detail = kSmall});
    // The lid stands at the +Z edge of the laptop's base, so the screen looks towards -Z, the
    // worker's side.
    m.RoundedBox({.at = {-length * .22f, top + .18f, .08f},
                  .size = {.52f, .34f, .03f},
                  .rotation = {-12, 0, 0},
                  .color = palette::kLaptop,
                  .radius = .015f,
                  .detail = kSmall});
    // Has the lid's height and tilt, so that the two stay parallel, and sits .018 nearer the
    // worker. With half thicknesses of .005 and .015, its face comes out about .008 in front of
    // the lid; change the tilt of both together.
    m.RoundedBox({.at = {-length * .22f, top + .18f, .062f},
                  .size = {.44f, .27f, .01f},
                  .rotation = {-12, 0, 0},
                  .color = palette::kLaptopScreen,
                  .radius = 0});
    m.RoundedBox({.at = {length * .12f, top + .02f, 0},
                  .size = {.34f, .04f, .28f},
                  .rotation = {0, 12, 0},
                  .color = palette::kFolder,
                  .radius = .015f,
                  .detail = kSmall});
    m.RoundedBox({.at = {length * .32f, top + .03f, -.1f},
                  .size = {.28f, .06f, .22f},
                  .rotation = {0, -8, 0},
                  .color = palette::kPaper,
                  .radius = 0});
    m.Cylinder({.at = {length * .42f, top + .08f, .1f},
                .size = {.12f, .16f, .12f},
                .color = palette::kShirtYellow,
                .radius = .02f,
                .detail = kSmall});
    return m;
}

Model SeatRow(int seats, Color first, Color second) {
    const float length = kSeatWidth * static_cast<float>(seats);
    Model m;
    m.RoundedBox({.at = {0, .26f, -.05f},
                  .size = {length, .07f, .14f},
                  .color = palette::kMetal,
                  .radius = .03f,
                  .detail = kSmall});
    // The feet reach y = .26, the middle of the beam, so their tops are hidden inside it. They
    // stand .2 in from the ends: at x = -1.45 and 1.45 for five seats.
    for (int side = -1; side <= 1; side += 2)
        m.RoundedBox({.at = {side * (length * .5f - .2f), .13f, -.05f},
                      .size = {.08f, .26f, .44f},
                      .color = palette::kMetal,
                      .radius = .03f,
                      .detail = kSmall});
    for (int i = 0; i < seats; ++i) {
        // Even places take `first`, so an odd number of seats has that colour at both ends.
        const Color c = i % 2 == 0 ? first : second;
        // The row is centred on the origin: five seats are 3.3 long, with middles from x = -1.32
        // to 1.32.
        const float x = -length * .5f + kSeatWidth * (static_cast<float>(i) + .5f);
        m.RoundedBox({.at = {x, kSeatHeight, .02f},
                      .size = {kSeatWidth - .08f, .14f, .54f},
                      .color = c,
                      .radius = .06f,
                      .detail = kProp});
        // The negative turn about X leans the top back towards -Z. The lower edge starts just
        // below the cushion's top, so no gap opens between them.
        m.RoundedBox({.at = {x, kSeatHeight + .3f, -.26f},
                      .size = {kSeatWidth - .08f, .5f, .12f},
                      .rotation = {-8, 0, 0},
                      .color = c,
                      .radius = .06f,
                      .detail = kProp});
    }
    return m;
}

// Each of the two cushions comes out .8 wide.
Model Sofa(Color body, Color cushion) {
    return Upholstered(2.2f, 2, body, cushion);
}

// Half the sofa's width, but with arms of the same thickness, so its one cushion is .54 wide and
// not .8.
Model Armchair(Color body, Color cushion) {
    return Upholstered(1.1f, 1, body, cushion);
}

Model CoffeeTable() {
    Model m;
    m.Cylinder({.at = {0, .38f, 0},
                .size = {.95f, .07f, .95f},
                .color = palette::kTable,
                .radius = .03f,
                .detail = .75f});
    // Runs from .02 to .36, ending inside the foot plate below and the table top above; both ends
    // are hidden, so they need no rounding.
    m.Cylinder({.at = {0, .19f, 0},
                .size = {.14f, .34f, .14f},
                .color = palette::kMetal,
                .radius = 0,
                .detail = kSmall});
    m.Cylinder({.at = {0, .02f, 0},
                .size = {.5f, .04f, .5f},
                .color = palette::kMetal,
                .radius = .01f,
                .detail = kSmall});
    m.RoundedBox({.at = {-.12f, .43f, .05f},
                  .size = {.3f, .02f, .22f},
                  .rotation = {0, 20, 0},
                  .color = palette::kBedPink,
                  .radius = 0});
    m.Cylinder({.at = {.18f, .47f, -.12f},
                .size = {.1f, .12f, .1f},
                .color = palette::kShirtBlue,
                .radius = .015f,
                .detail = kSmall});
    return m;
}

Model Bench(float length) {
    Model m;
    m.RoundedBox({.at = {0, .42f, 0},
                  .size = {length, .09f, .5f},
                  .color = palette::kWood,
                  .radius = .04f,
                  .detail = kProp});
    m.RoundedBox({.at = {0, .7f, -.24f},
                  .size = {length, .26f, .07f},
                  .rotation = {-10, 0, 0},
                  .color = palette::kWood,
                  .radius = .03f,
                  .detail = kProp});
    // Each end piece is .6 high: it passes through the seat, whose top is at .465, and reaches the
    // lower edge of the backrest at about .57, so that one piece carries both. A `length` near .44
    // or less would bring the two together.
    for (int side = -1; side <= 1; side += 2)
        m.RoundedBox({.at = {side * (length * .5f - .22f), .3f, -.04f},
                      .size = {.1f, .6f, .46f},
                      .color = palette::kWoodDark,
                      .radius = .03f,
                      .detail = kSmall});
    return m;
}

Model WaterCooler() {
    Model m;
    m.RoundedBox({.at = {0, .5f, 0},
                  .size = {.44f, 1, .44f},
                  .color = palette::kDeskTop,
                  .radius = .08f,
                  .detail = kProp});
    // Centred on the front face at z = .22, so half of its .04 depth stands out.
    m.RoundedBox({.at = {0, .62f, .22f},
                  .size = {.26f, .14f, .04f},
                  .color = palette::kMetal,
                  .radius = .02f,
                  .detail = kSmall});
    m.Capsule({.at = {0, 1.24f, 0}, .size = {.34f, .5f, .34f}, .color = palette::kWater, .detail = kProp});
    return m;
}

namespace {
// These sizes are used by both TvStand and TvPicture. Put any change to the set here rather than
// in one of the two, or the picture will no longer lie on the screen.
constexpr float kTvCabinetHeight = .48f;
constexpr glm::vec3 kTvSize{1.3f, .78f, .08f};
constexpr float kTvLift = .06f;  // the set stands on a short foot
constexpr float kTvBezel = .06f;
}  // namespace

Model TvStand() {
    Model m;
    m.RoundedBox({.at = {0, kTvCabinetHeight * .5f, 0},
                  .size = {1.6f, kTvCabinetHeight, .48f},
                  .color = palette::kWood,
                  .radius = .05f,
                  .detail = kSmall});
    // Two door panels .7 wide with a gap of .06 between them, standing .01 out of the cabinet's
    // front.
    for (int side = -1; side <= 1; side += 2)
        m.RoundedBox({.at = {side * .38f, kTvCabinetHeight * .5f, .24f},
                      .size = {.7f, kTvCabinetHeight - .1f, .02f},
                      .color = palette::kWoodDark,
                      .radius = .01f,
                      .detail = kSmall});
    m.RoundedBox({.at = {0, kTvCabinetHeight + .015f, 0},
                  .size = {.42f, .03f, .24f},
                  .color = palette::kLaptop,
                  .radius = .01f,
                  .detail = kSmall});
    m.RoundedBox({.at = {0, kTvCabinetHeight + kTvLift * .5f, 0},
                  .size = {.08f, kTvLift, .06f},
                  .color = palette::kLaptop,
                  .radius = 0});
    // Its middle is at .48 + .06 + .39 = .93; TvPicture repeats this sum for its own height.
    m.RoundedBox({.at = {0, kTvCabinetHeight + kTvLift + kTvSize.y * .5f, 0},
                  .size = kTvSize,
                  .color = palette::kLaptop,
                  .radius = .03f,
                  .detail = kSmall});
    return m;
}

// Uses the coordinates of TvStand, so it has to be placed at the same point and with the same
// heading, as BuildChillZone does.
Model TvPicture() {
    // Patterns are shaded at the vertices, so the pane is cut into upright strips for its bands to show.
    constexpr int kStrips = 16;
    // Leaves the bezel free on all four sides: 1.3 - .12 = 1.18 wide and .78 - .12 = .66 high.
    const glm::vec2 pane{kTvSize.x - 2 * kTvBezel, kTvSize.y - 2 * kTvBezel};
    const float strip = pane.x / kStrips;
    Model m;
    // Strips are as wide as their pitch, about .074, and unrounded, so they meet edge to edge and
    // read as one pane. Their backs touch the set's front at z = .04 and their faces are .01 ahead
    // of it.
    for (int i = 0; i < kStrips; ++i)
        m.RoundedBox({.at = {-pane.x * .5f + strip * (static_cast<float>(i) + .5f),
                             kTvCabinetHeight + kTvLift + kTvSize.y * .5f, kTvSize.z * .5f + .005f},
                      .size = {strip, pane.y, .01f},
                      .color = palette::kLaptopScreen,
                      .radius = 0});
    return m;
}

Model VendingMachine(Color body) {
    constexpr glm::vec3 kSize{1, 1.5f, .7f};
    // The bottles' start and spacing below are literals fitted to these counts and to the pane;
    // another row or column needs them worked out again.
    constexpr int kRows = 3, kColumns = 4;
    constexpr Color kDrinks[] = {palette::kShirtYellow, palette::kShirtBlue, palette::kBedPink,
                                 palette::kLeafLight};
    const float front = kSize.z * .5f;
    Model m;
    m.RoundedBox({.at = {0, kSize.y * .5f, 0}, .size = kSize, .color = body, .radius = .1f, .detail = kProp});
    m.RoundedBox({.at = {-.1f, .88f, front},
                  .size = {.64f, .92f, .04f},
                  .color = palette::kWindow,
                  .radius = .04f,
                  .detail = kSmall});
    // The grid is centred on the pane: columns at x = -.34 to .14 about -.1, rows at y = .6 to
    // 1.16 about .88. The bottles reach z = .405, past the pane's face at .37, so they show in
    // front of it. Adding row and column shifts the colours by one per row, so no bottle has its
    // own colour beside, above or below it.
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            m.Capsule({.at = {-.34f + .16f * static_cast<float>(column), .6f + .28f * static_cast<float>(row),
                              front + .01f},
                       .size = {.09f, .2f, .09f},
                       .color = kDrinks[(row + column) % std::size(kDrinks)],
                       .detail = .25f});
    // Starts at x = .29, clear of the pane's edge at .22.
    m.RoundedBox({.at = {.36f, .95f, front},
                  .size = {.14f, .36f, .04f},
                  .color = palette::kDeskTop,
                  .radius = .02f,
                  .detail = kSmall});
    m.RoundedBox({.at = {-.1f, .24f, front},
                  .size = {.6f, .16f, .05f},
                  .color = palette::kLaptop,
                  .radius = .03f,
                  .detail = kSmall});
    return m;
}

}  // namespace content::models
