/*
 * Builds the themed ward props, each from simple shapes added to a new Model that is returned by
 * value. The functions don't depend on each other; they share only the colours, the two detail
 * levels and Lighter. A shape is placed by its centre, so a part resting on the floor has its y at
 * half its height. Parts set in a ring take x from the sine and z from the cosine, which puts
 * angle 0 at +Z. Details on a surface are sunk partly into it, so that they show without floating.
 */
#include "content/models/ward_themes.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "content/models/shapes.h"

namespace content::models {

namespace {
// Props stand by the dozen in a ward: half the usual rounding segments, and a third for the smallest.
constexpr float kProp = .5f;
constexpr float kSmall = .35f;
constexpr Color kIron = Color::Hex("3B3F5C");
constexpr Color kIronLight = Color::Hex("5A6080");
constexpr Color kGoo = Color::Hex("8CF24A");
constexpr Color kGooDark = Color::Hex("4FC23A");
constexpr Color kMarble = Color::Hex("F4F1EC");
constexpr Color kMarbleShade = Color::Hex("DCD6CF");
constexpr Color kStone = Color::Hex("A9AEBE");
constexpr Color kStoneDark = Color::Hex("8A90A3");
constexpr Color kGrass = Color::Hex("7FD65A");
constexpr Color kFlame = Color::Hex("FF8A2E");
constexpr Color kFlameCore = Color::Hex("FFE066");
constexpr Color kSnow = Color::Hex("FFFFFF");
constexpr Color kCarrot = Color::Hex("FF8A2E");
constexpr Color kGlass = Color::Hex("BFEFFF");
constexpr Color kSea = Color::Hex("4FC3F7");
constexpr Color kSand = Color::Hex("FFE0A3");
constexpr Color kWeed = Color::Hex("3FBF7F");
constexpr Color kFishA = Color::Hex("FF8A3D");
constexpr Color kFishB = Color::Hex("FFD23D");
constexpr Color kBarrel = Color::Hex("FFC933");
constexpr Color kBarrelBand = Color::Hex("E0A800");
constexpr Color kString = Color::Hex("DDE3F0");
// Lighter blends towards this white. It equals kSnow today, but tinting the snow must not tint the
// highlights on balloons and bubbles, so the two stay separate.
constexpr Color kWhite = Color::Hex("FFFFFF");

// Moves a colour towards white by the share t: 0 gives the colour back and 1 gives plain white.
// The callers here stay between 0 and .75.
Color Lighter(Color c, float t) {
    return Color::Lerp(c, kWhite, t);
}
}  // namespace

Model RadioactiveBarrel() {
    Model m;
    // The puddle is set off towards +X and +Z, reaching z = .4 while the drum's side ends at .25;
    // centred, it would lie mostly hidden under the drum.
    m.Append(Plate({.55f, .4f}, .012f, .15f, kGooDark), {.1f, 0, .2f});
    m.Cylinder(
        {.at = {0, .42f, 0}, .size = {.5f, .84f, .5f}, .color = kBarrel, .radius = .05f, .detail = kProp});
    for (float y : {.22f, .62f})
        m.Cylinder({.at = {0, y, 0},
                    .size = {.53f, .05f, .53f},
                    .color = kBarrelBand,
                    .radius = 0,
                    .detail = kProp});
    // The lid and its mark are stacked in thin steps: the lid's top is at .86, the blades' at .871
    // and the hub's at .877. Keep that order when changing a height, or a lower layer swallows the
    // one above. The lid is narrower than the drum, which leaves a yellow rim.
    m.Cylinder(
        {.at = {0, .85f, 0}, .size = {.36f, .02f, .36f}, .color = kIron, .radius = 0, .detail = kProp});
    // The mark: three blades round a hub.
    for (int i = 0; i < 3; ++i)
        m.RoundedBox({.at = {.09f * std::sin(glm::radians(120.f * i)), .865f,
                             .09f * std::cos(glm::radians(120.f * i))},
                      .size = {.1f, .012f, .12f},
                      .rotation = {0, 120.f * static_cast<float>(i), 0},
                      .color = kBarrel,
                      .radius = 0});
    m.Cylinder(
        {.at = {0, .87f, 0}, .size = {.06f, .014f, .06f}, .color = kBarrel, .radius = 0, .detail = kSmall});
    // Goo over the rim.
    m.Sphere({.at = {0, .84f, .2f}, .size = {.16f, .08f, .12f}, .color = kGoo, .detail = kSmall});
    // The drip is centred on the drum's side at .25, so its front half shows. Its top at .81 runs
    // into the blob on the rim, which reaches down to .80.
    m.Capsule({.at = {0, .66f, .25f}, .size = {.07f, .3f, .05f}, .color = kGoo, .detail = kSmall});
    return m;
}

Model Balloons(Color main) {
    // The colours and the tops go together by index, and the loop below counts to three, so a
    // fourth balloon needs an entry in both and a new count. If main is the yellow or the blue,
    // two balloons come out alike.
    const Color colours[] = {main, palette::kShirtYellow, palette::kShirtBlue};
    const glm::vec3 tops[] = {{0, 2.05f, 0}, {.22f, 1.85f, .12f}, {-.2f, 1.9f, -.12f}};
    Model m;
    m.Cylinder(
        {.at = {0, .06f, 0}, .size = {.22f, .12f, .22f}, .color = kIron, .radius = .03f, .detail = kSmall});
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 top = tops[i];
        // Centred at half its own length, the string runs upright from y = 0 to the balloon's top
        // point.
        m.RoundedBox({.at = {top.x, top.y * .5f, top.z},
                      .size = {.015f, top.y, .015f},
                      .color = kString,
                      .radius = 0});
        // The balloon's centre is .2 above the string's end and its half height is .22, so the
        // string ends .02 inside it. The tallest balloon therefore reaches 2.05 + .2 + .22 = 2.47.
        m.Sphere({.at = top + glm::vec3(0, .2f, 0),
                  .size = {.36f, .44f, .36f},
                  .color = colours[i],
                  .detail = kProp});
        m.Sphere({.at = top + glm::vec3(-.06f, .3f, .1f),
                  .size = glm::vec3(.08f),
                  .color = Lighter(colours[i], .6f),
                  .detail = kSmall});
    }
    return m;
}

