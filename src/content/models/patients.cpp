#include "content/models/patients.h"

#include <fmt/format.h>

#include "content/models/shapes.h"
#include "engine/animation/animator.h"
#include "engine/animation/people_poses.h"
#include "engine/core/enum_names.h"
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

std::string AilmentName(MedicineType cure) {
    return fmt::format("Ill {}", engine::EnumName(cure));
}

namespace {
Model Cast() {
    Model cast;
    cast.Capsule({.at = {0, -.27f, 0}, .size = {.21f, .34f, .21f}, .color = kCast, .detail = .75f});
    cast.Torus({.at = {0, -.16f, 0}, .size = {.215f, .04f, .215f}, .color = kCastShade, .detail = .5f}, .03f);
    cast.Torus({.at = {0, -.36f, 0}, .size = {.215f, .04f, .215f}, .color = kCastShade, .detail = .5f}, .03f);
    return cast;
}

Model Bump() {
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
    return bump;
}

/// Where an ailment sits on the body, and how it looks.
struct Ailment {
    std::string_view part;
    Model model;
};

Ailment AilmentOf(std::string_view room, MedicineType cure) {
    if (cure == MedicineType::Bandage) return {part::kLeftArm, Cast()};
    if (cure == MedicineType::Tablet) return {part::kHead, Bump()};
    // Until a room has its own: a blotch on the chest in the colour of the medicine's room.
    (void)room;
    return {part::kTorso, Model{}.Sphere({.at = {0, .1f, .23f}, .size = {.22f, .22f, .08f}, .color = kBump})};
}
}  // namespace

void BuildPatientBody(engine::Object& root, const PersonLook& look, std::string_view room,
                      std::span<const MedicineType> cures) {
    BuildPerson(root, look);
    for (MedicineType cure : cures) {
        Ailment ailment = AilmentOf(room, cure);
        if (engine::Object* at = root.FindDescendant(ailment.part))
            AddMesh(*at, AilmentName(cure), ailment.model).SetActive(false);
    }
}

}  // namespace content::models
