#include <cmath>
#include <glm/trigonometric.hpp>

#include "content/models/ailments.h"
#include "content/models/shapes.h"

// Level 1: Mutant's extra eyes and limbs, Weird's balloons and robots, Zombie's grey and stitched patients.

namespace content::models {

namespace {
using engine::render::Shape;
using namespace ailment;

// Mutant.
constexpr Color kEyeWhite = Color::Hex("FFFFFF");
constexpr Color kIris = Color::Hex("3FCB5A");
constexpr Color kMutantLimb = Color::Hex("9ADB6A");
constexpr Color kMutantShade = Color::Hex("6FBF4E");
// Weird.
constexpr Color kBalloonRed = Color::Hex("FF4D6D");
constexpr Color kBalloonBlue = Color::Hex("3DB4FF");
constexpr Color kString = Color::Hex("FFFFFF");
constexpr Color kShine = Color::Hex("FFFFFF");
constexpr Color kRobot = Color::Hex("C9D2E3");
constexpr Color kRobotShade = Color::Hex("98A4BE");
constexpr Color kVisor = Color::Hex("2F3A66");
constexpr Color kLed = Color::Hex("6FFFE9");
constexpr Color kAntennaTip = Color::Hex("FF4D5E");
// Zombie.
constexpr Color kZombieSkin = Color::Hex("A9B7A2");
constexpr Color kZombieShade = Color::Hex("6E7A72");
constexpr Color kSocket = Color::Hex("4C4A63");
constexpr Color kTooth = Color::Hex("FFFBEA");
constexpr Color kScar = Color::Hex("9C2C4A");
constexpr Color kThread = Color::Hex("2A2540");
constexpr Color kPatch = Color::Hex("C4A8D8");

/// An eyeball with its iris and pupil looking along `gaze`.
Model Eyeball(glm::vec3 at, float size, glm::vec3 gaze) {
    const glm::vec3 g = glm::normalize(gaze);
    Model m;
    m.Sphere({.at = at, .size = glm::vec3(size), .color = kEyeWhite, .detail = kFine});
    m.Sphere({.at = at + g * size * .36f, .size = glm::vec3(size * .5f), .color = kIris, .detail = kSmall});
    m.Sphere({.at = at + g * size * .5f,
              .size = glm::vec3(size * .26f),
              .color = palette::kEye,
              .detail = kSmall});
    return m;
}

/// Extra eyes: a third in the forehead and two more on stalks out of the crown, all staring ahead.
Model ExtraEyes(const PersonLook& look) {
    const glm::vec3 ahead{0, .35f, 1};  // up towards the camera a little
    Model m = Eyeball(Direction(0, 13) * (kHeadRadius - .02f), .2f, ahead);
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        const glm::vec3 root = Direction(s * 28, 58) * (kHeadRadius + .02f);
        const glm::vec3 tip = root + glm::vec3(s * .2f, .36f, .04f);
        m.Append(Rod(root, tip, .07f, look.skin, kSmall));
        m.Append(Eyeball(tip + glm::vec3(0, .08f, 0), .2f, ahead));
    }
    return m;
}

/// Extra limbs: a second pair of bare green arms out of the sides of the chest, raised and waving.
Model ExtraArms(const PersonLook&) {
    Model m;
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        const glm::vec3 shoulder{s * .25f, .27f, .06f};
        const glm::vec3 elbow{s * .55f, .36f, .12f};
        const glm::vec3 hand{s * .66f, .66f, .14f};
        m.Sphere({.at = shoulder, .size = glm::vec3(.16f), .color = kMutantShade, .detail = kSmall});
        m.Append(Rod(shoulder, elbow, .13f, kMutantLimb, kSmall));
        m.Sphere({.at = elbow, .size = glm::vec3(.13f), .color = kMutantLimb, .detail = kSmall});
        m.Append(Rod(elbow, hand, .12f, kMutantLimb, kSmall));
        // An open hand, its thumb out to the side.
        m.Sphere({.at = hand, .size = {.17f, .21f, .11f}, .color = kMutantLimb, .detail = kSmall});
        m.Sphere({.at = hand + glm::vec3(-s * .09f, -.02f, 0),
                  .size = {.09f, .06f, .06f},
                  .color = kMutantLimb,
                  .detail = kSmall});
    }
    return m;
}

/// A balloon on a string tied at `knot`, floating at `at`.
Model Balloon(glm::vec3 knot, glm::vec3 at, Color color) {
    constexpr glm::vec3 kSize{.36f, .42f, .36f};
    Model m = Rod(knot, at - glm::vec3(0, kSize.y * .5f, 0), .018f, kString, kSmall);
    m.Sphere({.at = at, .size = kSize, .color = color, .detail = .8f});
    m.Cone({.at = at - glm::vec3(0, kSize.y * .5f + .02f, 0),
            .size = {.08f, .06f, .08f},
            .color = color,
            .detail = kSmall},
           1.6f);
    m.Sphere({.at = at + glm::vec3(-.07f, .09f, .14f),
              .size = {.07f, .1f, .04f},
              .color = kShine,
              .detail = kSmall});
    return m;
}

