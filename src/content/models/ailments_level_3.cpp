#include <cmath>
#include <glm/trigonometric.hpp>
#include <iterator>
#include <vector>

#include "content/models/ailments.h"
#include "content/models/shapes.h"

// Level 3: Sculpture's patients turned to stone and cracked, Plague's hooded and fuming ones, and the fins
// and shells of Siren's.

namespace content::models {

namespace {
using engine::render::Shape;
using namespace ailment;

// Sculpture.
constexpr Color kMarble = Color::Hex("F1EEE8");
constexpr Color kMarbleShade = Color::Hex("D3CEC4");
constexpr Color kLaurel = Color::Hex("8CCB5E");
constexpr Color kStone = Color::Hex("B9B4AE");
constexpr Color kCrack = Color::Hex("3F3A4F");
constexpr Color kChipInside = Color::Hex("8C857E");
// Plague.
constexpr Color kHood = Color::Hex("4A3B5C");
constexpr Color kHoodTrim = Color::Hex("7A6394");
constexpr Color kPallor = Color::Hex("7D7A96");
constexpr Color kFume = Color::Hex("9FE06A");
constexpr Color kFumeLight = Color::Hex("CBF29A");
constexpr Color kFumeDark = Color::Hex("72C24A");
// Siren.
constexpr Color kFin = Color::Hex("FF7A59");
constexpr Color kFinRib = Color::Hex("E04E3A");
constexpr Color kShellStripe = Color::Hex("FF8A5C");
constexpr Color kScallop = Color::Hex("FFB3C7");
constexpr Color kPearl = Color::Hex("FFFFFF");

/// Turned to marble: a white bust's head, hair and all, with blank eyes, carved curls and a laurel wreath.
Model Marble(const PersonLook&) {
    constexpr float kOver = .07f;  // over the hair
    Model m;
    m.Sphere({.size = glm::vec3(2 * (kHeadRadius + kOver) - .02f), .color = kMarble, .detail = .6f});
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        m.Sphere(OnFace(s * 21, -2, kOver - .02f, {.13f, .08f, .04f}, kMarbleShade));
    }
    m.Sphere(OnFace(0, -8, kOver, {.1f, .09f, .08f}, kMarble));
    m.Sphere(OnFace(0, -22, kOver - .014f, {.14f, .035f, .04f}, kMarbleShade));
    // Curls over the crown, and the wreath round it.
    constexpr glm::vec2 kCurls[] = {{-30, 40}, {0, 44}, {30, 40}, {-60, 30}, {60, 30}, {-15, 66}, {15, 66}};
    for (const glm::vec2& c : kCurls) m.Sphere(OnFace(c.x, c.y, kOver, glm::vec3(.14f), kMarbleShade));
    for (int i = 0; i < 9; ++i) {
        const float yaw = -100 + 25 * static_cast<float>(i);
        Shape leaf = OnFace(yaw, 22 - std::abs(yaw) * .08f, kOver + .02f, {.15f, .07f, .05f}, kLaurel);
        leaf.rotation.z = yaw > 0 ? 30 : -30;
        m.Sphere(leaf);
    }
    return m;
}

/// Cracked: grey stone skin split by dark cracks that fork over the face, and a chip broken out of the cheek.
Model Cracked(const PersonLook&) {
    constexpr float kShell = .025f;
    Model m = SkinShell(kStone, kShell);
    for (int side = -1; side <= 1; side += 2)
        m.Sphere(
            OnFace(static_cast<float>(side) * 21, -2, kShell - .012f, {.085f, .11f, .05f}, palette::kEye));
    m.Sphere(OnFace(0, -21, kShell - .006f, {.12f, .04f, .04f}, palette::kMouth));
    // Each crack is a zigzag of short dark strokes, from the brow down and across the cheeks.
    const std::vector<std::vector<glm::vec2>> kCracks = {
        {{6, 30}, {12, 20}, {4, 10}, {14, 0}, {8, -10}},
        {{8, -10}, {24, -16}, {32, -30}},
        {{-30, 24}, {-40, 12}, {-34, 0}, {-48, -8}},
        {{-70, 10}, {-62, -6}, {-74, -20}},
    };
    for (const auto& crack : kCracks)
        for (size_t i = 0; i + 1 < crack.size(); ++i) {
            const glm::vec2 a = crack[i], b = crack[i + 1];
            const glm::vec2 mid = (a + b) * .5f;
            const float length = glm::radians(glm::length(b - a)) * kHeadRadius;
            Shape stroke = OnFace(mid.x, mid.y, kShell - .004f, {length + .03f, .032f, .03f}, kCrack);
            stroke.rotation.z = glm::degrees(std::atan2(b.y - a.y, b.x - a.x));
            stroke.radius = 0;
            m.RoundedBox(stroke);
        }
    m.Sphere(OnFace(40, -20, kShell - .012f, {.15f, .12f, .05f}, kChipInside));
    m.Sphere(OnFace(40, -20, kShell - .006f, {.09f, .07f, .04f}, kCrack));
    return m;
}

/// Hooded: a dark cowl drawn over the head with a peak behind, its opening round a pale, hollow-eyed face.
Model Hooded(const PersonLook&) {
    constexpr float kRadius = kHeadRadius + .13f;
    constexpr float kRim = -28;  // wraps past the face's sides
    std::vector<glm::vec2> profile;
    constexpr int kSteps = 6;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = glm::radians(kRim + (90 - kRim) * static_cast<float>(i) / kSteps);
        profile.emplace_back(std::cos(a), std::sin(a));
    }
    Model cowl;
    cowl.Lathe({.size = glm::vec3(kRadius), .color = kHood, .detail = kFine}, profile);
    const float rimRadius = 2 * kRadius * std::cos(glm::radians(kRim));
    cowl.Torus({.at = {0, kRadius * std::sin(glm::radians(kRim)), 0},
                .size = {rimRadius + .04f, .07f, rimRadius + .04f},
                .color = kHoodTrim,
                .detail = kFine},
               .07f);
    // Its axis leans back and up, so that the opening frames the face and the camera sees into it.
    Model m = Model{}.Append(cowl, {0, .02f, -.05f}, {-70, 0, 0});
    m.Cone({.at = {0, .46f, -.42f},
            .size = {.34f, .44f, .3f},
            .rotation = {-58, 0, 0},
            .color = kHood,
            .detail = kFine});
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        m.Sphere(OnFace(s * 21, -9, -.006f, {.15f, .08f, .04f}, kPallor));
    }
    return m;
}

