#include "content/models/arrivals.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "content/models/palette.h"
#include "content/models/shapes.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace content::models {

namespace {

constexpr Color kSteel = Color::Hex("C9D3E6");
constexpr Color kSteelLight = Color::Hex("E6ECF7");
constexpr Color kSteelDark = Color::Hex("9AA6BF");
constexpr Color kCar = Color::Hex("3A4470");
constexpr Color kCarLight = Color::Hex("5B679E");
constexpr Color kLamp = Color::Hex("FFE066");
constexpr Color kGlass = Color::Hex("BFEFFF");
constexpr Color kRope = Color::Hex("E4454F");
constexpr Color kRopeLight = Color::Hex("FF7A82");
constexpr Color kWhite = Color::Hex("FFFFFF");
constexpr float kProp = .6f;

/// The colour halfway to white: the lit middle of something that glows.
Color Lighter(Color c, float t = .5f) {
    return Color::Lerp(c, kWhite, t);
}

glm::vec3 Around(float degrees, float radius, float y) {
    const float a = glm::radians(degrees);
    return {std::sin(a) * radius, y, std::cos(a) * radius};
}
}  // namespace

Model ElevatorFrame(Color trim) {
    const float w = kElevatorOpening;
    constexpr float kHeight = 2.1f, kJamb = .26f, kDepth = .34f;
    Model m;
    // The car: a dark box lit from above, with a handrail at the back.
    m.RoundedBox({.at = {0, kHeight * .5f, -.32f}, .size = {w, kHeight, .3f}, .color = kCar, .radius = .03f});
    m.RoundedBox(
        {.at = {0, kHeight - .12f, -.17f}, .size = {w - .2f, .05f, .02f}, .color = kLamp, .radius = 0});
    m.RoundedBox({.at = {0, .95f, -.17f}, .size = {w - .3f, .05f, .05f}, .color = kSteel, .radius = .02f});
    m.RoundedBox({.at = {0, .02f, -.2f}, .size = {w, .04f, .3f}, .color = kCarLight, .radius = .01f});
    // Jambs and a lintel of the trim colour, with a white face band.
    for (int side = -1; side <= 1; side += 2) {
        const float x = static_cast<float>(side) * (w + kJamb) * .5f;
        m.RoundedBox({.at = {x, kHeight * .5f, -.15f},
                      .size = {kJamb, kHeight + .05f, kDepth},
                      .color = trim,
                      .radius = .07f,
                      .detail = kProp});
        m.RoundedBox({.at = {x, kHeight * .5f, kDepth * .5f - .14f},
                      .size = {kJamb * .45f, kHeight - .1f, .02f},
                      .color = Lighter(trim, .35f),
                      .radius = .01f,
                      .detail = kProp});
    }
    m.RoundedBox({.at = {0, kHeight + .16f, -.15f},
                  .size = {w + 2 * kJamb + .04f, .34f, kDepth + .02f},
                  .color = trim,
                  .radius = .09f,
                  .detail = kProp});
    // The floor display over the opening: a dark pill with a lit arrow pointing down.
    m.RoundedBox({.at = {0, kHeight + .17f, .03f}, .size = {.46f, .2f, .03f}, .color = kCar, .radius = .09f});
    m.Cone({.at = {0, kHeight + .17f, .05f},
            .size = {.12f, .1f, .02f},
            .rotation = {0, 0, 180},
            .color = kLamp,
            .detail = .4f});
    // The call panel on the right jamb.
    const float panel = (w + kJamb) * .5f;
    m.RoundedBox(
        {.at = {panel, 1.1f, .04f}, .size = {.13f, .28f, .03f}, .color = kSteelLight, .radius = .03f});
    m.Sphere({.at = {panel, 1.16f, .06f}, .size = {.07f, .07f, .03f}, .color = kLamp, .detail = .4f});
    m.Sphere({.at = {panel, 1.04f, .06f}, .size = {.07f, .07f, .03f}, .color = kSteelDark, .detail = .4f});
    // A threshold plate in front.
    m.RoundedBox({.at = {0, .015f, .08f}, .size = {w + .1f, .03f, .22f}, .color = kSteel, .radius = .01f});
    return m;
}

