/*
 * Puts plants together from lathed, cylindrical and spherical primitives. Each builder starts from
 * an empty model, adds its shapes and returns the result by value, so nothing is kept between
 * calls. The outdoor plants work out their scale, colour or turn from a variant number, so the
 * same number gives the same plant again; the potted plant varies its leaves by their index
 * instead.
 */
#include "content/models/plants.h"

#include <array>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "content/models/palette.h"

namespace content::models {

namespace {

constexpr float kPotHeight = .42f;
constexpr int kLeaves = 6;
// The least lean of the ring: PottedPlant adds 0, 8 or 16 degrees, so those leaves fan out between
// 38 and 54.
constexpr float kLeafLean = 38;  // degrees out from upright
constexpr glm::vec3 kLeafSize{.16f, .56f, .07f};
constexpr float kTreeDetail = .875f;

/// Where a shape of the given lean and heading ends up when its foot is at the origin and it is `length`
/// long.
glm::vec3 Tip(float lean, float yaw, float length) {
    const float l = glm::radians(lean), y = glm::radians(yaw);
    // Yaw 0 leans towards +Z and yaw 90 towards +X: a lean of 38, yaw 0 and length .28 give about
    // (0, .22, .17).
    return {std::sin(l) * std::sin(y) * length, std::cos(l) * length, std::sin(l) * std::cos(y) * length};
}

}  // namespace

Model PottedPlant() {
    Model m;
    // The profile is radius and height, from the centre of the foot up the outside, over the rim
    // and down to an inner floor at .39.
    m.Lathe({.size = glm::vec3(1), .color = palette::kPot, .detail = .5f}, {{0, 0},
                                                                            {.15f, 0},
                                                                            {.19f, kPotHeight - .08f},
                                                                            {.23f, kPotHeight - .06f},
                                                                            {.23f, kPotHeight},
                                                                            {.19f, kPotHeight},
                                                                            {.19f, kPotHeight - .03f},
                                                                            {0, kPotHeight - .03f}});
    // The soil spans .36 to .40, so its top covers the pot's inner floor and stays .02 below the
    // rim.
    m.Cylinder({.at = {0, kPotHeight - .04f, 0},
                .size = {.38f, .04f, .38f},
                .color = palette::kSoil,
                .radius = 0,
                .detail = .375f});
    for (int i = 0; i < kLeaves; ++i) {
        const float yaw = 360.f * static_cast<float>(i) / kLeaves + (i % 2) * 17.f;
        const float lean = kLeafLean + (i % 3) * 8.f;
        const float length = kLeafSize.y * (i % 2 == 0 ? 1.f : .8f);
        // A sphere is placed by its middle, so going half the length along the lean puts the
        // leaf's foot on the pot's axis. The rotation must use the same lean and yaw as Tip, or
        // the leaf would no longer point away from that foot.
        m.Sphere({.at = glm::vec3(0, kPotHeight - .04f, 0) + Tip(lean, yaw, length * .5f),
                  .size = {kLeafSize.x, length, kLeafSize.z},
                  .rotation = {lean, yaw, 0},
                  .color = i % 2 == 0 ? palette::kLeaf : palette::kLeafLight,
                  .detail = .375f});
    }
    m.Sphere({.at = {0, kPotHeight + .3f, 0},
              .size = {.15f, .6f, .15f},
              .color = palette::kLeafLight,
              .detail = .375f});
    return m;
}

Model Tree(int variant) {
    constexpr std::array<float, 3> kSizes{1, .82f, 1.18f};
    constexpr std::array<Color, 3> kCrowns{palette::kTreeGreen, palette::kTreeLight, palette::kTreeDark};
    // Casting to unsigned before the remainder keeps the index in range even for a negative
    // variant.
    const float s = kSizes[static_cast<size_t>(variant) % kSizes.size()];
    // Dividing by 3 changes the crown once per round of sizes, so variants 0 to 8 give nine
    // pairings and 9 repeats 0. Variant 4 gets scale .82 and kTreeLight.
    const Color crown = kCrowns[static_cast<size_t>(variant / 3) % kCrowns.size()];
    Model m;
    m.Cylinder({.at = {0, .65f * s, 0},
                .size = {.36f * s, 1.3f * s, .36f * s},
                .color = palette::kTrunk,
                .radius = 0,
                .detail = .5f});
    // The crown reaches down to 1.1 times the scale and the trunk up to 1.3, so the trunk's flat
    // top stays hidden.
    m.Sphere({.at = {0, 2.2f * s, 0},
              .size = glm::vec3(2.5f * s, 2.2f * s, 2.5f * s),
              .color = crown,
              .detail = kTreeDetail});
    m.Sphere({.at = {-.45f * s, 2.9f * s, .3f * s},
              .size = glm::vec3(1.4f * s),
              .color = crown.Scaled(1.06f),
              .detail = kTreeDetail * .8f});
    return m;
}

Model Flowers(int variant) {
    const Color petals = variant % 2 == 0 ? palette::kFlowerPink : palette::kFlowerYellow;
    Model m;
    for (int i = 0; i < 3; ++i) {
        // The ring looks the same again after three variants and the colour after two, so a patch
        // repeats every six.
        const float a = glm::radians(120.f * static_cast<float>(i) + 40.f * static_cast<float>(variant));
        m.Sphere({.at = {std::cos(a) * .22f, .08f, std::sin(a) * .22f},
                  .size = glm::vec3(.16f),
                  .color = petals,
                  .detail = .25f});
    }
    return m;
}

Model Bush(int variant) {
    const float s = variant % 2 == 0 ? 1.f : .8f;
    Model m;
    // Both lobes reach .15 times the scale below the ground, which hides where their round
    // undersides curve in.
    m.Sphere({.at = {0, .25f * s, 0},
              .size = {1.1f * s, .8f * s, 1.f * s},
              .color = palette::kBush,
              .detail = .5f});
    m.Sphere({.at = {.4f * s, .2f * s, .2f * s},
              .size = glm::vec3(.7f * s),
              .color = palette::kTreeGreen,
              .detail = .375f});
    return m;
}

}  // namespace content::models
