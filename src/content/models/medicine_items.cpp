/*
 * Builds the medicines of the later levels out of simple primitives, each function putting
 * together a fresh Model and returning it by value. MedicineItem in medicine.cpp picks one by
 * type, and MedicineStand then repeats that model eight to twelve times, so every extra segment
 * here is paid for many times over. The functions share nothing but constants and can be called in
 * any order. Shapes are laid out round x = z = 0 and upwards from about y = 0, sized for a .4
 * square and a slot of kMedicineItemHeight. An item's length along x also has to stay under its
 * pitch in RowOf, or neighbours on a shelf run into each other.
 */
#include "content/models/medicine_items.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "content/models/medicine.h"
#include "content/models/shapes.h"

namespace content::models::items {

namespace {
using engine::Color;

// Items are a dozen pixels across in the game and repeat by the dozen on a stand: few segments, and colours
// that tell them apart.
constexpr float kDetail = .6f;
// A coarser share of the full segment count than kDetail, for trim and small parts. The gems below
// show the scale: .5 gives eight sides and .375 gives six.
constexpr float kLow = .4f;
// The middle of the stack's slot, .1 above the item's base.
constexpr float kHalf = kMedicineItemHeight * .5f;
/// Lying along x: an upright shape turned onto its side.
constexpr glm::vec3 kAcross{0, 0, 90};

constexpr Color kWhite = Color::Hex("FFFFFF");
constexpr Color kSteel = Color::Hex("B7C2D6");
constexpr Color kSteelDark = Color::Hex("8A96AD");
constexpr Color kDark = Color::Hex("2F3352");
}  // namespace

// Drum, hoops and lid markings are separate solids pushed slightly into one another, so that no
// two visible faces lie in the same plane.
Model RadioactiveBarrel() {
    constexpr Color kYellow = Color::Hex("FFD23E");
    constexpr Color kOoze = Color::Hex("8CFF3A");
    constexpr float kWidth = .25f, kHeight = .18f;
    Model m;
    m.Cylinder({.at = {0, kHeight * .5f, 0},
                .size = {kWidth, kHeight, kWidth},
                .color = kYellow,
                .radius = .02f,
                .detail = .5f});
    // The hoops are .014 wider than the drum, so they stand .007 proud of it all round; at equal
    // width the two surfaces would flicker. They sit .05 below and above the drum's middle at .09.
    for (const float y : {.04f, .14f})
        m.Cylinder({.at = {0, y, 0},
                    .size = {kWidth + .014f, .028f, kWidth + .014f},
                    .color = kDark,
                    .radius = 0,
                    .detail = kLow});
    // The hazard sign on the lid: three blades round a dot.
    for (int i = 0; i < 3; ++i) {
        // The blades point at 30, 150 and 270 degrees, measured from +x towards +z.
        const float a = glm::radians(30.f + 120.f * static_cast<float>(i));
        // A positive turn about y swings +x towards -z, so the angle is negated to keep each
        // blade's long side pointing outwards. A blade centred .05 out and .06 long covers .02 to
        // .08, which leaves a gap round the dot of radius .015.
        m.Sphere({.at = {std::cos(a) * .05f, kHeight + .002f, std::sin(a) * .05f},
                  .size = {.06f, .012f, .05f},
                  .rotation = {0, -glm::degrees(a), 0},
                  .color = kDark,
                  .detail = kLow});
    }
    // Spans .176 to .188 in height: its underside is sunk in the lid at .18, so no gap shows
    // beneath it.
    m.Cylinder({.at = {0, kHeight + .002f, 0},
                .size = {.03f, .012f, .03f},
                .color = kDark,
                .radius = 0,
                .detail = kLow});
    // Ooze pooled at the back of the lid and running down the front.
    m.Sphere(
        {.at = {-.04f, kHeight + .004f, -.06f}, .size = {.12f, .03f, .08f}, .color = kOoze, .detail = kLow});
    // The drip runs from .095 up to .195, its head above the lid at .18, so it seems to come over
    // the edge. Its centre lies just inside the drum's front, and the outer part bulges out.
    m.Capsule({.at = {.06f, kHeight - .035f, kWidth * .5f - .005f},
               .size = {.05f, .1f, .03f},
               .color = kOoze,
               .detail = kLow});
    return m;
}

// A double helix lying along x, drawn as straight rods between sampled points: a rung joins the
// two strands at each sample, and each strand runs on to the next sample.
Model Dna() {
    constexpr Color kStrands[] = {Color::Hex("8A5CFF"), Color::Hex("25C2C9")};
    constexpr Color kRungs[] = {Color::Hex("FF7FA8"), Color::Hex("FFD23E")};
    // Six samples make six rungs but only five lengths of each strand.
    constexpr int kSteps = 6;
    // Each step turns 65 degrees, so the five steps come to 325, a little short of a full turn.
    // With a radius of .06 round kHalf, the rods' centre lines stay between y .04 and .16.
    constexpr float kLength = .34f, kRadius = .06f, kStrand = .05f, kTurn = 65;
    // The point of a strand at sample i. Strand 1 is half a turn from strand 0, so a rung always
    // crosses the axis and is .12 long. Dividing by kSteps - 1 puts the first sample at x -.17 and
    // the last at .17, .068 apart.
    auto at = [](int i, int strand) {
        const float a = glm::radians(kTurn * static_cast<float>(i) + 180.f * static_cast<float>(strand));
        return glm::vec3(-kLength * .5f + kLength * static_cast<float>(i) / (kSteps - 1),
                         kHalf + std::sin(a) * kRadius, std::cos(a) * kRadius);
    };
    Model m;
    for (int i = 0; i < kSteps; ++i) {
        m.Append(Rod(at(i, 0), at(i, 1), .024f, kRungs[i % 2], .25f));
        // The last sample has a rung but no successor, so the strands stop there.
        for (int s = 0; s < 2; ++s)
            if (i + 1 < kSteps) m.Append(Rod(at(i, s), at(i + 1, s), kStrand, kStrands[s], .3f));
    }
    return m;
}

// Bulb, neck, nozzle and tip share one axis at y .095, half the bulb's height, so the bulb rests
// on y = 0. Together they reach from x -.19 to .208, which almost fills the stand's pitch of .4:
// lengthening the nozzle would make neighbours touch.
Model Enema() {
    constexpr Color kRubber = Color::Hex("FF5B4A");
    constexpr Color kRubberShine = Color::Hex("FF9A8A");
    Model m;
    m.Sphere({.at = {-.08f, .095f, 0}, .size = {.22f, .19f, .19f}, .color = kRubber, .detail = kDetail});
    m.Sphere({.at = {-.11f, .16f, .04f}, .size = {.06f, .03f, .05f}, .color = kRubberShine, .detail = kLow});
    // The neck of the bulb, then the nozzle tapering to a rounded tip.
    m.Cone({.at = {.05f, .095f, 0},
            .size = {.09f, .08f, .09f},
            .rotation = {0, 0, -90},
            .color = kRubber,
            .detail = kLow},
           .45f);
    // Covers x .075 to .195, starting inside the neck, which ends at .09. A turn of -90 about z
    // points the narrow end to +x.
    m.Cone({.at = {.135f, .095f, 0},
            .size = {.045f, .12f, .045f},
            .rotation = {0, 0, -90},
            .color = kWhite,
            .detail = kLow},
           .5f);
    // Centred on the nozzle's end at .195, so half of it shows as the rounding.
    m.Sphere({.at = {.195f, .095f, 0}, .size = glm::vec3(.026f), .color = kWhite, .detail = kLow});
    return m;
}

// A cell lying on its side, its axis one radius above y = 0. The dark and copper parts together
// span kLength, from -.16 to .16, and the terminal sticks out beyond.
Model Battery() {
    constexpr Color kCopper = Color::Hex("FF9A1F");
    constexpr Color kBolt = Color::Hex("FFE14D");
    constexpr float kDiameter = .16f, kLength = .32f, kAxis = kDiameter * .5f;
    Model m;
    m.Cylinder({.at = {-.04f, kAxis, 0},
                .size = {kDiameter, kLength - .08f, kDiameter},
                .rotation = kAcross,
                .color = kDark,
                .radius = .015f,
                .detail = kDetail});
    // Covers x .06 to .16 while the dark part ends at .08. The overlap of .02 is more than the
    // .015 rounding of either edge, so no groove shows between them.
    m.Cylinder({.at = {kLength * .5f - .05f, kAxis, 0},
                .size = {kDiameter, .1f, kDiameter},
                .rotation = kAcross,
                .color = kCopper,
                .radius = .015f,
                .detail = kDetail});
    // Starts at x .155, inside the copper end, and shows .025 of its length.
    m.Cylinder({.at = {kLength * .5f + .01f, kAxis, 0},
                .size = {.06f, .03f, .06f},
                .rotation = kAcross,
                .color = kSteel,
                .radius = .008f,
                .detail = kLow});
    // A bolt of lightning along the top, where the camera looks.
    constexpr float kTop = kDiameter + .002f;
    // Three strokes make the zigzag. Each starts .01 back from where the last one ended, so the
    // corners close without a gap. The rods' centre lines run just above the crest of the cell, at
    // .162.
    m.Append(Rod({-.15f, kTop, .03f}, {-.05f, kTop, -.01f}, .03f, kBolt, kLow));
    m.Append(Rod({-.06f, kTop, -.012f}, {-.03f, kTop, .03f}, .03f, kBolt, kLow));
    m.Append(Rod({-.04f, kTop, .028f}, {.06f, kTop, -.02f}, .03f, kBolt, kLow));
    return m;
}

// A capsule lying along x, with spots sunk into its skin and hairs rooted inside it; both are
// placed from the body's axis at kAxis, so they move with it.
Model Bacterium() {
    constexpr Color kBody = Color::Hex("7BE04A");
    constexpr Color kSpot = Color::Hex("3FA83A");
    constexpr Color kHair = Color::Hex("B8F27A");
    constexpr float kAxis = .09f;
    Model m;
    m.Capsule(
        {.at = {0, kAxis, 0}, .size = {.16f, .3f, .16f}, .rotation = kAcross, .color = kBody, .detail = .5f});
    // Offsets from the body's axis: x runs along it, y and z lead away from it. Every y is
    // positive, which keeps the spots on the upper half, in the camera's view. Scaled by 1.1, the
    // first lies .069 from the axis against the body's radius of .08, so only its outer part
    // shows.
    constexpr glm::vec3 kSpots[] = {{-.07f, .055f, .03f}, {.04f, .06f, .05f}, {.01f, .04f, -.05f}};
    for (const glm::vec3 s : kSpots)
        m.Sphere({.at = glm::vec3(s.x, kAxis, 0) + glm::vec3(0, s.y, s.z) * 1.1f,
                  .size = {.06f, .05f, .05f},
                  .color = kSpot,
                  .detail = kLow});
    // Hairs fanning out of the top and the ends.
    constexpr float kHairs[] = {-125, -80, -40, 0, 40, 80, 125};
    // Degrees from straight up, positive towards +x. At 125 either way the hair points out past
    // the end and slightly down.
    for (const float deg : kHairs) {
        const float a = glm::radians(deg);
        // Not of unit length: at 0 degrees it is {0, .6, .25}, about .65 long. Hence the normalize
        // below, which makes every hair stand out by the same .045.
        const glm::vec3 out{std::sin(a), std::cos(a) * .6f, std::cos(a) * .25f};
        // The root lies under the skin, so no gap opens at the base: at 0 degrees it is .071 from
        // the axis, inside the radius of .08.
        const glm::vec3 root = glm::vec3(out.x * .14f, kAxis + out.y * .11f, out.z * .1f);
        m.Append(Rod(root, root + glm::normalize(out) * .045f, .018f, kHair, .3f));
    }
    return m;
}

// The pail's profile is a line of radius and height pairs: from the middle of the base up the
// outside, over the rim, down the inside and back to the axis at the water level. There is no
// hollow below the water, so lowering kWaterLevel also lowers the bottom that is seen.
Model BucketWithWater() {
    constexpr Color kBucket = Color::Hex("FF5A5A");
    constexpr Color kWater = Color::Hex("63CCFF");
    constexpr Color kShine = Color::Hex("D8F4FF");
    constexpr float kRim = .15f, kWaterLevel = .12f;
    Model m;
    // The pail, its rim turned in down to the water.
    m.Lathe({.color = kBucket, .detail = kDetail}, {{0, 0},
                                                    {.1f, 0},
                                                    {.106f, .006f},
                                                    {.14f, kRim},
                                                    {.125f, kRim},
                                                    {.12f, kWaterLevel},
                                                    {0, kWaterLevel}});
    // Rounds off the rim, which is only .015 wide in the profile.
    m.Torus({.at = {0, kRim - .008f, 0}, .size = {.29f, .024f, .29f}, .color = kBucket, .detail = kLow},
            .022f);
    // With a radius of .1225 the disc reaches just into the pail's inner wall, about .121 there,
    // so no red shows between water and pail.
    m.Cylinder({.at = {0, kWaterLevel + .004f, 0},
                .size = {.245f, .008f, .245f},
                .color = kWater,
                .radius = 0,
                .detail = kDetail});
    // Centred on the water's surface at .128, so the upper half of this flat glint shows.
    m.Sphere({.at = {-.04f, kWaterLevel + .008f, .03f},
              .size = {.07f, .006f, .03f},
              .color = kShine,
              .detail = kLow});
    // A wire handle arching over, flattened to keep under the next item.
    m.Torus({.at = {0, kRim - .01f, 0},
             .size = {.28f, .12f, .12f},
             .rotation = {90, 0, 0},
             .color = kSteelDark,
             .detail = kLow},
            .016f);
    return m;
}

// Stacked from the bottom up, each part starting inside the one below: the canister ends at .06,
// the neck starts at .055 and ends at .085, and the plate starts at .078. Moving one part means
// moving those above it.
Model GasBurner() {
    constexpr Color kCanister = Color::Hex("2FC7CF");
    constexpr Color kBand = Color::Hex("FFFFFF");
    constexpr Color kFlame = Color::Hex("FF7A1F");
    constexpr Color kFlameCore = Color::Hex("FFE14D");
    constexpr Color kGasBlue = Color::Hex("3D7BFF");
    Model m;
    m.Cylinder(
        {.at = {0, .03f, 0}, .size = {.22f, .06f, .22f}, .color = kCanister, .radius = .02f, .detail = kLow});
    // Stands .003 proud of the canister, enough to keep the two surfaces apart.
    m.Cylinder(
        {.at = {0, .03f, 0}, .size = {.226f, .024f, .226f}, .color = kBand, .radius = .004f, .detail = kLow});
    m.Cylinder(
        {.at = {0, .07f, 0}, .size = {.05f, .03f, .05f}, .color = kSteel, .radius = 0, .detail = kLow});
    m.Cylinder({.at = {0, .085f, 0},
                .size = {.15f, .014f, .15f},
                .color = kSteelDark,
                .radius = .004f,
                .detail = kLow});
    // A ring of blue gas at the burner, and a tall flame rising out of it.
    m.Torus({.at = {0, .095f, 0}, .size = {.12f, .02f, .12f}, .color = kGasBlue, .detail = kLow}, .022f);
    // The ball is widest, .12, at y .12. The cone after it has the same width at its base, at y
    // .11, so the two merge into one teardrop.
    m.Sphere({.at = {0, .12f, 0}, .size = {.12f, .08f, .12f}, .color = kFlame, .detail = kLow});
    m.Cone({.at = {0, .16f, 0}, .size = {.12f, .1f, .12f}, .color = kFlame, .detail = kLow});
    // Set .025 towards the front so that it breaks through the orange flame; on the same axis it
    // would be hidden inside.
    m.Cone({.at = {0, .145f, .025f}, .size = {.07f, .09f, .05f}, .color = kFlameCore, .detail = kLow});
    return m;
}

// Two mirrored halves crossing at kPivot, standing upright in the x-y plane. From the left loop to
// the points they are about .4 long, which is why RowOf gives them a wider pitch of .5.
Model Scissors() {
    constexpr Color kHandle = Color::Hex("FF4FA0");
    constexpr glm::vec3 kPivot{.02f, .1f, 0};
    constexpr float kOpen = 15;
    Model m;
    // One half for each pass. With side 1 the blade rises to the right and its loop hangs below
    // the pivot; with side -1 it is the other way round, which makes the halves cross.
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        const float a = glm::radians(kOpen * s);
        // Unit direction of the blade, so the factors on it below are plain distances from the
        // pivot.
        const glm::vec3 along{std::cos(a), std::sin(a), 0};
        // A blade out to the right, tapering to its point.
        m.RoundedBox({.at = kPivot + along * .08f + glm::vec3(0, 0, s * .006f),
                      .size = {.16f, .04f, .012f},
                      .rotation = {0, 0, kOpen * s},
                      .color = kSteel,
                      .radius = .006f,
                      .detail = kLow});
        // The blade covers 0 to .16 from the pivot and this point .16 to .21, so they meet end to
        // end. The cone stands along +y before turning, hence the -90: the upper blade's point
        // turns by -75, the lower one's by -105. The shift of .006 in z, half the thickness, lays
        // the two blades side by side instead of through each other.
        m.Cone({.at = kPivot + along * .185f + glm::vec3(0, 0, s * .006f),
                .size = {.04f, .05f, .012f},
                .rotation = {0, 0, kOpen * s - 90},
                .color = kSteel,
                .detail = kLow});
        // Its shank crossing the pivot to a loop on the left.
        const glm::vec3 loop = kPivot + glm::vec3(-.145f, -s * .048f, 0);
        // Ends .04 to the right of the loop's centre, within the ring's half-width of .05, so the
        // shank joins the ring and leaves the hole open.
        m.Append(Rod(kPivot, loop + glm::vec3(.04f, 0, 0), .03f, kHandle, kLow));
        m.Torus({.at = loop,
                 .size = {.1f, .085f, .085f},
                 .rotation = {90, 0, 0},
                 .color = kHandle,
                 .detail = kLow},
                .026f);
    }
    // The pin runs along z. At .04 long it shows .008 on either side of the two blades, which are
    // .024 thick together.
    m.Cylinder({.at = kPivot,
                .size = {.03f, .04f, .03f},
                .rotation = {90, 0, 0},
                .color = kDark,
                .radius = 0,
                .detail = kLow});
    return m;
}