Model Headstone() {
    Model m;
    m.RoundedBox({.at = {0, .04f, 0},
                  .size = {.58f, .08f, .34f},
                  .color = kStoneDark,
                  .radius = .03f,
                  .detail = kSmall});
    // The slab starts at y .07, a little inside the base, which ends at .08, so no seam shows
    // between them.
    m.RoundedBox(
        {.at = {0, .42f, 0}, .size = {.46f, .7f, .16f}, .color = kStone, .radius = .12f, .detail = kProp});
    // The stone's face is at z .08 and the cross ends at .095. The two bars share a depth and a
    // colour, so their overlap can't be seen. The crossbar sits .05 above the upright's middle,
    // which makes it a cross and not a plus.
    m.RoundedBox({.at = {0, .5f, .085f}, .size = {.06f, .3f, .02f}, .color = kStoneDark, .radius = 0});
    m.RoundedBox({.at = {0, .55f, .085f}, .size = {.2f, .06f, .02f}, .color = kStoneDark, .radius = 0});
    for (float x : {-.2f, .18f})
        m.Cone({.at = {x, .08f, .16f}, .size = {.14f, .14f, .1f}, .color = kGrass, .detail = kSmall});
    return m;
}

Model Snowman(Color scarf) {
    Model m;
    // The three balls sink into each other: the lowest ends at .69 where the middle one starts at
    // .61, and that ends at 1.11 where the head starts at 1.06. The lowest also dips .01 below the
    // floor, so it doesn't balance on a point.
    m.Sphere({.at = {0, .34f, 0}, .size = glm::vec3(.7f), .color = kSnow, .detail = kProp});
    m.Sphere({.at = {0, .86f, 0}, .size = glm::vec3(.5f), .color = kSnow, .detail = kProp});
    m.Sphere({.at = {0, 1.24f, 0}, .size = glm::vec3(.36f), .color = kSnow, .detail = kProp});
    m.Torus({.at = {0, 1.06f, 0}, .size = {.38f, .1f, .38f}, .color = scarf, .detail = kSmall}, .08f);
    m.RoundedBox({.at = {.1f, .92f, .2f},
                  .size = {.08f, .28f, .04f},
                  .rotation = {0, 0, -15},
                  .color = scarf,
                  .radius = .02f});
    // Turned 90 degrees about x, the cone's height lies along z. The nose runs from .14 to .34,
    // with its thick end buried in the head, whose radius is .18.
    m.Cone({.at = {0, 1.24f, .24f},
            .size = {.07f, .2f, .07f},
            .rotation = {90, 0, 0},
            .color = kCarrot,
            .detail = kSmall});
    for (float x : {-.07f, .07f})
        m.Sphere({.at = {x, 1.3f, .16f}, .size = glm::vec3(.05f), .color = kIron, .detail = kSmall});
    // At .06 above and below the ball's middle, a z of .245 puts the buttons on its curved
    // surface, about .25 from the centre, so they are half sunk. Moving one up or down needs a new
    // z.
    for (float y : {.8f, .92f})
        m.Sphere({.at = {0, y, .245f}, .size = glm::vec3(.05f), .color = kIron, .detail = kSmall});
    // The hat starts at 1.37, below the head's top at 1.42, so its tilt opens no gap under the
    // brim.
    m.Cylinder({.at = {0, 1.45f, 0},
                .size = {.26f, .16f, .26f},
                .rotation = {-10, 0, 0},
                .color = palette::kShirtBlue,
                .radius = .02f,
                .detail = kSmall});
    return m;
}

