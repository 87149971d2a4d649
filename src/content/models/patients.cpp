#include "content/models/patients.h"

#include "content/models/shapes.h"
#include "engine/animation/animator.h"
#include "engine/animation/people_poses.h"
#include "engine/scene/object.h"
#include "hospital/patients/patient_state.h"

namespace content::models {

namespace {
constexpr Color kCast = Color::Hex("F4F7FF");
constexpr Color kCastShade = Color::Hex("D7DEF0");
constexpr Color kBump = Color::Hex("FF6F7D");
constexpr Color kPlaster = Color::Hex("FFD98A");
// Full walking pace, metres a second.
constexpr float kWalkPace = 2.2f;

using Test = engine::AnimatorCondition::Test;

engine::AnimatorCondition StateIs(PatientState state) {
    return {.parameter = "PatientState", .test = Test::Equals, .value = static_cast<float>(state)};
}
}  // namespace

std::shared_ptr<const engine::AnimatorController> PatientAnimator() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->parts = engine::people::Parts();
        c->paceParameter = "speed";
        c->paceScale = 1 / kWalkPace;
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

void BuildPatientBody(engine::Object& root, const PersonLook& look) {
    BuildPerson(root, look);

    Model cast;
    cast.Capsule({.at = {0, -.27f, 0}, .size = {.21f, .34f, .21f}, .color = kCast, .detail = .75f});
    cast.Torus({.at = {0, -.16f, 0}, .size = {.215f, .04f, .215f}, .color = kCastShade, .detail = .5f}, .03f);
    cast.Torus({.at = {0, -.36f, 0}, .size = {.215f, .04f, .215f}, .color = kCastShade, .detail = .5f}, .03f);
    if (engine::Object* arm = root.FindDescendant(part::kLeftArm))
        AddMesh(*arm, "Cast", cast).SetActive(false);

    Model bump;
    bump.Sphere({.at = {.05f, .36f, .12f}, .size = {.2f, .14f, .2f}, .color = kBump});
    bump.RoundedBox({.at = {-.1f, .33f, .2f},
                     .size = {.16f, .04f, .06f},
                     .rotation = {-30, 0, 35},
                     .color = kPlaster,
                     .radius = .015f});
    bump.RoundedBox({.at = {-.1f, .33f, .2f},
                     .size = {.16f, .04f, .06f},
                     .rotation = {-30, 0, -35},
                     .color = kPlaster,
                     .radius = .015f});
    if (engine::Object* head = root.FindDescendant(part::kHead))
        AddMesh(*head, "Bump", bump).SetActive(false);
}

}  // namespace content::models