/// Fuming: green fumes pouring up out of the head and puffing from the ears.
Model Fuming(const PersonLook&) {
    constexpr glm::vec4 kPuffs[] = {{0, .5f, 0, .36f},         {-.14f, .74f, .04f, .3f},
                                    {.12f, .92f, -.02f, .34f}, {-.04f, 1.16f, .02f, .4f},
                                    {.16f, 1.34f, 0, .3f},     {-.18f, 1.36f, .04f, .26f},
                                    {-.5f, .08f, 0, .2f},      {.5f, .08f, 0, .2f},
                                    {-.62f, .24f, 0, .16f},    {.62f, .24f, 0, .16f}};
    constexpr Color kShades[] = {kFume, kFumeLight, kFumeDark};
    Model fumes;
    for (size_t i = 0; i < std::size(kPuffs); ++i)
        fumes.Sphere({.at = {kPuffs[i].x, kPuffs[i].y, kPuffs[i].z},
                      .size = glm::vec3(kPuffs[i].w),
                      .color = kShades[i % std::size(kShades)],
                      .detail = kFine});
    return Model{}.Append(fumes, glm::vec3(0), {kHeadTilt, 0, 0});
}

/// A fin: a fan of webbing stiffened by ribs, standing in the y-z plane, its foot at the origin.
Model Fin(float length, float height, float ribLean) {
    Model m;
    m.Sphere({.at = {0, 0, 0}, .size = {.1f, height * 2, length}, .color = kFin, .detail = kFine});
    for (int i = -2; i <= 2; ++i)
        m.RoundedBox({.at = {0, height * .45f, static_cast<float>(i) * length * .16f},
                      .size = {.07f, height * .85f, .028f},
                      .rotation = {static_cast<float>(i) * ribLean, 0, 0},
                      .color = kFinRib,
                      .radius = 0,
                      .detail = kSmall});
    return m;
}

/// Fins: a crest over the crown, and a fin for each ear, spread towards the front.
Model Fins(const PersonLook&) {
    Model m;
    // The crest is turned a little off the line of the face, so that the camera sees its webbing.
    m.Append(Fin(.86f, .44f, -12), Direction(0, 60) * (kHeadRadius + .02f), {-20, 32, 0});
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        m.Append(Fin(.46f, .3f, -8), Direction(s * 88, -8) * kHeadRadius, {0, s * -55, s * -35});
    }
    return m;
}

/// A scallop: a ribbed fan in the x-y plane, its hinge at the origin.
Model Scallop(float size) {
    Model m;
    m.Sphere({.at = {0, size * .45f, 0},
              .size = {size, size * .9f, size * .24f},
              .color = kScallop,
              .detail = kSmall});
    for (int i = -2; i <= 2; ++i)
        m.RoundedBox({.at = {static_cast<float>(i) * size * .14f, size * .4f, size * .1f},
                      .size = {size * .07f, size * .7f, size * .08f},
                      .rotation = {0, 0, static_cast<float>(i) * -17},
                      .color = kShellStripe,
                      .radius = 0,
                      .detail = kSmall});
    m.Sphere({.at = {0, size * .02f, 0},
              .size = {size * .34f, size * .22f, size * .18f},
              .color = kShellStripe,
              .detail = kSmall});
    return m;
}

/// Shells: a large scallop standing on the crown like a tiara, with a pearl, and scallops over the ears.
Model Shells(const PersonLook&) {
    Model m;
    const glm::vec3 crown = Direction(0, 52) * (kHeadRadius + .03f);
    m.Append(Scallop(.52f), crown, {-10, 0, 0});
    m.Sphere(
        {.at = crown + glm::vec3(0, .05f, .1f), .size = glm::vec3(.1f), .color = kPearl, .detail = kSmall});
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        m.Append(Scallop(.22f), Direction(s * 84, -12) * (kHeadRadius + .01f), {0, s * 84, 0});
    }
    return m;
}

constexpr AilmentRow kRows[] = {
    {"Sculpture", MedicineType::Milk, part::kHead, Marble},
    {"Sculpture", MedicineType::PasteTube, part::kHead, Cracked},
    {"Plague", MedicineType::Bottle, part::kHead, Hooded},
    {"Plague", MedicineType::Mixture, part::kHead, Fuming},
    {"Siren", MedicineType::GemRed, part::kHead, Fins},
    {"Siren", MedicineType::GemBlue, part::kHead, Shells},
};
}  // namespace

std::span<const AilmentRow> Level3Ailments() {
    return kRows;
}

}  // namespace content::models