Model PasteTube() {
    constexpr Color kTube = Color::Hex("FFFFFF");
    constexpr Color kBand = Color::Hex("2FC7CF");
    constexpr Color kCap = Color::Hex("FF4F6D");
    // The lathe's x becomes height once the tube is turned on its side, so kFlat squashes it
    // vertically: the widest radius, .068, is .058 tall. The axis is that plus .002, about .06
    // above the base.
    constexpr float kFlat = .85f, kAxis = .068f * kFlat + .002f;
    Model m;
    // A flattened tube swelling from the crimp to the shoulder.
    m.Lathe(
        {.at = {-.02f, kAxis, 0},
         .size = {kFlat, 1, 1},
         .rotation = {0, 0, -90},
         .color = kTube,
         .detail = kDetail},
        {{0, -.15f}, {.03f, -.15f}, {.06f, -.05f}, {.068f, .06f}, {.06f, .1f}, {.03f, .125f}, {0, .125f}});
    // The tube is oval here, so the band is too: .124 high and .142 across. That leaves it about
    // .006 proud of the tube on every side.
    m.Cylinder({.at = {.0f, kAxis, 0},
                .size = {.124f, .05f, .142f},
                .rotation = kAcross,
                .color = kBand,
                .radius = .01f,
                .detail = kDetail});
    // Flat and wide, like a squeezed end. It covers x -.2 to -.15 and so encloses the tube's end
    // at -.17.
    m.RoundedBox({.at = {-.175f, kAxis, 0},
                  .size = {.05f, .03f, .15f},
                  .color = kBand,
                  .radius = .01f,
                  .detail = kLow});
    // Starts at x .1, before the tube ends at .105, so the cap has no gap behind it.
    m.Cylinder({.at = {.135f, kAxis, 0},
                .size = {.07f, .07f, .07f},
                .rotation = kAcross,
                .color = kCap,
                .radius = .012f,
                .detail = kLow});
    return m;
}