Model ElevatorDoor() {
    const float half = kElevatorOpening * .5f;
    Model m;
    m.RoundedBox({.at = {0, 1.02f, 0}, .size = {half, 2, .06f}, .color = kSteel, .radius = .02f});
    // A brushed band and a slim window, so that the closed pair reads as doors, not a wall.
    m.RoundedBox(
        {.at = {0, .55f, .032f}, .size = {half - .08f, .06f, .01f}, .color = kSteelLight, .radius = 0});
    m.RoundedBox(
        {.at = {0, 1.4f, .032f}, .size = {half * .35f, .5f, .01f}, .color = kSteelDark, .radius = .02f});
    return m;
}

Model ElevatorDoorAtJamb(float side) {
    return Model{}.Append(ElevatorDoor(), {-side * kElevatorOpening * .25f, 0, 0});
}

namespace {
constexpr float kTubeDiameter = 1.05f;
constexpr float kStraightTop = kTubeHeight - .55f;
constexpr float kBend = .55f;  // radius of the elbow into the wall behind

/// The pad, the spine, the rings and the collar in the wall.
Model TubeFrame(Color trim) {
    const Color rim = Lighter(trim, .25f);
    Model m;
    // The landing: a white pad with a ring of the trim colour and an arrow pointing out.
    m.Cylinder({.at = {0, .03f, 0}, .size = {1.7f, .06f, 1.7f}, .color = kWhite, .radius = .02f});
    m.Torus({.at = {0, .07f, 0}, .size = {1.5f, .1f, 1.5f}, .color = trim, .detail = .75f}, .1f);
    m.Cylinder({.at = {0, .065f, 0}, .size = {1.1f, .02f, 1.1f}, .color = Lighter(trim, .7f), .radius = 0});
    m.Cone({.at = {0, .08f, .68f}, .size = {.22f, .03f, .16f}, .rotation = {90, 0, 0}, .color = trim});
    m.Capsule({.at = {0, kTubeHeight * .5f, -kTubeDiameter * .5f},
               .size = {.12f, kTubeHeight, .12f},
               .color = kSteel,
               .detail = .5f});
    for (float y : {.32f, 1.2f, 2.1f, kStraightTop})
        m.Torus({.at = {0, y, 0},
                 .size = {kTubeDiameter + .08f, .12f, kTubeDiameter + .08f},
                 .color = rim,
                 .detail = .75f},
                .12f);
    m.Torus({.at = {0, kStraightTop + kBend, -kBend - .05f},
             .size = {kTubeDiameter + .16f, .18f, kTubeDiameter + .16f},
             .rotation = {90, 0, 0},
             .color = trim,
             .detail = .75f},
            .18f);
    return m;
}

/// The glass: straight down from the elbow, tinted in the trim, with a shine on the sun's side.
Model TubeGlass(Color trim) {
    const Color glass = Color::Lerp(kGlass, trim, .12f);
    Model m;
    m.Cylinder({.at = {0, (kStraightTop + .3f) * .5f, 0},
                .size = {kTubeDiameter - .06f, kStraightTop - .3f, kTubeDiameter - .06f},
                .color = glass,
                .radius = 0,
                .detail = kProp});
    m.RoundedBox({.at = Around(-40, kTubeDiameter * .47f, (kStraightTop + .3f) * .5f),
                  .size = {.08f, kStraightTop - .7f, .02f},
                  .rotation = {0, -40, 0},
                  .color = Lighter(kGlass, .7f),
                  .radius = .02f,
                  .detail = .4f});
    // The elbow: short glass drums turning back into the wall.
    constexpr int kSteps = 5;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = glm::radians(90.f * static_cast<float>(i) / kSteps);
        const glm::vec3 centre{0, kStraightTop + std::sin(a) * kBend, -(1 - std::cos(a)) * kBend};
        m.Cylinder({.at = centre,
                    .size = {kTubeDiameter - .06f, .22f, kTubeDiameter - .06f},
                    .rotation = {-90.f * static_cast<float>(i) / kSteps, 0, 0},
                    .color = glass,
                    .radius = 0,
                    .detail = kProp});
    }
    return m;
}
}  // namespace

Model ArrivalTube(Color trim) {
    return TubeFrame(trim).Append(TubeGlass(trim));
}

void BuildArrivalTube(engine::Object& parent, Color trim) {
    AddMesh(parent, "TubeFrame", TubeFrame(trim));
    AddMesh(parent, "TubeGlass", TubeGlass(trim)).GetComponent<engine::MeshRenderer>()->tint =
        kWhite.WithAlpha(kTubeGlassAlpha);
}

