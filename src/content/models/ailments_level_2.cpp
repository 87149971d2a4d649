#include <cmath>
#include <glm/trigonometric.hpp>
#include <iterator>

#include "content/models/ailments.h"
#include "content/models/shapes.h"

// Level 2: Seasons' patients on fire and frozen, Extremal Surgery's tangled and skewered ones, and the
// striped and scaly skins of Skin Diseases.

namespace content::models {

namespace {
using engine::render::Shape;
using namespace ailment;

// Seasons.
constexpr Color kFlameRed = Color::Hex("FF4A2E");
constexpr Color kFlameOrange = Color::Hex("FF9A1F");
constexpr Color kFlameYellow = Color::Hex("FFE14D");
constexpr Color kSoot = Color::Hex("5E4B56");
constexpr Color kFrozenSkin = Color::Hex("A9E2FA");
constexpr Color kFrost = Color::Hex("FFFFFF");
constexpr Color kIce = Color::Hex("D6F6FF");
constexpr Color kColdLips = Color::Hex("5D6FD6");
// Extremal Surgery.
constexpr Color kRope = Color::Hex("F2A23A");
constexpr Color kCable = Color::Hex("3FC46A");
constexpr Color kSteel = Color::Hex("C9D2E3");
constexpr Color kSteelShade = Color::Hex("8F9AB3");
constexpr Color kTomato = Color::Hex("FF4D4D");
constexpr Color kPepper = Color::Hex("4CC66A");
constexpr Color kOnion = Color::Hex("FFF1C9");
// Skin Diseases.
constexpr Color kStripe = Color::Hex("7B3FE4");
constexpr Color kScale = Color::Hex("3DBE8B");
constexpr Color kScaleShade = Color::Hex("2A9A6E");
constexpr Color kHide = Color::Hex("A8E6B4");
constexpr Color kLizardEye = Color::Hex("FFD23F");

/// Upright in the world while the head is held at its tilt: flames and fumes rise.
Model Upright(const Model& m) {
    return Model{}.Append(m, glm::vec3(0), {kHeadTilt, 0, 0});
}

/// On fire: flames leaping out of the hair, and soot on the cheeks.
Model OnFire(const PersonLook&) {
    struct Tongue {
        glm::vec3 at;
        float width, height, lean;
        Color color;
    };
    constexpr Tongue kTongues[] = {
        {{0, .34f, -.02f}, .46f, .72f, 0, kFlameRed},      {{-.2f, .3f, .02f}, .3f, .5f, 22, kFlameRed},
        {{.21f, .3f, -.04f}, .3f, .54f, -20, kFlameRed},   {{0, .4f, .06f}, .32f, .52f, 0, kFlameOrange},
        {{-.14f, .38f, .1f}, .2f, .34f, 16, kFlameOrange}, {{.15f, .38f, .08f}, .2f, .36f, -14, kFlameOrange},
        {{0, .44f, .14f}, .18f, .3f, 0, kFlameYellow},
    };
    Model flames;
    for (const Tongue& t : kTongues)
        flames.Cone({.at = t.at + glm::vec3(0, t.height * .5f, 0),
                     .size = {t.width, t.height, t.width * .8f},
                     .rotation = {0, 0, t.lean},
                     .color = t.color,
                     .detail = kFine});
    Model m = Upright(flames);
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        m.Sphere(OnFace(s * 38, -12, -.008f, {.13f, .09f, .04f}, kSoot));
        m.Sphere(OnFace(s * 10, 8, -.008f, {.08f, .06f, .04f}, kSoot));
    }
    return m;
}

/// Frozen: a blue face under frosted brows, snow heaped on the head, and icicles on the nose and the chin.
Model Frozen(const PersonLook&) {
    constexpr float kShell = .025f;
    Model m = SkinShell(kFrozenSkin, kShell);
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        m.Sphere(OnFace(s * 21, -3, kShell - .01f, {.09f, .05f, .05f}, palette::kEye));  // squeezed shut
        Shape brow = OnFace(s * 21, 11, kShell, {.16f, .06f, .05f}, kFrost);
        brow.rotation.z = s * -10;
        m.Sphere(brow);
    }
    m.Sphere(OnFace(0, -22, kShell - .004f, {.14f, .05f, .04f}, kColdLips));
    // The snow: a heap of soft balls over the crown.
    constexpr glm::vec4 kSnow[] = {{0, 62, .05f, .42f}, {-40, 46, .04f, .3f}, {40, 48, .04f, .32f},
                                   {0, 40, .07f, .28f}, {-18, 80, .1f, .26f}, {180, 60, .03f, .34f}};
    for (const glm::vec4& s : kSnow) m.Sphere(OnFace(s.x, s.y, s.z, {s.w, s.w * .6f, s.w}, kFrost, kFine));
    // Icicles hang straight down from the nose and along the jaw.
    constexpr glm::vec3 kIcicles[] = {{0, -9, .16f}, {-14, -34, .14f}, {10, -36, .18f}, {28, -30, .12f}};
    Model ice;
    for (const glm::vec3& i : kIcicles) {
        const glm::vec3 root = Direction(i.x, i.y) * (kHeadRadius + .01f);
        ice.Cone({.at = root - glm::vec3(0, i.z * .5f, 0),
                  .size = {.06f, i.z, .06f},
                  .rotation = {180, 0, 0},
                  .color = kIce,
                  .detail = kSmall});
    }
    return m.Append(Upright(ice));
}