// Two capsules end to end along x, covering -.185 to .015 and -.015 to .185. The total of .37 just
// fits the stand's pitch of .4.
Model LongPill() {
    constexpr Color kBlue = Color::Hex("3D7BFF");
    constexpr Color kYellow = Color::Hex("FFD23E");
    constexpr Color kShine = Color::Hex("FFF3B8");
    constexpr float kDiameter = .13f, kAxis = kDiameter * .5f + .005f;
    Model m;
    m.Capsule({.at = {-.085f, kAxis, 0},
               .size = {kDiameter, .2f, kDiameter},
               .rotation = kAcross,
               .color = kBlue,
               .detail = kDetail});
    m.Capsule({.at = {.085f, kAxis, 0},
               .size = {kDiameter * .98f, .2f, kDiameter * .98f},
               .rotation = kAcross,
               .color = kYellow,
               .detail = kDetail});
    m.Sphere({.at = {.09f, kAxis + .045f, .02f}, .size = {.1f, .02f, .03f}, .color = kShine, .detail = kLow});
    return m;
}

// A square carton with a gable roof whose ridge runs along x. The roof's heights are worked out
// from kBody and kWidth, so those two can be changed together with it.
Model Milk() {
    constexpr Color kCarton = Color::Hex("FFFFFF");
    constexpr Color kBlue = Color::Hex("3D9BFF");
    constexpr float kWidth = .16f, kBody = .11f;
    Model m;
    m.RoundedBox(
        {.at = {0, kBody * .5f, 0}, .size = {kWidth, kBody, kWidth}, .color = kCarton, .radius = .012f});
    // The gable: a square prism turned on its edge, its lower half in the carton; a seam along its ridge.
    constexpr float kSide = kWidth * .7071f;
    // A square of side kWidth * .7071 has a diagonal of kWidth. Turned by 45 degrees about the
    // carton's top edge height, it meets the front and back walls at z .08 either way and peaks at
    // .11 + .08 = .19. It is .004 shorter along x, so its ends don't share a plane with the
    // carton's sides.
    m.RoundedBox({.at = {0, kBody, 0},
                  .size = {kWidth - .004f, kSide, kSide},
                  .rotation = {45, 0, 0},
                  .color = kCarton,
                  .radius = .006f});
    for (int side = -1; side <= 1; side += 2)
        m.RoundedBox({.at = {0, kBody + .035f, static_cast<float>(side) * .037f},
                      .size = {kWidth + .002f, .02f, .06f},
                      .rotation = {static_cast<float>(side) * -45, 0, 0},
                      .color = kBlue,
                      .radius = 0});
    // Straddles the ridge at .19: its lower edge, at .184, is sunk into the roof.
    m.RoundedBox({.at = {0, kBody + kWidth * .5f + .006f, 0},
                  .size = {kWidth, .024f, .016f},
                  .color = kBlue,
                  .radius = .005f});
    // A blue band and a white drop on the front.
    for (const float z : {kWidth * .5f, -kWidth * .5f})
        m.RoundedBox(
            {.at = {0, kBody * .45f, z}, .size = {kWidth + .006f, .05f, .008f}, .color = kBlue, .radius = 0});
    // Reaches z .091 while the band's face is at .084, so the drop stands out in front of it.
    m.Sphere({.at = {0, kBody * .42f, kWidth * .5f + .006f},
              .size = {.03f, .04f, .01f},
              .color = kCarton,
              .detail = kLow});
    return m;
}