Model Brazier() {
    Model m;
    for (int i = 0; i < 3; ++i) {
        // One leg stands at the front, at z .18, and the other two at x .16 and -.16, z -.09.
        // Their tops at .44 end inside the bowl's wall, which hides them.
        const float a = glm::radians(120.f * static_cast<float>(i));
        m.RoundedBox({.at = {.18f * std::sin(a), .22f, .18f * std::cos(a)},
                      .size = {.05f, .44f, .05f},
                      .color = kIron,
                      .radius = 0});
    }
    // The outline is given as radius and height above y .38, and is turned round the axis. It goes
    // from the centre of the underside out to the rim at .32, then back in to the axis at a height
    // of .16, so the bowl is closed and has a thickness instead of being an open shell.
    m.Lathe({.at = {0, .38f, 0}, .color = kIron, .detail = kProp},
            {{0, 0}, {.18f, .02f}, {.3f, .14f}, {.32f, .2f}, {.26f, .2f}, {0, .16f}});
    // Flames taller than the bowl is wide, so that they read from above.
    m.Cone({.at = {0, .9f, 0}, .size = {.5f, .7f, .5f}, .color = kFlame, .detail = kSmall});
    // The bright cones are shorter than the big flame and set off to opposite sides of the axis,
    // so that they break through its surface; centred, they would be hidden inside it.
    m.Cone({.at = {.1f, .8f, .06f}, .size = {.26f, .46f, .26f}, .color = kFlameCore, .detail = kSmall});
    m.Cone({.at = {-.12f, .76f, -.08f}, .size = {.24f, .38f, .24f}, .color = kFlameCore, .detail = kSmall});
    return m;
}

