/*
 * Builds ward furniture, wearable and carried items and floor pieces out of a few primitives each.
 * Every function fills a fresh model and returns it by value; the caller passes in just the
 * colours and widths that differ between uses. Parts are placed by their centres, so a height is
 * half the part's size plus whatever it rests on, and neighbours are sunk slightly into each other
 * to leave no gaps.
 */
#include "content/models/room_props.h"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace content::models {

namespace {
constexpr Color kCabinet = Color::Hex("FFFFFF");
constexpr Color kCabinetShade = Color::Hex("DCE6F5");
constexpr Color kScreen = Color::Hex("2F3A66");
constexpr Color kTrace = Color::Hex("62DD45");
// Shared by IvStand and Stool, so a change recolours both.
constexpr Color kPole = Color::Hex("C9D2E3");
// Props stand by the dozen in a ward: half the usual rounding segments, and a third for the smallest.
constexpr float kProp = .5f;
constexpr float kSmall = .35f;
}  // namespace

Model IvStand(Color bag) {
    Model m;
    m.Cylinder({.at = {0, .03f, 0}, .size = {.42f, .06f, .42f}, .color = kPole, .detail = kSmall});
    // The pole and its bar are too thin to show their rounding from the camera.
    m.RoundedBox({.at = {0, .75f, 0}, .size = {.05f, 1.5f, .05f}, .color = kPole, .radius = 0});
    m.RoundedBox({.at = {0, 1.5f, 0}, .size = {.36f, .04f, .04f}, .color = kPole, .radius = 0});
    // The bag hangs to one side: it spans x .04 to .20, clear of the pole, whose half-width is
    // .025.
    m.RoundedBox(
        {.at = {.12f, 1.28f, 0}, .size = {.16f, .26f, .08f}, .color = bag, .radius = .05f, .detail = kSmall});
    return m;
}

Model BedsideMonitor() {
    Model m;
    m.RoundedBox(
        {.at = {0, .32f, 0}, .size = {.5f, .64f, .46f}, .color = kCabinet, .radius = .06f, .detail = kSmall});
    // The cabinet's front is at z .23 and this strip reaches .245, so it stands out as a seam.
    m.RoundedBox({.at = {0, .45f, .235f}, .size = {.4f, .02f, .02f}, .color = kCabinetShade, .radius = 0});
    // Casing, screen and trace share one height and the same tilt of -12, so change them together.
    // Before the tilt their front faces lie at z .05, .065 and .075, each just ahead of the one
    // behind; equal depths would make them flicker.
    m.RoundedBox({.at = {0, .9f, 0},
                  .size = {.46f, .34f, .1f},
                  .rotation = {-12, 0, 0},
                  .color = kCabinet,
                  .radius = .04f,
                  .detail = kSmall});
    m.RoundedBox({.at = {0, .9f, .055f},
                  .size = {.38f, .26f, .02f},
                  .rotation = {-12, 0, 0},
                  .color = kScreen,
                  .radius = 0});
    m.RoundedBox({.at = {0, .9f, .07f},
                  .size = {.3f, .03f, .01f},
                  .rotation = {-12, 0, 8},
                  .color = kTrace,
                  .radius = 0});
    return m;
}

Model Stool(Color seat) {
    Model m;
    m.Cylinder({.at = {0, .22f, 0}, .size = {.08f, .44f, .08f}, .color = kPole, .detail = kSmall});
    m.Cylinder({.at = {0, .03f, 0}, .size = {.36f, .06f, .36f}, .color = kPole, .detail = kSmall});
    // The seat spans .42 to .52 and the column ends at .44, inside it.
    m.Cylinder(
        {.at = {0, .47f, 0}, .size = {.44f, .1f, .44f}, .color = seat, .radius = .04f, .detail = kSmall});
    return m;
}

Model Crown() {
    // KeyItem and VipDais write out the same gold for themselves, so a new shade has to be set in
    // all three.
    constexpr Color kGold = Color::Hex("FFC83D"), kJewel = Color::Hex("FF5C8A");
    Model m;
    m.Cylinder(
        {.at = {0, .06f, 0}, .size = {.34f, .12f, .34f}, .color = kGold, .radius = .02f, .detail = kSmall});
    for (int i = 0; i < 5; ++i) {
        // 72 degrees is a full turn over the five points; a different count needs a different
        // step. The first point is at +Z, above the jewel.
        const float a = glm::radians(72.f * static_cast<float>(i));
        m.Sphere({.at = {.15f * std::sin(a), .15f, .15f * std::cos(a)},
                  .size = glm::vec3(.07f),
                  .color = kGold,
                  .detail = kSmall});
    }
    m.Sphere({.at = {0, .07f, .17f}, .size = {.06f, .06f, .03f}, .color = kJewel, .detail = kSmall});
    return m;
}

Model KeyItem() {
    constexpr Color kGold = Color::Hex("FFC83D"), kGoldShade = Color::Hex("F0A81E");
    Model m;
    // The bow ends at x -.09 and the shaft starts at -.12, so the two overlap by .03.
    m.Torus({.at = {-.22f, .06f, 0}, .size = {.26f, .08f, .26f}, .color = kGold}, .045f);
    m.RoundedBox({.at = {.06f, .06f, 0}, .size = {.36f, .07f, .07f}, .color = kGold, .radius = .03f});
    // The teeth start at z .02, inside the shaft's half-width of .035, and so stay joined to it.
    for (float x : {.14f, .22f})
        m.RoundedBox({.at = {x, .06f, .07f}, .size = {.05f, .06f, .1f}, .color = kGoldShade, .radius = .02f});
    return m;
}

Model DoorFrame(float width, Color trim) {
    constexpr float kHeight = 1.25f, kSide = .12f;
    Model m;
    for (float side : {-1.f, 1.f})
        m.RoundedBox({.at = {side * (width + kSide) * .5f, kHeight * .5f, 0},
                      .size = {kSide, kHeight, .14f},
                      .color = trim,
                      .radius = .03f,
                      .detail = kSmall});
    // The lintel ends flush with the posts' outer faces and lies within their height, which leaves
    // 1.13 of clear height under it.
    m.RoundedBox({.at = {0, kHeight - kSide * .5f, 0},
                  .size = {width + 2 * kSide, kSide, .14f},
                  .color = trim,
                  .radius = .03f,
                  .detail = kSmall});
    return m;
}

Model VipDais(Color velvet) {
    constexpr Color kGold = Color::Hex("FFC83D");
    Model m;
    m.Cylinder({.at = {0, .04f, 0}, .size = {1.3f, .08f, 1.3f}, .color = kGold, .radius = .03f});
    // The velvet is .18 narrower than the base, leaving a gold rim .09 wide, and its underside is
    // sunk .01 into the gold.
    m.Cylinder({.at = {0, .09f, 0}, .size = {1.12f, .04f, 1.12f}, .color = velvet, .radius = .02f});
    m.Cylinder({.at = {.5f, .6f, -.5f}, .size = {.07f, 1.1f, .07f}, .color = kGold, .detail = kProp});
    m.Sphere({.at = {.5f, 1.2f, -.5f}, .size = {.2f, .2f, .08f}, .color = kGold, .detail = kProp});
    return m;
}

Model FloorMark(float diameter, Color color) {
    // The centre is half the thickness up, so the underside rests on the floor; keep the two
    // numbers in step.
    return Model{}.Cylinder(
        {.at = {0, .006f, 0}, .size = {diameter, .012f, diameter}, .color = color, .radius = 0});
}

}  // namespace content::models