/// Tangled: a rope and a cable wound every way round the chest and the arms, with a knot at the front.
Model Tangled(const PersonLook&) {
    struct Loop {
        float y, tilt, turn;
        glm::vec2 size;
        Color color;
    };
    constexpr Loop kLoops[] = {{.2f, 14, 10, {.9f, .64f}, kRope},
                               {.36f, -18, -6, {.94f, .66f}, kCable},
                               {.5f, 10, -14, {.9f, .62f}, kRope},
                               {.3f, 60, 30, {.8f, .7f}, kCable}};
    Model m;
    for (const Loop& l : kLoops)
        m.Torus({.at = {0, l.y, 0},
                 .size = {l.size.x, .06f, l.size.y},
                 .rotation = {l.tilt, l.turn, 0},
                 .color = l.color,
                 .detail = kFine},
                .055f);
    m.Sphere({.at = {.06f, .34f, .34f}, .size = {.14f, .12f, .1f}, .color = kRope, .detail = kSmall});
    // A loose end hanging from the knot, and a loop of cable falling from it.
    m.Append(Rod({.06f, .34f, .36f}, {.16f, .02f, .4f}, .05f, kRope, kSmall));
    m.Torus({.at = {-.12f, .14f, .36f},
             .size = {.22f, .05f, .22f},
             .rotation = {80, 0, 20},
             .color = kCable,
             .detail = kSmall},
            .045f);
    return m;
}

/// Skewered: a steel spit clean through the chest from side to side, and a kebab threaded on what sticks out.
Model Skewered(const PersonLook&) {
    const glm::vec3 from{-.78f, .12f, .08f}, to{.78f, .56f, .08f};
    const glm::vec3 along = glm::normalize(to - from);
    Model m = Rod(from, to, .07f, kSteel, kFine);
    // The point, and a ring to turn the spit by.
    const float lean = glm::degrees(std::atan2(along.y, along.x));
    m.Cone({.at = to + along * .08f,
            .size = {.09f, .16f, .09f},
            .rotation = {0, 0, lean - 90},
            .color = kSteel,
            .detail = kSmall});
    m.Torus({.at = from - along * .1f,
             .size = {.22f, .05f, .22f},
             .rotation = {90, 0, lean},
             .color = kSteelShade,
             .detail = kSmall},
            .045f);
    constexpr Color kPieces[] = {kTomato, kPepper, kOnion, kTomato};
    constexpr float kAt[] = {.1f, .2f, .8f, .9f};  // along the spit, clear of the body
    for (size_t i = 0; i < std::size(kAt); ++i) {
        const glm::vec3 at = from + (to - from) * kAt[i];
        if (i % 2 == 0)
            m.Sphere({.at = at, .size = glm::vec3(.17f), .color = kPieces[i], .detail = kSmall});
        else
            m.RoundedBox({.at = at,
                          .size = glm::vec3(.15f),
                          .rotation = {20, 30, lean},
                          .color = kPieces[i],
                          .radius = .03f,
                          .detail = kSmall});
    }
    return m;
}

/// Striped: bold purple stripes over the forehead, the cheeks and on over the hair, like a tiger's.
Model Striped(const PersonLook&) {
    struct Stripe {
        float yaw, pitch, length, turn, lift;
    };
    constexpr Stripe kStripes[] = {
        {0, 14, .16f, 90, -.01f},    {-13, 12, .13f, 80, -.01f},   {13, 12, .13f, 100, -.01f},
        {-48, 2, .2f, 10, -.01f},    {48, 2, .2f, -10, -.01f},     {-52, -14, .22f, -4, -.01f},
        {52, -14, .22f, 4, -.01f},   {-46, -30, .18f, -16, -.01f}, {46, -30, .18f, 16, -.01f},
        {-85, -10, .24f, 90, -.01f}, {85, -10, .24f, 90, -.01f},   {0, 44, .5f, 0, .045f},
        {0, 62, .46f, 0, .045f},     {0, 80, .36f, 0, .045f},
    };
    Model m;
    for (const Stripe& s : kStripes) {
        Shape stripe = OnFace(s.yaw, s.pitch, s.lift, {s.length, .07f, .06f}, kStripe);
        stripe.rotation.z = s.turn;
        m.Sphere(stripe);
    }
    return m;
}

/// Scaly: a pale green hide over the face, set with rows of darker scales, and a lizard's slit eyes.
Model Scaly(const PersonLook&) {
    constexpr float kShell = .025f;
    Model m = SkinShell(kHide, kShell);
    constexpr float kRows[] = {16, -12, -32};
    for (size_t row = 0; row < std::size(kRows); ++row) {
        for (int i = -3; i <= 2; ++i) {
            const float yaw = static_cast<float>(i) * 22 + 11;
            const float pitch = kRows[row];
            // Keep clear of the mouth.
            if (row == 2 && std::abs(yaw) < 14) continue;
            m.Sphere(OnFace(yaw, pitch, kShell - .012f, {.15f, .12f, .06f},
                            std::abs(i + static_cast<int>(row)) % 2 == 0 ? kScale : kScaleShade));
        }
    }
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        m.Sphere(OnFace(s * 21, -1, kShell - .006f, {.12f, .1f, .05f}, kLizardEye));
        m.Sphere(OnFace(s * 21, -1, kShell + .004f, {.03f, .09f, .03f}, palette::kEye));
    }
    return m;
}

constexpr AilmentRow kRows[] = {
    {"Seasons", MedicineType::BucketWithWater, part::kHead, OnFire},
    {"Seasons", MedicineType::GasBurner, part::kHead, Frozen},
    {"Extremal Surgery", MedicineType::Scissors, part::kTorso, Tangled},
    {"Extremal Surgery", MedicineType::Saw, part::kTorso, Skewered},
    {"Skin Diseases", MedicineType::PasteTube, part::kHead, Striped},
    {"Skin Diseases", MedicineType::LongPill, part::kHead, Scaly},
};
}  // namespace

std::span<const AilmentRow> Level2Ailments() {
    return kRows;
}

}  // namespace content::models