Model Portal(Color glow) {
    constexpr float kCentre = 1.15f, kOuter = 1.5f;
    // Leant back towards the camera above, as heads are, so that the ring reads as a ring.
    constexpr float kLean = -20;
    Model ring;
    // A swirl of light: discs from the glow colour out to white in the middle, inside a thick bright ring.
    for (int i = 0; i < 4; ++i) {
        const float t = static_cast<float>(i) / 3;
        const float d = kOuter - .14f - t * .9f;
        ring.Cylinder({.at = {0, 0, -.02f + t * .03f},
                       .size = {d, .02f, d},
                       .rotation = {90, 0, 0},
                       .color = Lighter(glow, .15f + t * .7f),
                       .radius = 0,
                       .detail = kProp});
    }
    ring.Torus({.at = {0, 0, 0}, .size = glm::vec3(kOuter), .rotation = {90, 0, 0}, .color = glow}, .16f);
    ring.Torus({.at = {0, 0, .05f},
                .size = glm::vec3(kOuter - .2f),
                .rotation = {90, 0, 0},
                .color = Lighter(glow, .6f),
                .detail = .75f},
               .04f);
    // Sparks round the ring.
    for (int i = 0; i < 8; ++i) {
        const float a = glm::radians(45.f * static_cast<float>(i) + 20);
        const float r = kOuter * .5f + .14f + .06f * static_cast<float>(i % 2);
        ring.Sphere({.at = {std::cos(a) * r, std::sin(a) * r, .04f},
                     .size = glm::vec3(.07f + .03f * static_cast<float>(i % 3)),
                     .color = Lighter(glow, .75f),
                     .detail = .3f});
    }
    Model m;
    m.Append(ring, {0, kCentre, 0}, {kLean, 0, 0});
    // A glowing spot on the floor where one steps out.
    m.Cylinder(
        {.at = {0, .015f, .5f}, .size = {1.2f, .03f, .9f}, .color = Lighter(glow, .45f), .radius = .01f});
    m.Cylinder({.at = {0, .02f, .5f}, .size = {.8f, .03f, .6f}, .color = Lighter(glow, .8f), .radius = .01f});
    return m;
}

Model DoorLeaf(float width, Color trim) {
    constexpr float kHeight = 1.1f, kThickness = .08f;
    const float porthole = std::min(.34f, width * .4f);
    Model m;
    m.RoundedBox({.at = {width * .5f, kHeight * .5f + .02f, 0},
                  .size = {width - .02f, kHeight, kThickness},
                  .color = palette::kWall,
                  .radius = .03f,
                  .detail = kProp});
    // A kick plate and a top rail of the trim, a round window, and a push plate on both faces.
    m.RoundedBox({.at = {width * .5f, .14f, 0},
                  .size = {width - .04f, .2f, kThickness + .02f},
                  .color = trim,
                  .radius = .03f,
                  .detail = kProp});
    m.RoundedBox({.at = {width * .5f, kHeight - .02f, 0},
                  .size = {width - .02f, .08f, kThickness + .02f},
                  .color = trim,
                  .radius = .03f,
                  .detail = kProp});
    const glm::vec3 window{width * .5f, .74f, 0};
    m.Cylinder({.at = window,
                .size = {porthole, kThickness + .02f, porthole},
                .rotation = {90, 0, 0},
                .color = palette::kWindow,
                .radius = .01f,
                .detail = kProp});
    m.Torus({.at = window,
             .size = {porthole + .06f, porthole + .06f, .05f},
             .rotation = {90, 0, 0},
             .color = palette::kWallSkirting,
             .detail = kProp},
            .05f);
    m.RoundedBox({.at = {width - .14f, .5f, 0},
                  .size = {.07f, .2f, kThickness + .03f},
                  .color = kSteel,
                  .radius = .02f,
                  .detail = .5f});
    return m;
}

