#include "content/models/people.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <string>

#include "content/models/shapes.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace content::models {

namespace {

using engine::render::Shape;

// Proportions of a person of scale 1, in metres above the soles unless said otherwise.
constexpr float kLegLength = .46f;  // the hip joints' height
constexpr float kHipSpread = .13f;
constexpr float kLegWidth = .22f;
constexpr glm::vec3 kShoeSize{.22f, .13f, .3f};
constexpr float kShoeForward = .05f;
constexpr float kWaistAboveHips = .06f;
constexpr glm::vec3 kTorsoSize{.58f, .62f, .44f};
constexpr glm::vec3 kShoulder{.34f, .47f, 0};  // from the waist
constexpr float kArmLength = .44f;
constexpr float kArmWidth = .16f;
constexpr float kHandSize = .17f;
constexpr float kArmSplay = 3;  // degrees away from the body
constexpr float kNeckAboveWaist = .52f;
constexpr float kHeadAboveNeck = .245f;
constexpr float kShadowRadius = .46f;

// Where the face sits on the head: degrees to the side (yaw) and up (pitch) from the front.
constexpr float kEyeYaw = 21, kEyePitch = -2;
constexpr glm::vec3 kEyeSize{.085f, .12f, .06f};
constexpr float kCheekYaw = 36, kCheekPitch = -15;
constexpr glm::vec3 kCheekSize{.12f, .075f, .04f};
constexpr float kMouthPitch = -21;
constexpr float kBrowPitch = 16;

// The hair is a dome over the head, tilted back so that it clears the forehead.
constexpr float kHairThickness = .035f;
constexpr float kHairRim = -14;  // pitch of its edge, before the tilt
constexpr float kHairTilt = 36;
constexpr float kDomeSteps = 6;  // rings from the rim to the top, at detail 1
constexpr float kCapThickness = .05f;
constexpr float kCapRim = 2;
constexpr float kCapTilt = 38;

/// How finely each part is made: the doctor is looked at, the crowd is seen small.
struct Detail {
    float head, hair, face, fine, torso, limbs;
    bool fineFace;  // brows, nose, ears, eye shine and an open smile
};
constexpr Detail kPlain{
    .head = .6f, .hair = .6f, .face = .25f, .fine = .25f, .torso = .625f, .limbs = .375f, .fineFace = false};
constexpr Detail kDetailed{
    .head = 1.125f, .hair = .75f, .face = .5f, .fine = .375f, .torso = 1.f, .limbs = .5f, .fineFace = true};

glm::vec3 Direction(float yaw, float pitch) {
    const float y = glm::radians(yaw), p = glm::radians(pitch);
    return {std::sin(y) * std::cos(p), std::sin(p), std::cos(y) * std::cos(p)};
}

/// A feature lying on a sphere of the given radius about the head's centre, its z axis along the normal.
Shape OnSphere(float radius, float yaw, float pitch, glm::vec3 size, Color color, float detail) {
    return {.at = Direction(yaw, pitch) * radius,
            .size = size,
            .rotation = {-pitch, yaw, 0},
            .color = color,
            .detail = detail};
}

Shape OnHead(float yaw, float pitch, float lift, glm::vec3 size, Color color, float detail) {
    return OnSphere(kHeadRadius + lift, yaw, pitch, size, color, detail);
}

/// An open dome from pitch `rim` to the top, tilted back by `tilt` degrees.
Model Dome(float radius, float rim, float tilt, Color color, float detail) {
    std::vector<glm::vec2> profile;
    const int steps = std::max(3, static_cast<int>(std::round(kDomeSteps * detail)));
    for (int i = 0; i <= steps; ++i) {
        const float a = glm::radians(rim + (90 - rim) * static_cast<float>(i) / static_cast<float>(steps));
        profile.emplace_back(std::cos(a), std::sin(a));
    }
    Model dome;
    dome.Lathe({.size = glm::vec3(radius), .color = color, .detail = detail}, profile);
    return Model{}.Append(dome, glm::vec3(0), {-tilt, 0, 0});
}

/// A tube with a rounded top and a flat foot, which a hand or a shoe covers: arms and legs. Closed, its back
/// faces need not be drawn.
Model Limb(float length, float width, Color color, float detail) {
    Model m;
    m.Lathe({.at = {0, -length * .5f, 0}, .size = {width, length, width}, .color = color, .detail = detail},
            {{0, -.5f}, {.5f, -.5f}, {.5f, .3f}, {.38f, .45f}, {0, .5f}});
    return m;
}

Model Face(const PersonLook& look, const Detail& d) {
    Model m;
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        m.Sphere(OnHead(s * kEyeYaw, kEyePitch, -.012f, kEyeSize, palette::kEye, d.face));
        m.Sphere(OnHead(s * kCheekYaw, kCheekPitch, -.008f, kCheekSize, palette::kCheek, d.fine));
        if (!d.fineFace) continue;
        m.Sphere(OnHead(s * (kEyeYaw - 2.5f), kEyePitch + 3.5f, .018f, glm::vec3(.034f), palette::kEyeShine,
                        .25f));
        Shape brow = OnHead(s * kEyeYaw, kBrowPitch, -.004f, {.1f, .028f, .03f}, look.hairColor, d.fine);
        brow.rotation.z = s * -8;
        m.Sphere(brow);
    }
    if (d.fineFace) {
        m.Sphere(OnHead(0, -7, -.005f, {.07f, .055f, .06f}, look.skin, d.fine));
        // An open smile: a dark oval whose top half the upper lip hides, and the tongue.
        m.Sphere(OnHead(0, kMouthPitch, -.016f, {.15f, .1f, .06f}, palette::kMouth, d.fine));
        m.Sphere(OnHead(0, kMouthPitch + 3.6f, -.012f, {.19f, .05f, .04f}, look.skin, d.fine));
        m.Sphere(OnHead(0, kMouthPitch - 3.5f, -.01f, {.08f, .04f, .04f}, palette::kTongue, .25f));
    } else {
        m.Sphere(OnHead(0, kMouthPitch, -.01f, {.1f, .05f, .04f}, palette::kMouth, d.fine));
    }
    return m;
}