/// Blown up like a balloon: a round, tight belly, and two balloons tied to the belt that float over the head.
Model BlownUp(const PersonLook& look) {
    Model m;
    m.Sphere({.at = {0, .3f, .07f}, .size = {.84f, .76f, .72f}, .color = look.shirt, .detail = kFine});
    m.Sphere({.at = {-.17f, .45f, .38f}, .size = {.16f, .12f, .06f}, .color = kShine, .detail = kSmall});
    m.RoundedBox({.at = {0, .3f, .43f},
                  .size = {.05f, .05f, .03f},
                  .color = look.trousers,
                  .radius = .02f,
                  .detail = kSmall});  // the navel, stretched flat
    m.Append(Balloon({.3f, .06f, .2f}, {.62f, 1.42f, .05f}, kBalloonRed));
    m.Append(Balloon({.26f, .06f, .22f}, {.3f, 1.72f, -.12f}, kBalloonBlue));
    return m;
}

/// Turned robot: a metal box of a head with a dark visor, two glowing eyes, a grille, bolts and an aerial.
Model RobotHead(const PersonLook&) {
    Model m;
    m.RoundedBox(
        {.at = {0, .02f, 0}, .size = {.94f, .86f, .9f}, .color = kRobot, .radius = .16f, .detail = kFine});
    m.RoundedBox({.at = {0, .07f, .44f},
                  .size = {.72f, .26f, .05f},
                  .color = kVisor,
                  .radius = .06f,
                  .detail = kFine});
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        m.Sphere({.at = {s * .17f, .07f, .47f}, .size = {.14f, .11f, .04f}, .color = kLed, .detail = kSmall});
        m.Cylinder({.at = {s * .48f, 0, 0},
                    .size = {.18f, .08f, .18f},
                    .rotation = {0, 0, 90},
                    .color = kRobotShade,
                    .radius = .02f,
                    .detail = kSmall});
    }
    for (int i = -1; i <= 1; ++i)
        m.RoundedBox({.at = {0, -.2f + static_cast<float>(i) * .055f, .45f},
                      .size = {.32f, .025f, .02f},
                      .color = kRobotShade,
                      .radius = 0,
                      .detail = kSmall});
    m.Append(Rod({.1f, .42f, -.05f}, {.16f, .72f, -.05f}, .035f, kRobotShade, kSmall));
    m.Sphere({.at = {.16f, .76f, -.05f}, .size = glm::vec3(.11f), .color = kAntennaTip, .detail = kSmall});
    return m;
}

/// Grey in the face: dead grey skin with dark sunken eyes, a pale pin of a pupil in each, and a snaggle
/// tooth.
Model ZombieFace(const PersonLook&) {
    constexpr float kShell = .025f;
    Model m = SkinShell(kZombieSkin, kShell);
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        m.Sphere(OnFace(s * 21, -2, kShell - .012f, {.15f, .15f, .06f}, kSocket));
        m.Sphere(OnFace(s * 21, -2, kShell + .01f, {.045f, .045f, .03f}, kTooth));
        m.Sphere(OnFace(s * 40, -22, kShell - .008f, {.12f, .08f, .04f}, kZombieShade));
    }
    Shape mouth = OnFace(0, -23, kShell - .006f, {.2f, .045f, .04f}, kSocket);
    mouth.rotation.z = -6;
    m.Sphere(mouth);
    m.RoundedBox(OnFace(6, -21, kShell + .005f, {.04f, .05f, .03f}, kTooth));
    return m;
}

/// A stitch: a short bar of thread across a seam that runs along `along` (degrees on the face).
void Stitch(Model& m, float yaw, float pitch, float lift, float along) {
    Shape bar = OnFace(yaw, pitch, lift, {.13f, .026f, .02f}, kThread);
    bar.rotation.z = along + 90;
    bar.radius = 0;
    m.RoundedBox(bar);
}

/// Stitched together: a patch of someone else's skin sewn over one side of the face, and a long scar over the
/// crown, both crossed by dark stitches.
Model Stitched(const PersonLook&) {
    Model m;
    m.Sphere(OnFace(-34, -4, -.03f, {.36f, .44f, .12f}, kPatch, kFine));
    // Stitches round the patch's rim.
    for (int i = 0; i < 8; ++i) {
        const float a = glm::radians(45.f * static_cast<float>(i));
        const float yaw = -34 + 29 * std::cos(a), pitch = -4 + 31 * std::sin(a);
        Stitch(m, yaw, pitch, .0f, glm::degrees(a) + 90);
    }
    // The scar over the hair from the brow to the back, curving over the crown.
    constexpr int kLinks = 5;
    for (int i = 0; i < kLinks; ++i) {
        const float pitch = 34 + 14 * static_cast<float>(i), yaw = 16 - 3 * static_cast<float>(i);
        Shape cut = OnFace(yaw, pitch, .045f, {.07f, .16f, .03f}, kScar);
        cut.radius = 0;
        m.RoundedBox(cut);
        Shape thread = OnFace(yaw, pitch, .06f, {.17f, .028f, .02f}, kThread);
        thread.radius = 0;
        m.RoundedBox(thread);
    }
    return m;
}

constexpr AilmentRow kRows[] = {
    {"Mutant", MedicineType::RadioactiveBarrel, part::kHead, ExtraEyes},
    {"Mutant", MedicineType::DNA, part::kTorso, ExtraArms},
    {"Weird", MedicineType::Enema, part::kTorso, BlownUp},
    {"Weird", MedicineType::Battery, part::kHead, RobotHead},
    {"Zombie", MedicineType::Bacterium, part::kHead, ZombieFace},
    {"Zombie", MedicineType::Syringe, part::kHead, Stitched},
};
}  // namespace

std::span<const AilmentRow> Level1Ailments() {
    return kRows;
}

}  // namespace content::models
