/*
 * Assembles patients from a person body, hidden ailment meshes and optional costumes, and supplies
 * the animation controller that poses them. The body comes first, because ailments and costumes
 * are hung on its parts, which are looked up by name; a part that is not found is skipped
 * silently. Ailments start inactive under a name derived from their cure, whereas costume pieces
 * are added without being switched off.
 */
#include "content/models/patients.h"

#include <fmt/format.h>

#include <cmath>
#include <glm/trigonometric.hpp>
#include <utility>

#include "content/models/ailments.h"
#include "content/models/room_props.h"
#include "content/models/shapes.h"
#include "engine/animation/animator.h"
#include "engine/animation/people_poses.h"
#include "engine/core/enum_names.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "hospital/patients/patient_state.h"

namespace content::models {

namespace {
// Full walking pace, metres a second.
constexpr float kWalkPace = 2.2f;

using Test = engine::AnimatorCondition::Test;

// The enum value is compared as a float; small whole numbers are exact in a float, so Equals is
// reliable here. The parameter name is a plain string and must match the one the animator is fed.
engine::AnimatorCondition StateIs(PatientState state) {
    return {.parameter = "PatientState", .test = Test::Equals, .value = static_cast<float>(state)};
}
}  // namespace

// Built once, on the first call, by the lambda that initialises the static; later calls return the
// same controller. It is const because patients share it, so nothing particular to one patient
// belongs in it.
std::shared_ptr<const engine::AnimatorController> PatientAnimator() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->parts = engine::people::Parts();
        c->paceParameter = "speed";
        // The reciprocal turns metres a second into a share of full pace: 2.2 gives 1, and 1.1
        // gives .5.
        c->paceScale = 1 / kWalkPace;
        // Walk is the one state without a condition and stands last, after those that test a
        // parameter. Lie and carried use the same pose but answer to different PatientState
        // values.
        c->states = {
            {.name = "lie", .pose = engine::people::Lie, .when = {StateIs(PatientState::WaitMedicine)}},
            {.name = "carried", .pose = engine::people::Lie, .when = {StateIs(PatientState::OnDoctorHands)}},
            {.name = "sit",
             .pose = engine::people::Sit,
             .when = {{.parameter = "IsSitting", .test = Test::True}}},
            {.name = "walk", .pose = engine::people::Walk},
        };
        return c;
    }();
    return controller;
}

// The name depends on the enumerator's spelling, so renaming a MedicineType value also renames the
// ailment's object. Look ailments up through this function rather than with a literal.
std::string AilmentName(MedicineType cure) {
    return fmt::format("Ill {}", engine::EnumName(cure));
}

// An empty list of cures gives a plain healthy body. A cure listed twice would add two meshes of
// the same name.
void BuildPatientBody(engine::Object& root, const PersonLook& look, std::string_view room,
                      std::span<const MedicineType> cures) {
    // Must run before the loop, which searches the root for the parts made here.
    BuildPerson(root, look);
    root.AddComponent<engine::CameraFade>();
    for (MedicineType cure : cures) {
        Ailment ailment = AilmentOf(room, cure, look);
        if (engine::Object* at = root.FindDescendant(ailment.part))
            AddMesh(*at, AilmentName(cure), ailment.model).SetActive(false);
    }
}

namespace {
using engine::render::Shape;

constexpr Color kCape = Color::Hex("D8283F");
constexpr Color kLens = Color::Hex("1F2340");
constexpr Color kLensShine = Color::Hex("7F8CFF");
constexpr Color kSash = Color::Hex("A03BE8");
constexpr Color kSashEdge = Color::Hex("FFC83D");
constexpr Color kStar = Color::Hex("FFD23F");
// Applied while the crown is still modelled about the head's centre; OnHeadCentre shifts the
// finished model afterwards.
constexpr glm::vec3 kCrownOnHead{0, .4f, -.04f};  // about the head's centre, sitting on the hair
constexpr float kCrownScale = 1.45f;

/// A cape hung from the shoulders, flaring wide of the arms so that its red shows beside them.
Model Cape() {
    return Model{}.Cone({.at = {0, .1f, -.32f},
                         .size = {1.3f, 1.04f, .16f},
                         .rotation = {-8, 0, 0},
                         .color = kCape,
                         .detail = ailment::kFine},
                        .46f);
}

/// Dark glasses: two round lenses with a shine, a bridge and arms back to the ears.
Model Shades() {
    using ailment::OnFace;
    // Depth shared by the pieces: the shine sits .02 further out so that the lens does not swallow
    // it, and the arms .01 further in.
    constexpr float kLift = .035f;
    Model m;
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        m.Sphere(OnFace(s * 21, -1, kLift, {.19f, .15f, .05f}, kLens, ailment::kFine));
        m.Sphere(OnFace(s * 17, 3, kLift + .02f, {.05f, .035f, .02f}, kLensShine));
        Shape arm = OnFace(s * 50, 0, kLift - .01f, {.26f, .03f, .03f}, kLens);
        arm.radius = 0;
        m.RoundedBox(arm);
    }
    Shape bridge = OnFace(0, 1, kLift, {.12f, .03f, .03f}, kLens);
    bridge.radius = 0;
    return m.RoundedBox(bridge);
}