/// A fringe along the front edge of the hair, which softens the dome's rim.
Model Fringe(float pitch, Color color, const Detail& d) {
    const float r = kHeadRadius + kHairThickness - .02f;
    Model m;
    for (int i = -1; i <= 1; ++i)
        m.Sphere(OnSphere(r, static_cast<float>(i) * 24, pitch - std::abs(i) * 4.f, {.24f, .13f, .1f}, color,
                          d.fine));
    return m;
}

Model Hair(const PersonLook& look, const Detail& d) {
    const Color c = look.hairColor;
    const float r = kHeadRadius + kHairThickness;
    if (look.role == Role::Doctor) {
        // Under the cap only the fringe and the temples show.
        Model m = Fringe(kCapRim + kCapTilt - 6, c, d);
        for (int side = -1; side <= 1; side += 2)
            m.Sphere(OnSphere(r - .03f, side * 62.f, 8, {.2f, .24f, .12f}, c, .25f));
        return m;
    }
    Model m = Dome(r, kHairRim, kHairTilt, c, d.hair);
    m.Append(Fringe(kHairRim + kHairTilt - 2, c, d));
    switch (look.hair) {
        case HairStyle::Short:
            break;
        case HairStyle::Bob:
            for (int side = -1; side <= 1; side += 2)
                m.Sphere(OnSphere(r - .08f, side * 78.f, -20, {.17f, .36f, .28f}, c, d.hair * .75f));
            m.Sphere(OnSphere(r - .14f, 180, -28, {.56f, .36f, .26f}, c, d.hair * .75f));
            break;
        case HairStyle::Bun:
            m.Sphere(OnSphere(r + .04f, 180, 48, glm::vec3(.3f), c, d.hair * .75f));
            break;
        case HairStyle::Ponytail:
            m.Sphere(OnSphere(r, 180, 18, glm::vec3(.22f), c, d.hair * .75f));
            m.Sphere({.at = Direction(180, -10) * (r + .1f) + glm::vec3(0, -.12f, 0),
                      .size = {.18f, .42f, .18f},
                      .rotation = {-14, 0, 0},
                      .color = c,
                      .detail = d.hair * .75f});
            break;
    }
    return m;
}

/// A cross lying on a sphere of the given radius, flat: it is small wherever it is seen.
Model Cross(float radius, float pitch, float size, Color color) {
    constexpr float kBar = .32f;  // of the cross's size
    Model m;
    Shape bar = OnSphere(radius, 0, pitch, {size, size * kBar, .02f}, color, 1);
    bar.radius = 0;
    m.RoundedBox(bar);
    bar.size = {size * kBar, size, .02f};
    return m.RoundedBox(bar);
}

Model DoctorCap(const PersonLook& look, const Detail& d) {
    const float r = kHeadRadius + kCapThickness;
    Model m = Dome(r, kCapRim, kCapTilt, look.cap, d.head * .8f);
    // A rolled band round the edge.
    const float ring = 2 * r * std::cos(glm::radians(kCapRim));
    Model band;
    band.Torus({.at = {0, r * std::sin(glm::radians(kCapRim)), 0},
                .size = {ring + .02f, .06f, ring + .02f},
                .color = look.cap,
                .detail = .5f},
               .06f);
    m.Append(band, glm::vec3(0), {-kCapTilt, 0, 0});
    return m.Append(Cross(r + .005f, kCapRim + kCapTilt + 20, .17f, palette::kCross));
}

Model NurseCap() {
    constexpr float kPitch = 52;
    const float r = kHeadRadius + kHairThickness + .05f;
    Model m;
    m.RoundedBox(OnSphere(r, 0, kPitch, {.36f, .15f, .14f}, palette::kCoat, .5f));
    return m.Append(Cross(r + .075f, kPitch, .11f, palette::kNurseCross));
}