// The potion itself is the round body, turned from a profile that is widest, .096, at y .075 and
// closes on the axis at .145. The glass neck starts at .135, inside the shoulder.
Model Bottle() {
    constexpr Color kPotion = Color::Hex("3FD46A");
    constexpr Color kGlass = Color::Hex("D6F5FF");
    constexpr Color kCork = Color::Hex("C98A4B");
    constexpr Color kShine = Color::Hex("C8FFD6");
    Model m;
    m.Lathe(
        {.color = kPotion, .detail = kDetail},
        {{0, 0}, {.05f, .004f}, {.085f, .035f}, {.096f, .075f}, {.085f, .115f}, {.045f, .14f}, {0, .145f}});
    m.Cylinder(
        {.at = {0, .16f, 0}, .size = {.06f, .05f, .06f}, .color = kGlass, .radius = .008f, .detail = kLow});
    // Starts at .1725 while the neck ends at .185, so the cork looks pushed in.
    m.Cylinder(
        {.at = {0, .19f, 0}, .size = {.05f, .035f, .05f}, .color = kCork, .radius = .008f, .detail = kLow});
    m.Sphere({.at = {-.035f, .1f, .06f}, .size = {.03f, .05f, .02f}, .color = kShine, .detail = kLow});
    return m;
}

