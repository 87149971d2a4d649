/*
 * Turns plans of barrier and gem positions into playable runner scenes. RegisterLevels gives the
 * world one builder for each plan and returns a preset with the same scene names; the builder
 * makes a single root and hangs the ground, barriers, gems, finish and runner under it. The lane
 * runs along x, z goes across it and y is up, so a plan's glm::vec2 holds x and z. The finish has
 * to exist before the runner, which takes it as its target. During play two behaviours follow the
 * runner: one places the camera, the other turns and paces the visible body.
 */
#include "playtest/runner_levels.h"

#include <glm/trigonometric.hpp>

#include "content/models/palette.h"
#include "content/models/people.h"
#include "content/models/plants.h"
#include "content/models/shapes.h"
#include "content/scenes/camera_rig.h"
#include "engine/animation/animator.h"
#include "engine/animation/people_poses.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "template/debriefing/level_triggers.h"
#include "template/flying/gems.h"
#include "template/runner/player_movement.h"

namespace playtest::runner {

namespace {

namespace models = content::models;
namespace palette = content::models::palette;
using engine::Color;
using engine::render::Model;

constexpr const char* kEntityContainer = "Stage";
constexpr glm::vec3 kStart{0.6f, 0, 0};
constexpr glm::vec3 kBarrierSize{0.45f, 0.95f, 1.5f};
constexpr float kGemHeight = 0.8f;
constexpr float kGemRadius = 0.45f;
constexpr float kRunnerRadius = 0.35f;
/// The camera looks this far ahead of the runner, so that what comes shows more than what is behind.
constexpr float kLookAhead = 2.5f;
/// The runner's bar floats over its head.
constexpr glm::vec3 kBarOverHead{0, 2.2f, 0};

const Color kGrass = Color::Hex("8EDB6A");
const Color kGrassAlt = Color::Hex("7FD15E");
const Color kLane = Color::Hex("FFE9C2");
const Color kLaneAlt = Color::Hex("FDDFB0");
const Color kBarrierRed = Color::Hex("FF6B6B");
const Color kFinishBlue = Color::Hex("3D9BFF");

/// The main camera follows the runner down the lane, looking along it as the game's rig does.
class RunnerCamera : public engine::Behaviour {
public:
    engine::Ref<engine::Object> runner;

private:
    void LateUpdate() override {
        engine::Camera* camera = engine::Camera::Main();
        if (!camera || !runner) return;
        content::PlaceCamera(camera->GetObject(), runner->Position() + glm::vec3(kLookAhead, 0, 0));
    }
};

/// The runner's body faces where it goes and walks at the pace it goes.
class RunnerStride : public engine::Behaviour {
public:
    engine::Ref<engine::RigidBody> body;
    engine::Ref<engine::Animator> animator;

private:
    void LateUpdate() override {
        if (!body || !animator) return;
        const glm::vec3 v = body->Velocity();
        const float speed = glm::length(glm::vec2(v.x, v.z));
        animator->SetFloat("speed", speed);
        // Below this speed the last facing stays, since atan2(0, 0) would swing a standing runner
        // round to 0 degrees. Down the lane, a velocity of (3, 0, 0) gives atan2(3, 0), which is
        // 90 degrees, the facing the body starts with.
        if (speed > 0.05f) GetObject().SetEuler({0, glm::degrees(std::atan2(v.x, v.z)), 0});
    }
};

std::shared_ptr<const engine::AnimatorController> StrideAnimator() {
    // Built once and shared by the runners of all levels; being const, it cannot be changed for
    // one of them.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->parts = engine::people::Parts();
        c->states = {{"Walk", engine::people::Walk, {}}};
        // RunnerStride sets a parameter of this same name; if the two differ, the speed no longer
        // reaches the walk.
        c->paceParameter = "speed";
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

/// Checks of two near tints, the game's floors.
Model Checks(glm::vec2 from, glm::vec2 to, float cell, Color a, Color b, float y) {
    Model m;
    int i = 0;
    // The small margin stops rounding in the running sum from adding a cell past the edge. Cells
    // are not cut to fit: the grass for a lane of length 14 spans -10 to 28, which takes 10
    // columns of 4, the last reaching 30.
    for (float x = from.x; x < to.x - 1e-3f; x += cell, ++i) {
        int j = 0;
        for (float z = from.y; z < to.y - 1e-3f; z += cell, ++j)
            m.RoundedBox({.at = {x + cell / 2, y, z + cell / 2},
                          .size = {cell, 0.04f, cell},
                          .color = (i + j) % 2 ? a : b,
                          .radius = 0});
    }
    return m;
}

void Ground(engine::Object& stage, const LevelPlan& plan) {
    const float end = plan.length + 8;
    // The grass tops out at height 0 and the lane at 0.03, so the lane covers the grass where they
    // overlap instead of flickering against it.
    models::AddMesh(stage, "Grass", Checks({-10, -14}, {end + 6, 14}, 4, kGrass, kGrassAlt, -0.02f));
    Model lane = Checks({-1, -kLaneWidth / 2}, {plan.length + 3, kLaneWidth / 2}, 1, kLane, kLaneAlt, 0.01f);
    for (float side : {-1.f, 1.f})
        lane.RoundedBox({.at = {(plan.length + 2) / 2, 0.06f, side * (kLaneWidth / 2 + 0.1f)},
                         .size = {plan.length + 4, 0.12f, 0.2f},
                         .color = engine::kWhite,
                         .radius = 0.05f});
    models::AddMesh(stage, "Lane", lane);
    // Trees on both sides, in two rows of varied sizes, and bushes in front of them.
    int variant = 0;
    // One variant count runs through both sides and on into the closing wood, and its remainders
    // shift the trees, so that neighbours do not line up.
    for (float x = -6; x < end; x += 3.2f)
        for (float side : {-1.f, 1.f}) {
            const float z = side * (kLaneWidth / 2 + 2.2f + (variant % 3) * 0.6f);
            models::AddMesh(stage, "Tree", models::Tree(variant), {x + (variant % 2) * 1.1f, 0, z});
            if (variant % 2 == 0)
                models::AddMesh(stage, "Bush", models::Bush(variant),
                                {x + 1.6f, 0, side * (kLaneWidth / 2 + 1)});
            ++variant;
        }
    // A wood closes the meadow beyond the finish.
    for (float z = -12; z <= 12; z += 3.1f, ++variant)
        models::AddMesh(stage, "Tree", models::Tree(variant), {plan.length + 5 + (variant % 3) * 0.9f, 0, z});
}

engine::Object& Barrier(engine::Object& stage, glm::vec2 at) {
    Model m;
    m.RoundedBox({.at = {0, kBarrierSize.y * 0.55f, 0},
                  .size = {kBarrierSize.x * 0.6f, kBarrierSize.y * 0.45f, kBarrierSize.z},
                  .color = engine::kWhite,
                  .radius = 0.08f});
    // The stripes are a little thicker and taller than the white board they lie on, so their faces
    // stand clear of it and do not share a plane.
    for (int stripe = -1; stripe <= 1; ++stripe)
        m.RoundedBox({.at = {0, kBarrierSize.y * 0.55f, stripe * kBarrierSize.z * 0.33f},
                      .size = {kBarrierSize.x * 0.62f, kBarrierSize.y * 0.47f, kBarrierSize.z * 0.16f},
                      .color = kBarrierRed,
                      .radius = 0.05f});
    for (float side : {-1.f, 1.f})
        m.RoundedBox({.at = {0, kBarrierSize.y * 0.4f, side * kBarrierSize.z * 0.42f},
                      .size = {kBarrierSize.x, kBarrierSize.y * 0.8f, 0.14f},
                      .color = Color::Hex("27335C"),
                      .radius = 0.05f});
    engine::Object& barrier = models::AddMesh(stage, "Barrier", m, {at.x, 0, at.y});
    auto& trigger = barrier.AddComponent<engine::BoxCollider>();
    // As a trigger it reports the runner's touch without blocking the way; the box stands on the
    // ground, from 0 up to 0.95.
    trigger.isTrigger = true;
    trigger.size = kBarrierSize;
    trigger.center = {0, kBarrierSize.y / 2, 0};
    barrier.AddComponent<Kelvane::GameOverTrigger>();
    return barrier;
}

/// A cut stone: a low crown over a deep point, with few facets so that they catch the light.
Model GemStone(Color color) {
    Model m;
    m.Cone({.at = {0, 0.08f, 0}, .size = {0.62f, 0.16f, 0.62f}, .color = color, .detail = 0.35f}, 0.62f);
    m.Cone({.at = {0, -0.18f, 0},
            .size = {0.62f, 0.36f, 0.62f},
            .rotation = {180, 0, 0},
            .color = color,
            .detail = 0.35f});
    return m;
}

// A gem is two objects: the outer one holds the trigger and the shadow, the child holds the mesh
// and its motion, so that moving the stone leaves the area that collects it where it is.
engine::Object& Gem(engine::Object& stage, glm::vec2 at, int index) {
    engine::Object& gem = *stage.CreateChild("Gem");
    gem.SetLocalPosition({at.x, 0, at.y});
    engine::Object& body = models::AddMesh(
        gem, "Body", GemStone(index % 2 ? Color::Hex("3D9BFF") : Color::Hex("FF4F8B")), {0, kGemHeight, 0});
    body.SetLocalScale(1.3f);
    auto& spin = body.AddComponent<Kelvane::GemRotator>();
    // The offset repeats the body's own height above the gem, and the trigger is centred there
    // too, so all three have to change together through kGemHeight.
    spin.levitation = {.speed = 3, .size = 0.12f, .offset = kGemHeight};
    spin.rotation = {.speed = 1.6f, .size = 50, .offset = 0};
    gem.AddComponent<engine::BlobShadow>().radius = 0.3f;
    auto& trigger = gem.AddComponent<engine::SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = kGemRadius;
    trigger.center = {0, kGemHeight, 0};
    gem.AddComponent<Kelvane::GemTrigger>();
    return gem;
}

engine::Object& Finish(engine::Object& stage, const LevelPlan& plan) {
    Model arch;
    for (float side : {-1.f, 1.f})
        arch.RoundedBox({.at = {0, 1.4f, side * (kLaneWidth / 2 + 0.2f)},
                         .size = {0.4f, 2.8f, 0.4f},
                         .color = kFinishBlue,
                         .radius = 0.15f});
    arch.RoundedBox({.at = {0, 2.75f, 0},
                     .size = {0.45f, 0.6f, kLaneWidth + 0.9f},
                     .color = kFinishBlue,
                     .radius = 0.2f});
    // A chequered band under the top bar and a chequered line on the lane.
    for (int i = 0; i < 12; ++i) {
        const float z = -kLaneWidth / 2 + (i + 0.5f) * kLaneWidth / 12;
        arch.RoundedBox({.at = {-0.24f, 2.75f, z},
                         .size = {0.04f, 0.3f, kLaneWidth / 12},
                         .color = i % 2 ? engine::kWhite : Color::Hex("27335C"),
                         .radius = 0});
        // The two rows lie at -0.25 and 0.25 and are 0.5 deep, so the line runs from 0.5 before
        // the finish to 0.5 beyond it.
        for (int row = 0; row < 2; ++row)
            arch.RoundedBox({.at = {(row - 0.5f) * 0.5f, 0.03f, z},
                             .size = {0.5f, 0.03f, kLaneWidth / 12},
                             .color = (i + row) % 2 ? engine::kWhite : Color::Hex("27335C"),
                             .radius = 0});
    }
    engine::Object& finish = models::AddMesh(stage, "Finish", arch, {plan.length, 0, 0});
    auto& trigger = finish.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    // As wide as the lane, so that keeping to one side does not lead past it. With length 14 it
    // covers x 13.7 to 14.3, and the runner, 0.35 in radius, first touches it with its middle at
    // about 13.35.
    trigger.size = {0.6f, 2.5f, kLaneWidth};
    trigger.center = {0, 1.25f, 0};
    finish.AddComponent<Kelvane::LevelCompleteTrigger>();
    return finish;
}

engine::Object& Runner(engine::Object& stage, engine::Object& finish) {
    engine::Object& runner = *stage.CreateChild("Runner");
    runner.SetLocalPosition(kStart);
    auto& body = runner.AddComponent<engine::RigidBody>();
    // Without gravity the runner needs no floor collider to stand on, and the frozen rotation
    // keeps a contact from tipping the capsule over.
    body.useGravity = false;
    body.freezeRotation = true;
    auto& capsule = runner.AddComponent<engine::CapsuleCollider>();
    capsule.radius = kRunnerRadius;
    capsule.height = models::kPersonHeight;
    capsule.center = {0, models::kPersonHeight / 2, 0};
    auto& mover = runner.AddComponent<Kelvane::PlayerMovement>();
    mover.target = &finish;
    mover.healthBarOffset = kBarOverHead;
    // The visible body is a child because RunnerStride turns the object it sits on, while the
    // rigid body above it keeps its rotation frozen.
    engine::Object& look = *runner.CreateChild("Body");
    look.SetEuler({0, 90, 0});
    models::BuildPerson(look, {.shirt = palette::kShirtBlue, .trousers = palette::kTrousersDenim});
    auto& animator = look.AddComponent<engine::Animator>();
    animator.controller = StrideAnimator();
    auto& stride = look.AddComponent<RunnerStride>();
    stride.body = body;
    stride.animator = animator;
    return runner;
}

void Build(engine::Scene& scene, const LevelPlan& plan) {
    engine::Object& stage = *scene.CreateRoot(kEntityContainer);
    Ground(stage, plan);
    for (glm::vec2 at : plan.barriers) Barrier(stage, at);
    for (size_t i = 0; i < plan.gems.size(); ++i) Gem(stage, plan.gems[i], static_cast<int>(i));
    engine::Object& runner = Runner(stage, Finish(stage, plan));
    stage.AddComponent<RunnerCamera>().runner = &runner;
}

}  // namespace

// The list is built once and lives until the program ends, so references into it stay valid. In
// Runner_1 the middle is blocked at x 3, 5.5, 8 and 10.5 before the finish at 14; the barriers off
// the middle all lie at z 2 or more.
const std::vector<LevelPlan>& Plans() {
    // Each has a line of barriers down the middle, enough to end a run that keeps to it, and gems along the
    // clear side line.
    static const std::vector<LevelPlan> plans = {
        {.scene = "Runner_1",
         .length = 14,
         .barriers = {{3, 0}, {5.5f, 0}, {8, 0}, {10.5f, 0}, {7, 2.1f}},
         .gems = {{2.5f, kClearLine}, {4.5f, kClearLine}, {6.5f, kClearLine}, {9, kClearLine}}},
        {.scene = "Runner_2",
         .length = 16,
         .barriers = {{3, 0}, {5.5f, 0}, {8, 0}, {10.5f, 0}, {13, 0}, {4.5f, 2}, {9.5f, 2.2f}},
         .gems = {{3.5f, kClearLine},
                  {6, kClearLine},
                  {8.5f, kClearLine},
                  {11, kClearLine},
                  {13.5f, kClearLine}}},
        {.scene = "Runner_3",
         .length = 18,
         .barriers = {{3, 0}, {5.5f, 0}, {8, 0}, {10.5f, 0}, {13, 0}, {15.5f, 0}, {6, 2.2f}, {12, 2.2f}},
         .gems = {{2.5f, kClearLine},
                  {5, kClearLine},
                  {7.5f, kClearLine},
                  {10, kClearLine},
                  {14, kClearLine},
                  {16, kClearLine}}},
    };
    return plans;
}

std::shared_ptr<LevelsPreset> RegisterLevels(engine::World& world) {
    auto preset = std::make_shared<LevelsPreset>();
    for (const LevelPlan& plan : Plans()) {
        // The plan is captured by copy, so the builder owns its data and can run at any later
        // time, more than once.
        world.Scenes().Register(plan.scene, [plan](engine::Scene& scene) { Build(scene, plan); });
        // The preset keeps the order of Plans and has to carry the very name the scene was
        // registered under, or the level could not be found by it.
        preset->levels.push_back({plan.scene, true});
    }
    return preset;
}

}  // namespace playtest::runner
