/*
 * Builds the bunk and its bubble by adding overlapping primitives to a local Model, which is
 * returned by value. A part's position is its middle, so one of height h that stands on the floor
 * sits at h / 2. Bunk takes its plan from kLength and kWidth, but its heights are literals stacked
 * by hand: raising one layer means raising those above it too.
 */
#include "content/models/beds.h"

namespace content::models {

namespace {
constexpr float kLength = 2.1f, kWidth = 1.1f;
constexpr Color kFrame = Color::Hex("FFFFFF");
constexpr Color kFrameShade = Color::Hex("DCE6F5");
// A ward shows up to nine of them at once: their rounding is drawn with half the usual segments.
constexpr float kBedDetail = .5f;
// The inside of a bubble, pale enough for any icon and blue enough for a white one.
constexpr Color kBubbleInside = Color::Hex("DCEBFF");
}  // namespace

Model Bunk(Color blanket) {
    Model m;
    for (int x = -1; x <= 1; x += 2)
        for (int z = -1; z <= 1; z += 2)
            m.Cylinder({.at = {x * (kWidth * .5f - .1f), .14f, z * (kLength * .5f - .12f)},
                        .size = {.09f, .28f, .09f},
                        .color = kFrameShade,
                        .radius = .02f,
                        .detail = .5f});
    // Spans y .26 to .42, so the top .02 of the legs (.28 high) is buried in it and no seam shows.
    m.RoundedBox({.at = {0, .34f, 0},
                  .size = {kWidth, .16f, kLength},
                  .color = kFrame,
                  .radius = .07f,
                  .detail = kBedDetail});
    // Its top is at .5 + .1 = .6. kBunkLieHeight is a separate literal, so a new height here has
    // to be carried over there by hand.
    m.RoundedBox({.at = {0, .5f, .02f},
                  .size = {kWidth - .1f, .2f, kLength - .14f},
                  .color = palette::kLinen,
                  .radius = .09f,
                  .detail = kBedDetail});
    m.RoundedBox({.at = {0, .88f, -kLength * .5f + .02f},
                  .size = {kWidth + .04f, .84f, .12f},
                  .color = kFrame,
                  .radius = .06f,
                  .detail = kBedDetail});
    m.RoundedBox({.at = {0, .66f, -kLength * .5f + .34f},
                  .size = {.74f, .16f, .36f},
                  .color = palette::kLinen,
                  .radius = .08f,
                  .detail = kBedDetail});
    // .08 wider than the mattress, so it hangs over by .04 on either side.
    m.RoundedBox({.at = {0, .6f, .28f},
                  .size = {kWidth - .02f, .12f, kLength * .62f},
                  .color = blanket,
                  .radius = .06f,
                  .detail = kBedDetail});
    // Tops out at .675 against the blanket's .66; any lower and the blanket would bury this strip.
    m.RoundedBox({.at = {0, .61f, -.2f},
                  .size = {kWidth - .02f, .13f, .16f},
                  .color = palette::kLinen,
                  .radius = .05f,
                  .detail = kBedDetail});
    m.RoundedBox({.at = {0, .52f, kLength * .5f - .02f},
                  .size = {kWidth + .04f, .42f, .1f},
                  .color = kFrame,
                  .radius = .05f,
                  .detail = kBedDetail});
    return m;
}

Model SpeechBubble() {
    Model m;
    m.Sphere({.size = {.78f, .7f, .3f}, .color = palette::kLinen, .detail = 1.2f});
    // Turned 90 degrees about X, so that .06 becomes the depth along Z and .52 the height.
    m.Cylinder({.at = {0, 0, .1f},
                .size = {.58f, .06f, .52f},
                .rotation = {90, 0, 0},
                .color = kBubbleInside,
                .radius = .02f});
    m.Cone({.at = {-.12f, -.38f, 0},
            .size = {.26f, .22f, .16f},
            .rotation = {180, 0, 20},
            .color = palette::kLinen,
            .detail = .5f});
    return m;
}

}  // namespace content::models