Model Head(const PersonLook& look, const Detail& d) {
    Model head;
    head.Sphere({.size = glm::vec3(2 * kHeadRadius), .color = look.skin, .detail = d.head});
    head.Append(Face(look, d));
    head.Append(Hair(look, d));
    if (look.role == Role::Doctor) head.Append(DoctorCap(look, d));
    if (look.role == Role::Nurse) head.Append(NurseCap());
    return OnHeadCentre(head);
}

/// A rounded barrel: round shoulders and a soft waist read better than a box.
Model Body(Color color, float detail) {
    Model m;
    m.Lathe({.size = kTorsoSize, .color = color, .detail = detail},
            {{0, 0}, {.4f, .01f}, {.49f, .1f}, {.5f, .55f}, {.46f, .84f}, {.32f, .97f}, {0, 1}});
    return m;
}

/// The doctor's white coat: a flared hem over the hips, open at the neck over the shirt.
Model Coat(const PersonLook& look, const Detail& d) {
    const float front = kTorsoSize.z * .5f;
    Model m = Body(look.coat, d.torso);
    m.Lathe({.at = {0, .1f, 0},
             .size = {kTorsoSize.x + .04f, 1, kTorsoSize.z + .06f},
             .color = look.coat,
             .detail = d.torso * .75f},
            {{.5f, -.36f}, {.55f, -.33f}, {.52f, -.18f}, {.49f, 0}});
    m.Sphere({.at = {0, kTorsoSize.y - .17f, front - .05f},
              .size = {.22f, .24f, .1f},
              .color = look.shirt,
              .detail = d.fine});
    m.RoundedBox({.at = {0, kTorsoSize.y * .4f, front - .005f},
                  .size = {.03f, kTorsoSize.y * .55f, .02f},
                  .color = look.coatShade,
                  .radius = 0});
    m.RoundedBox({.at = {.15f, kTorsoSize.y * .52f, front - .012f},
                  .size = {.13f, .1f, .02f},
                  .color = look.coatShade,
                  .radius = 0});
    return m;
}

Model Arm(const PersonLook& look, const Detail& d, float side) {
    const Color sleeve = look.role == Role::Doctor ? look.coat : look.shirt;
    Model arm = Limb(kArmLength - kHandSize * .5f, kArmWidth, sleeve, d.limbs);
    arm.Sphere({.at = {0, -kArmLength + kHandSize * .5f, 0},
                .size = glm::vec3(kHandSize),
                .color = look.skin,
                .detail = d.fine});
    return Model{}.Append(arm, {0, kArmWidth * .3f, 0}, {0, 0, side * kArmSplay});
}

Model Leg(const PersonLook& look, const Detail& d) {
    Model m = Limb(kLegLength - .04f, kLegWidth, look.trousers, d.limbs);
    m.Sphere({.at = {0, -kLegLength + kShoeSize.y * .5f, kShoeForward},
              .size = kShoeSize,
              .color = palette::kShoe,
              .detail = d.fine});
    return m;
}

engine::Object& Part(engine::Object& parent, std::string_view name, const Model& model, glm::vec3 at) {
    return AddMesh(parent, std::string(name), model, at);
}

}  // namespace

Model OnHeadCentre(const Model& aboutCentre) {
    // The pivot is the neck; the tilt is part of the rest pose, so a pose starts from no rotation.
    Model onNeck;
    onNeck.Append(aboutCentre, {0, kHeadAboveNeck, 0});
    return Model{}.Append(onNeck, glm::vec3(0), {-kHeadTilt, 0, 0});
}

void BuildPerson(engine::Object& root, const PersonLook& look) {
    const bool doctor = look.role == Role::Doctor;
    const Detail& d = doctor ? kDetailed : kPlain;
    const float scale = doctor ? kDoctorScale : 1;

    // A waistband between the legs and the shirt; the doctor's coat hides it.
    Model hips;
    if (!doctor)
        hips.Cylinder({.at = {0, .02f, 0},
                       .size = {kTorsoSize.x - .06f, .2f, kTorsoSize.z - .04f},
                       .color = look.trousers,
                       .radius = .06f,
                       .detail = d.limbs});
    engine::Object& hipsPart = Part(root, part::kHips, hips, {0, kLegLength * scale, 0});
    hipsPart.SetLocalScale(scale);
    const Model leg = Leg(look, d);
    Part(hipsPart, part::kLeftLeg, leg, {-kHipSpread, 0, 0});
    Part(hipsPart, part::kRightLeg, leg, {kHipSpread, 0, 0});

    engine::Object& torso = Part(hipsPart, part::kTorso, doctor ? Coat(look, d) : Body(look.shirt, d.torso),
                                 {0, kWaistAboveHips, 0});
    Part(torso, part::kHead, Head(look, d), {0, kNeckAboveWaist, 0});
    Part(torso, part::kLeftArm, Arm(look, d, -1), {-kShoulder.x, kShoulder.y, kShoulder.z});
    Part(torso, part::kRightArm, Arm(look, d, 1), {kShoulder.x, kShoulder.y, kShoulder.z});

    root.AddComponent<engine::BlobShadow>().radius = kShadowRadius * scale;
}

}  // namespace content::models