/// A sash over the right shoulder to the left hip, edged in gold, with a star at the chest.
Model Sash() {
    // The negative turn about Z leans the top towards +X: the strip, .66 long and centred at y =
    // .33, runs from about (.20, .59) down to (-.20, .07).
    constexpr float kSlant = -38;
    const float front = ailment::kChestFront + .02f;
    Model m;
    m.RoundedBox({.at = {0, .33f, front},
                  .size = {.16f, .66f, .03f},
                  .rotation = {0, 0, kSlant},
                  .color = kSash,
                  .radius = .01f,
                  .detail = ailment::kSmall});
    // Steps half the sash's width, .08, along its own tilted cross axis, so each trim is centred
    // on a border: about (.063, -.049) and its opposite. The extra .006 forward keeps the trim's
    // face from coinciding with the sash's.
    for (int side = -1; side <= 1; side += 2)
        m.RoundedBox({.at = glm::vec3(glm::cos(glm::radians(kSlant)), glm::sin(glm::radians(kSlant)), 0) *
                                (static_cast<float>(side) * .08f) +
                            glm::vec3(0, .33f, front + .006f),
                      .size = {.025f, .66f, .03f},
                      .rotation = {0, 0, kSlant},
                      .color = kSashEdge,
                      .radius = 0,
                      .detail = ailment::kSmall});
    // The star: five points round a boss.
    const glm::vec3 star{.08f, .43f, front + .03f};
    // Offset and turn must use the same angle for the points to face outwards: i = 1 lies at 72
    // degrees from the top, offset (.048, .015), and is turned by -72. Each cone is .1 long and
    // centred .05 out, so its base reaches the star's middle.
    for (int i = 0; i < 5; ++i)
        m.Cone({.at = star +
                      glm::vec3(std::sin(glm::radians(72.f * i)), std::cos(glm::radians(72.f * i)), 0) * .05f,
                .size = {.06f, .1f, .03f},
                .rotation = {0, 0, -72.f * static_cast<float>(i)},
                .color = kStar,
                .detail = ailment::kSmall});
    // Covers the middle, where the five bases meet.
    m.Sphere({.at = star, .size = {.08f, .08f, .04f}, .color = kStar, .detail = ailment::kSmall});
    return m;
}

// Does not check for an earlier piece of the same name, so dressing a patient twice stacks a
// second copy.
void Wear(engine::Object& patient, std::string_view part, std::string name, const Model& model) {
    if (engine::Object* at = patient.FindDescendant(part)) AddMesh(*at, std::move(name), model);
}
}  // namespace

// Call after BuildPatientBody, since the head and torso must already exist. The crown goes through
// OnHeadCentre because it is placed from the head's centre; the cape is given directly in the
// torso's space.
void DressAsVip(engine::Object& patient) {
    Wear(patient, part::kHead, "Crown",
         OnHeadCentre(Model{}.Append(Crown(), kCrownOnHead, glm::vec3(0), glm::vec3(kCrownScale))));
    Wear(patient, part::kTorso, "Cape", Cape());
}

// Uses object names different from those of DressAsVip, so one patient can wear both sets and each
// piece can still be found by name.
void DressForVipDay(engine::Object& patient) {
    Wear(patient, part::kHead, "Shades", OnHeadCentre(Shades()));
    Wear(patient, part::kTorso, "Sash", Sash());
}

}  // namespace content::models
