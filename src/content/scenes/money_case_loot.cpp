#include "content/scenes/money_case_loot.h"

#include "content/models/shapes.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "hospital/patients/drop_item_controller.h"
#include "hospital/patients/drop_items_generator.h"
#include "hospital/patients/patient_controller.h"
#include "progression/money_case/vip_case_controller.h"

namespace content {

namespace {

const engine::Color kLeather = engine::Color::Hex("8A4B2A");
const engine::Color kTrim = engine::Color::Hex("5E2F17");
const engine::Color kClasp = engine::Color::Hex("F2C14E");
constexpr glm::vec3 kCase{.62f, .44f, .2f};
// A case full of money is heavy: the loot's throw, tuned for cash piles, only tips it off the bunk.
constexpr float kCaseMass = 3;
constexpr float kReach = 1.1f;
/// The case leaves from over the patient's head, clear of his body.
constexpr glm::vec3 kThrowFrom{0, 2.05f, 0};

/// Where the patient was when he got up (on a bunk, the bed): the case is pushed from there, so that it hops
/// away from the bed to the side where he stepped down, onto the floor he walks off on. A throw along a fixed
/// axis lands on the next bed, or over the wall from the room's last line.
class GetUpSpot : public engine::Behaviour {
public:
    engine::Ref<PatientController> patient;
    engine::Ref<DropItemsGenerator> generator;

private:
    void Start() override {
        if (patient) patient->onGetOutOfBunk.Subscribe(this, &GetUpSpot::Mark);
    }
    void OnDestroy() override {
        if (_mark) engine::Destroy(_mark.Get());
    }
    /// The patient is still where he lay; his agent sets him on the floor a moment later.
    void Mark() {
        if (!patient) return;
        engine::Object& self = patient->GetObject();
        engine::Object* parent = self.Parent();
        if (!parent) return;
        if (!_mark) {
            _mark = parent->CreateChild("MoneyCasePush");
            if (generator) generator->explosionPoint = _mark;
        } else {
            _mark->SetParent(parent, true);
        }
        _mark->SetPosition(self.Position());
    }

    engine::Ref<engine::Object> _mark;
};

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
    drop->SetLocalPosition(kThrowFrom);
    auto& generator = drop->AddComponent<DropItemsGenerator>();
    generator.dropSlots = {{.drop = {{.dropObject = MoneyCaseLoot(), .probability = 1}}}};
    generator.spawnPoint = drop;
    generator.explosionPoint = &patient;
    auto& spot = drop->AddComponent<GetUpSpot>();
    spot.patient = patient.GetComponent<PatientController>();
    spot.generator = &generator;
    return generator;
}

}  // namespace content