Model SurgeryLamp(Color trim) {
    Model m;
    m.Cylinder({.at = {0, .03f, 0}, .size = {.42f, .06f, .42f}, .color = palette::kMetal, .detail = kSmall});
    m.RoundedBox({.at = {0, 1.0f, 0}, .size = {.07f, 2.0f, .07f}, .color = palette::kMetal, .radius = 0});
    // The arm reaches out over +Z, to the bunk beside.
    m.RoundedBox({.at = {0, 1.98f, .35f}, .size = {.06f, .06f, .7f}, .color = palette::kMetal, .radius = 0});
    // A wide bell of the trim, and under it the ring of lights.
    m.Cone({.at = {0, 1.72f, .75f}, .size = {.78f, .24f, .78f}, .color = trim, .detail = kProp}, .45f);
    // The disc is narrower than the bell, .66 against .78, so the trim shows as a ring round the
    // light. Disc, bell and bulbs share z .75 and have to move together with the arm.
    m.Cylinder({.at = {0, 1.6f, .75f},
                .size = {.66f, .03f, .66f},
                .color = kFlameCore,
                .radius = 0,
                .detail = kProp});
    for (int i = 0; i < 6; ++i) {
        const float a = glm::radians(60.f * static_cast<float>(i));
        // The bulbs sit on a circle of radius .2 round the lamp head, the first at z .95. Their
        // centres are just under the disc, so they bulge out below it to about 1.535.
        m.Sphere({.at = {.2f * std::sin(a), 1.58f, .75f + .2f * std::cos(a)},
                  .size = glm::vec3(.09f),
                  .color = kWhite,
                  .detail = kSmall});
    }
    return m;
}

Model CreamShelf(Color trim) {
    Model m;
    m.RoundedBox({.at = {0, .32f, 0},
                  .size = {.5f, .64f, .42f},
                  .color = palette::kLinen,
                  .radius = .05f,
                  .detail = kSmall});
    m.RoundedBox({.at = {0, .4f, .215f}, .size = {.4f, .02f, .02f}, .color = trim, .radius = 0});
    const Color jars[] = {palette::kBedPink, palette::kShirtYellow, trim};
    // The jars stand on the cabinet's top at .64: their centre is .7 and their half height .06.
    // Spaced .15 apart and .12 wide, they leave gaps of .03.
    for (int i = 0; i < 3; ++i)
        m.Cylinder({.at = {-.15f + .15f * static_cast<float>(i), .7f, .08f},
                    .size = {.12f, .12f, .12f},
                    .color = jars[i],
                    .radius = .03f,
                    .detail = kSmall});
    m.Capsule({.at = {.1f, .68f, -.1f},
               .size = {.1f, .26f, .08f},
               .rotation = {0, 0, 80},
               .color = palette::kShirtBlue,
               .detail = kSmall});
    // The mirror leans on the wall side.
    m.Cylinder({.at = {0, 1.05f, -.16f},
                .size = {.46f, .04f, .46f},
                .rotation = {80, 0, 0},
                .color = trim,
                .radius = .01f,
                .detail = kProp});
    // The glass has the frame's tilt and centre height but lies .03 further forward, which is half
    // of both thicknesses together, so it rests on the frame's face. Its smaller width leaves a
    // ring of trim .04 wide. Turn both or neither.
    m.Cylinder({.at = {0, 1.05f, -.13f},
                .size = {.38f, .02f, .38f},
                .rotation = {80, 0, 0},
                .color = kGlass,
                .radius = 0,
                .detail = kProp});
    return m;
}

Model Bust() {
    Model m;
    m.RoundedBox({.at = {0, .4f, 0},
                  .size = {.42f, .8f, .42f},
                  .color = kMarbleShade,
                  .radius = .04f,
                  .detail = kSmall});
    m.RoundedBox(
        {.at = {0, .82f, 0}, .size = {.5f, .06f, .5f}, .color = kMarble, .radius = .02f, .detail = kSmall});
    m.Sphere({.at = {0, .98f, 0}, .size = {.4f, .24f, .26f}, .color = kMarble, .detail = kProp});
    // The neck runs from 1.03 to 1.17, with its lower end inside the shoulders and its upper end
    // inside the head, so neither joint shows.
    m.Cylinder(
        {.at = {0, 1.1f, 0}, .size = {.12f, .14f, .12f}, .color = kMarble, .radius = .02f, .detail = kSmall});
    m.Sphere({.at = {0, 1.28f, .02f}, .size = {.26f, .32f, .28f}, .color = kMarble, .detail = kProp});
    // The nose is centred on the front of the head at z .16, half of it sunk in. It takes the
    // shaded marble, since in the head's own colour it would hardly stand out.
    m.Sphere({.at = {0, 1.27f, .16f}, .size = {.06f, .08f, .06f}, .color = kMarbleShade, .detail = kSmall});
    // A crack down the cheek.
    m.RoundedBox({.at = {.08f, 1.26f, .13f},
                  .size = {.015f, .14f, .01f},
                  .rotation = {0, 0, 20},
                  .color = kStoneDark,
                  .radius = 0});
    return m;
}