Model GemRed() {
    constexpr Color kRuby = Color::Hex("FF2E57");
    constexpr Color kRubyLight = Color::Hex("FF8AA0");
    constexpr Color kSparkle = Color::Hex("FFFFFF");
    constexpr float kWidth = .28f, kGirdle = .11f;
    constexpr float kFacets = .5f;  // eight sides
    Model m;
    // Turned over by 180 degrees, so the wide end is at the girdle, y .11, and the point is at y =
    // 0.
    m.Cone({.at = {0, kGirdle * .5f, 0},
            .size = {kWidth, kGirdle, kWidth},
            .rotation = {180, 0, 0},
            .color = kRuby,
            .detail = kFacets});
    // Has the same width and facet count as the cone below, so the edges meet at the girdle;
    // change both together. The table comes at .11 + .06 = .17.
    m.Cone({.at = {0, kGirdle + .03f, 0},
            .size = {kWidth, .06f, kWidth},
            .color = kRubyLight,
            .detail = kFacets},
           .55f);
    // A glint on the table.
    for (const float turn : {0.f, 90.f})
        m.RoundedBox({.at = {-.03f, kGirdle + .062f, .02f},
                      .size = {.08f, .006f, .016f},
                      .rotation = {0, turn + 45, 0},
                      .color = kSparkle,
                      .radius = 0});
    return m;
}

