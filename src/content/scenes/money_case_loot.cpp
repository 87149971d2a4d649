#include "content/scenes/money_case_loot.h"

#include "content/models/shapes.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "hospital/patients/drop_item_controller.h"
#include "hospital/patients/drop_items_generator.h"
#include "progression/money_case/vip_case_controller.h"

namespace content {

namespace {

const engine::Color kLeather = engine::Color::Hex("8A4B2A");
const engine::Color kTrim = engine::Color::Hex("5E2F17");
const engine::Color kClasp = engine::Color::Hex("F2C14E");
constexpr glm::vec3 kCase{.62f, .44f, .2f};
constexpr float kCaseMass = .8f;
constexpr float kReach = 1.1f;

engine::render::Model CaseModel() {
    return engine::render::Model{}
        .RoundedBox({.at = {0, kCase.y * .5f, 0}, .size = kCase, .color = kLeather, .radius = .05f})
        .RoundedBox({.at = {0, kCase.y * .5f, 0},
                     .size = {kCase.x + .01f, .05f, kCase.z + .01f},
                     .color = kTrim,
                     .radius = .02f})
        .Torus(
            {.at = {0, kCase.y + .04f, 0}, .size = {.22f, .1f, .1f}, .rotation = {90, 0, 0}, .color = kTrim},
            .035f)
        .RoundedBox({.at = {0, kCase.y * .62f, kCase.z * .5f + .01f},
                     .size = {.09f, .07f, .03f},
                     .color = kClasp,
                     .radius = .015f});
}

void BuildCase(engine::Object& root) {
    models::AddMesh(root, "Model", CaseModel());
    auto& box = root.AddComponent<engine::BoxCollider>();
    box.size = kCase;
    box.center = {0, kCase.y * .5f, 0};
    auto& body = root.AddComponent<engine::RigidBody>();
    body.mass = kCaseMass;
    engine::Object* reach = root.CreateChild("Reach");
    auto& trigger = reach->AddComponent<engine::SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = kReach;
    auto& loot = root.AddComponent<DropItemController>();
    // One loot window at a time: the money case window lets pickups go on once it has hidden.
    loot.lockTakeSkillAfterTaking = true;
    auto& hook = root.AddComponent<VIPCaseController>();
    loot.onTake.Subscribe(&hook, &VIPCaseController::ActivateUI);
}

}  // namespace

engine::Template MoneyCaseLoot() {
    return BuildCase;
}

DropItemsGenerator& AddMoneyCaseDrop(engine::Object& patient) {
    engine::Object* drop = patient.CreateChild("MoneyCaseDrop");
    drop->SetLocalPosition({0, 1, 0});
    auto& generator = drop->AddComponent<DropItemsGenerator>();
    generator.dropSlots = {{.drop = {{.dropObject = MoneyCaseLoot(), .probability = 1}}}};
    generator.spawnPoint = drop;
    generator.explosionPoint = &patient;
    return generator;
}

}  // namespace content
