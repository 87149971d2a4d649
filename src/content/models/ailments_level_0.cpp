#include <cmath>
#include <glm/trigonometric.hpp>
#include <iterator>

#include "content/models/ailments.h"

// Level 0: Trauma's casts and bumps, Infection's green, spotted and sneezing patients, and the things stuck
// in Surgery's.

namespace content::models {

namespace {
using engine::render::Shape;
using namespace ailment;

// Trauma.
constexpr Color kCast = Color::Hex("F4F7FF");
constexpr Color kCastShade = Color::Hex("D7DEF0");
constexpr Color kSling = Color::Hex("3D9BFF");
constexpr Color kBump = Color::Hex("FF6F7D");
constexpr Color kPlaster = Color::Hex("FFD98A");
constexpr Color kBumpShine = Color::Hex("FFB3BA");

// Infection.
constexpr Color kSickSkin = Color::Hex("9FDC6E");
constexpr Color kSickShade = Color::Hex("6FBF4E");
constexpr Color kSpot = Color::Hex("E8487A");
constexpr Color kTissue = Color::Hex("FFFFFF");
constexpr Color kTissueShade = Color::Hex("DCE8FF");
constexpr Color kRedNose = Color::Hex("FF5A5A");
constexpr Color kDroplet = Color::Hex("7FD3FF");
// Surgery.
constexpr Color kShaft = Color::Hex("B9783F");
constexpr Color kArrowHead = Color::Hex("AEB8CC");
constexpr Color kFletching = Color::Hex("FF4D5E");
constexpr Color kGash = Color::Hex("C8283F");
constexpr Color kStitch = Color::Hex("FFFFFF");
constexpr Color kShard = Color::Hex("9FE7FF");
constexpr Color kShardEdge = Color::Hex("E6FBFF");

/// A plaster cast over the forearm and hand, hung in a blue sling.
Model Cast(const PersonLook&) {
    Model cast;
    cast.Capsule({.at = {0, -.28f, 0}, .size = {.27f, .38f, .27f}, .color = kCast, .detail = .75f});
    cast.Torus({.at = {0, -.15f, 0}, .size = {.27f, .05f, .27f}, .color = kCastShade, .detail = .5f}, .035f);
    cast.Torus({.at = {0, -.4f, 0}, .size = {.25f, .05f, .25f}, .color = kCastShade, .detail = .5f}, .035f);
    cast.Cylinder(
        {.at = {0, -.27f, 0}, .size = {.3f, .09f, .3f}, .color = kSling, .radius = .02f, .detail = .5f});
    return cast;
}

/// A bump on the crown that swells out of the hair, with two strips of plaster crossed on it.
Model Bump(const PersonLook&) {
    constexpr float kYaw = -18, kPitch = 42, kOut = kHeadRadius + .05f;
    Model m;
    m.Sphere({.at = Direction(kYaw, kPitch) * kOut,
              .size = {.26f, .2f, .26f},
              .rotation = {-kPitch, kYaw, 0},
              .color = kBump,
              .detail = kFine});
    m.Sphere({.at = Direction(kYaw - 3, kPitch + 5) * (kOut + .07f),
              .size = glm::vec3(.07f),
              .color = kBumpShine,
              .detail = .35f});
    for (int side = -1; side <= 1; side += 2) {
        Shape strip = OnFace(kYaw + 20, kPitch - 6, .1f, {.2f, .055f, .03f}, kPlaster);
        strip.rotation.z = static_cast<float>(side) * 40;
        strip.radius = .012f;
        m.RoundedBox(strip);
    }
    return m;
}

/// Green in the face: a skin of sickly green over the head, under the hair, with tired eyes and a wavy mouth.
Model GreenFace(const PersonLook&) {
    constexpr float kShell = .025f;  // over the head's facets
    Model m = SkinShell(kSickSkin, kShell);
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        // Half-closed eyes under heavy lids, dark rings below.
        m.Sphere(OnFace(s * 21, -3, kShell - .01f, {.09f, .075f, .06f}, palette::kEye));
        m.Sphere(OnFace(s * 21, 2, kShell - .004f, {.12f, .07f, .05f}, kSickSkin));
        m.Sphere(OnFace(s * 22, -11, kShell - .006f, {.12f, .05f, .04f}, kSickShade));
        m.Sphere(OnFace(s * 36, -17, kShell - .006f, {.11f, .07f, .04f}, kSickShade));
    }
    // A wavy mouth: three short strokes that zigzag.
    for (int i = -1; i <= 1; ++i) {
        Shape stroke = OnFace(static_cast<float>(i) * 8, -23 + (i == 0 ? 2.5f : 0), kShell - .004f,
                              {.075f, .028f, .03f}, palette::kMouth);
        stroke.rotation.z = i == 0 ? 0 : static_cast<float>(i) * 28;
        stroke.radius = 0;
        m.RoundedBox(stroke);
    }
    return m;
}

/// Spotted: raised pink dots over the face and the sides of the head, clear of the eyes and the mouth.
Model Spots(const PersonLook&) {
    struct Spot {
        float yaw, pitch, size;
    };
    constexpr Spot kSpots[] = {{-48, 6, .14f},   {47, 9, .13f},    {-6, 13, .1f},    {12, -38, .12f},
                               {-36, -33, .13f}, {60, -24, .14f},  {-70, -8, .13f},  {78, 4, .12f},
                               {-26, -54, .11f}, {38, -50, .12f},  {-88, -30, .12f}, {92, -36, .13f},
                               {-110, 0, .12f},  {112, -12, .12f}, {-60, -48, .11f}, {66, 14, .1f}};
    Model m;
    for (const Spot& s : kSpots) m.Sphere(OnFace(s.yaw, s.pitch, -.01f, {s.size, s.size, .07f}, kSpot));
    return m;
}

/// Sneezing: a red nose, a crumpled tissue held to it, and droplets flying out in front.
Model Sneeze(const PersonLook&) {
    Model m;
    m.Sphere(OnFace(0, -9, .02f, {.11f, .09f, .09f}, kRedNose));
    // The tissue: a few puffs at the side of the nose.
    m.Sphere(OnFace(-26, -14, .05f, {.2f, .22f, .12f}, kTissue));
    m.Sphere(OnFace(-38, -6, .045f, {.15f, .16f, .1f}, kTissueShade));
    m.Sphere(OnFace(-30, -26, .04f, {.14f, .13f, .1f}, kTissue));
    // The spray, fanning out and growing as it leaves the face.
    constexpr glm::vec3 kDrops[] = {{.06f, -.05f, .56f}, {-.08f, -.02f, .62f}, {.14f, .04f, .66f},
                                    {.02f, .08f, .72f},  {-.16f, .06f, .74f},  {.2f, -.08f, .72f}};
    for (size_t i = 0; i < std::size(kDrops); ++i)
        m.Sphere({.at = kDrops[i],
                  .size = glm::vec3(.07f + .015f * static_cast<float>(i % 3)),
                  .color = kDroplet,
                  .detail = .35f});
    return m;
}

/// An arrow clean through the head, from one side to the other, just above the ears.
Model Arrow(const PersonLook&) {
    constexpr float kLength = 1.3f;
    constexpr float kY = .1f;
    Model m;
    m.Cylinder({.at = {0, kY, 0},
                .size = {.075f, kLength, .075f},
                .rotation = {0, 0, 90},
                .color = kShaft,
                .radius = .01f,
                .detail = kFine});
    // Its head out on the right, its feathers on the left.
    m.Cone({.at = {kLength * .5f + .08f, kY, 0},
            .size = {.18f, .22f, .07f},
            .rotation = {0, 0, -90},
            .color = kArrowHead,
            .detail = kFine});
    for (int i = -1; i <= 1; i += 2)
        m.RoundedBox({.at = {-kLength * .5f + .1f, kY + static_cast<float>(i) * .07f, 0},
                      .size = {.24f, .1f, .025f},
                      .rotation = {0, 0, static_cast<float>(i) * 16},
                      .color = kFletching,
                      .radius = .01f,
                      .detail = kFine});
    m.RoundedBox({.at = {-kLength * .5f + .1f, kY, 0},
                  .size = {.24f, .025f, .17f},
                  .color = kFletching,
                  .radius = .01f,
                  .detail = kFine});
    return m;
}

/// A shard of glass stuck in the chest, in a long red cut crossed by stitches.
Model ShardInChest(const PersonLook&) {
    constexpr float kFront = kChestFront;
    constexpr float kSlant = 35;
    Model m;
    m.RoundedBox({.at = {.02f, .33f, kFront},
                  .size = {.06f, .42f, .03f},
                  .rotation = {0, 0, kSlant},
                  .color = kGash,
                  .radius = .015f,
                  .detail = kFine});
    const glm::vec3 along = {-std::sin(glm::radians(kSlant)), std::cos(glm::radians(kSlant)), 0};
    for (int i = -2; i <= 2; ++i) {
        if (i == 0) continue;
        m.RoundedBox({.at = glm::vec3(.02f, .33f, kFront + .012f) + along * (static_cast<float>(i) * .08f),
                      .size = {.14f, .022f, .02f},
                      .rotation = {0, 0, kSlant},
                      .color = kStitch,
                      .radius = .008f,
                      .detail = kFine});
    }
    // The shard leans out of the middle of the cut, towards the camera above.
    m.Cone({.at = {.02f, .36f, kFront + .12f},
            .size = {.2f, .3f, .06f},
            .rotation = {70, 0, 12},
            .color = kShard,
            .detail = kFine},
           .15f);
    m.RoundedBox({.at = {.05f, .37f, kFront + .14f},
                  .size = {.03f, .18f, .01f},
                  .rotation = {70, 0, 12},
                  .color = kShardEdge,
                  .radius = 0,
                  .detail = kFine});
    return m;
}

constexpr AilmentRow kRows[] = {
    {"Trauma", MedicineType::Bandage, part::kLeftArm, Cast},
    {"Trauma", MedicineType::Tablet, part::kHead, Bump},
    {"Infection", MedicineType::Pill, part::kHead, GreenFace},
    {"Infection", MedicineType::Mixture, part::kHead, Spots},
    {"Infection", MedicineType::Syringe, part::kHead, Sneeze},
    {"Surgery", MedicineType::Saw, part::kHead, Arrow},
    {"Surgery", MedicineType::SurgicalBandage, part::kTorso, ShardInChest},
};
}  // namespace

std::span<const AilmentRow> Level0Ailments() {
    return kRows;
}

}  // namespace content::models