Model GemBlue() {
    constexpr Color kCrystal = Color::Hex("3DB8FF");
    constexpr Color kCrystalLight = Color::Hex("C9F0FF");
    constexpr Color kRock = Color::Hex("E8C79A");
    constexpr float kSides = .375f;  // six sides
    // One crystal of the cluster: where its foot stands, its lean in degrees about z, positive
    // towards -x, and the size of its shaft without the tip.
    struct Crystal {
        glm::vec3 at;
        float lean, width, height;
    };
    // The outer two lean away from the middle one: 28 degrees at x -.08 tips left, -30 at x .08
    // tips right. The feet at y .02 are inside the rock, which hides their cut ends.
    constexpr Crystal kCrystals[] = {{{0, .02f, 0}, 0, .09f, .12f},
                                     {{-.08f, .02f, .01f}, 28, .07f, .08f},
                                     {{.08f, .02f, -.01f}, -30, .075f, .09f}};
    Model m;
    m.Sphere({.at = {0, .025f, 0}, .size = {.28f, .06f, .18f}, .color = kRock, .detail = kLow});
    for (const Crystal& c : kCrystals) {
        // Built upright with its foot at the origin, so that the lean applied on appending swings
        // it about the foot, which stays in the rock.
        Model crystal;
        crystal.Cylinder({.at = {0, c.height * .5f, 0},
                          .size = {c.width, c.height, c.width},
                          .color = kCrystal,
                          .radius = 0,
                          .detail = kSides});
        // Half its height of .05 above the shaft's end, so it sits exactly on top; with equal
        // width and sides the facets run on into the tip. The middle crystal ends at .02 + .12 +
        // .05 = .19.
        crystal.Cone({.at = {0, c.height + .025f, 0},
                      .size = {c.width, .05f, c.width},
                      .color = kCrystalLight,
                      .detail = kSides});
        m.Append(crystal, c.at, {0, 0, c.lean});
    }
    return m;
}

}  // namespace content::models::items