Model Cauldron() {
    Model m;
    for (int i = 0; i < 3; ++i) {
        // The added 60 degrees puts the legs at 60, 180 and 300, so two stand towards the front
        // and one straight behind; without it one would stand at the front, as on the brazier.
        const float a = glm::radians(120.f * static_cast<float>(i) + 60);
        m.RoundedBox({.at = {.2f * std::sin(a), .1f, .2f * std::cos(a)},
                      .size = {.06f, .2f, .06f},
                      .color = kIron,
                      .radius = 0});
    }
    m.Sphere({.at = {0, .42f, 0}, .size = {.6f, .5f, .6f}, .color = kIron, .detail = kProp});
    m.Torus({.at = {0, .64f, 0}, .size = {.52f, .08f, .52f}, .color = kIronLight, .detail = kProp}, .06f);
    m.Cylinder({.at = {0, .64f, 0}, .size = {.44f, .03f, .44f}, .color = kGoo, .radius = 0, .detail = kProp});
    const glm::vec3 bubbles[] = {
        {.08f, .68f, .05f}, {-.1f, .67f, -.04f}, {.02f, .82f, -.02f}, {-.03f, .98f, .04f}};
    // Sizes alternate between .08 and .1, and each bubble is a quarter lighter than the one
    // before: the first has the goo's own colour, and the last and highest, at .98, is three
    // quarters of the way to white.
    for (int i = 0; i < 4; ++i)
        m.Sphere({.at = bubbles[i],
                  .size = glm::vec3(.08f + .02f * static_cast<float>(i % 2)),
                  .color = Lighter(kGoo, .25f * static_cast<float>(i)),
                  .detail = kSmall});
    return m;
}

Model FishTank(Color trim) {
    Model m;
    m.RoundedBox(
        {.at = {0, .25f, 0}, .size = {.56f, .5f, .46f}, .color = trim, .radius = .04f, .detail = kSmall});
    m.RoundedBox(
        {.at = {0, .54f, 0}, .size = {.54f, .06f, .44f}, .color = kSand, .radius = .01f, .detail = kSmall});
    m.RoundedBox(
        {.at = {0, .78f, 0}, .size = {.52f, .42f, .42f}, .color = kSea, .radius = .02f, .detail = kSmall});
    m.RoundedBox(
        {.at = {0, 1.0f, 0}, .size = {.58f, .04f, .48f}, .color = Lighter(trim, .3f), .radius = .01f});
    for (float x : {-.16f, .12f})
        m.Capsule({.at = {x, .72f, -.1f}, .size = {.06f, .3f, .06f}, .color = kWeed, .detail = kSmall});
    // The fish swim along the front glass.
    m.Sphere({.at = {-.05f, .82f, .215f}, .size = {.14f, .09f, .02f}, .color = kFishA, .detail = kSmall});
    // Turned 90 degrees about z, the cone points its tip at -X, into the body, so the wide end
    // spreads as a tail and the fish swims towards -X. Its depth matches the body's: centred at z
    // .215, both stand out of the water's front face at .21.
    m.Cone({.at = {.04f, .82f, .215f},
            .size = {.06f, .08f, .02f},
            .rotation = {0, 0, 90},
            .color = kFishA,
            .detail = kSmall});
    m.Sphere({.at = {.12f, .7f, .215f}, .size = {.11f, .07f, .02f}, .color = kFishB, .detail = kSmall});
    m.Sphere({.at = {.18f, .92f, .215f}, .size = glm::vec3(.03f), .color = kGlass, .detail = kSmall});
    return m;
}

}  // namespace content::models