Model TeleportGate(Color glow) {
    constexpr float kPad = 2.2f;
    constexpr float kSpan = 1.9f;  // between the pillars' middles
    constexpr float kPillar = 1.3f;
    constexpr float kPillarWidth = .3f;
    const Color light = Lighter(glow, .55f);
    Model m;
    // The pad: a white plinth, a glowing disc and a bright middle, with chevrons leading in.
    m.Cylinder({.at = {0, .06f, 0}, .size = {kPad, .12f, kPad}, .color = kWhite, .radius = .04f});
    m.Cylinder({.at = {0, .125f, 0}, .size = {kPad - .3f, .02f, kPad - .3f}, .color = glow, .radius = 0});
    m.Cylinder({.at = {0, .13f, 0}, .size = {kPad - .9f, .02f, kPad - .9f}, .color = light, .radius = 0});
    for (int side = -1; side <= 1; side += 2)
        m.Cone({.at = {0, .14f, static_cast<float>(side) * .7f},
                .size = {.34f, .02f, .18f},
                .rotation = {static_cast<float>(side) * -90, 0, 0},
                .color = kWhite,
                .detail = .4f});
    // Two pillars and the arch over them, white with the glow colour set in.
    for (int side = -1; side <= 1; side += 2) {
        const float x = static_cast<float>(side) * kSpan * .5f;
        m.RoundedBox({.at = {x, .12f + kPillar * .5f, 0},
                      .size = {kPillarWidth, kPillar, kPillarWidth + .06f},
                      .color = kWhite,
                      .radius = .1f,
                      .detail = kProp});
        m.RoundedBox({.at = {x, .12f + kPillar * .5f, 0},
                      .size = {kPillarWidth + .02f, kPillar * .7f, .1f},
                      .color = light,
                      .radius = .03f,
                      .detail = kProp});
    }
    constexpr float kArchY = .12f + kPillar;
    constexpr int kSteps = 9;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = glm::radians(180.f * static_cast<float>(i) / kSteps);
        m.Sphere({.at = {std::cos(a) * kSpan * .5f, kArchY + std::sin(a) * kSpan * .5f, 0},
                  .size = glm::vec3(kPillarWidth + .06f),
                  .color = kWhite,
                  .detail = kProp});
    }
    // A glowing inlay along the front of the arch and down the pillars.
    for (int i = 0; i <= 2 * kSteps; ++i) {
        const float a = glm::radians(90.f * static_cast<float>(i) / kSteps);
        m.Sphere({.at = {std::cos(a) * kSpan * .5f, kArchY + std::sin(a) * kSpan * .5f, .17f},
                  .size = glm::vec3(.1f),
                  .color = glow,
                  .detail = .35f});
    }
    m.Sphere(
        {.at = {0, kArchY + kSpan * .5f + .16f, 0}, .size = glm::vec3(.3f), .color = glow, .detail = kProp});
    // The field inside: a tall glowing oval, lighter towards its middle.
    for (int i = 0; i < 3; ++i) {
        const float t = static_cast<float>(i) / 2;
        m.Sphere({.at = {0, 1.2f + t * .05f, -.02f + t * .02f},
                  .size = {kSpan - .3f - t * .55f, 2.1f - t * .7f, .03f},
                  .color = Lighter(glow, .3f + t * .55f),
                  .detail = 1.5f});
    }
    return m;
}

Model Barrier(float width) {
    const int posts = std::max(2, static_cast<int>(width / 1.5f) + 1);
    constexpr float kPostHeight = .9f, kRopeY = .8f, kSag = .16f;
    Model m;
    auto postX = [&](int i) {
        return -width * .5f + width * static_cast<float>(i) / static_cast<float>(posts - 1);
    };
    for (int i = 0; i < posts; ++i) {
        const float x = postX(i);
        m.Cylinder({.at = {x, .03f, 0}, .size = {.36f, .06f, .36f}, .color = kSteelDark, .radius = .02f});
        m.Cylinder({.at = {x, kPostHeight * .5f, 0},
                    .size = {.09f, kPostHeight, .09f},
                    .color = kSteel,
                    .detail = .5f});
        m.Sphere(
            {.at = {x, kPostHeight + .03f, 0}, .size = glm::vec3(.15f), .color = kSteelLight, .detail = .5f});
    }
    // A velvet rope sagging between each pair of posts.
    for (int i = 0; i + 1 < posts; ++i) {
        const float a = postX(i), b = postX(i + 1);
        const int links = std::max(6, static_cast<int>((b - a) / .06f));
        for (int k = 0; k <= links; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(links);
            const float y = kRopeY - kSag * 4 * t * (1 - t);
            m.Sphere({.at = {a + (b - a) * t, y, 0},
                      .size = glm::vec3(.085f),
                      .color = (k / 3) % 2 ? kRope : kRopeLight,
                      .detail = .35f});
        }
    }
    return m;
}

}  // namespace content::models
