/*
 * Builds the props of the treatment loop and wires their components together. Carried items and
 * cash piles are registered as templates under resource paths, and the medicine catalogue names
 * items by the same paths, so the two must stay in step. Stands and modules are built straight
 * onto the objects passed in, with their trigger zones, canvases and controllers joined by
 * pointers. Cash piles come from one builder whether they are made from the template or laid out
 * directly, and the rule that keeps them from colliding with each other is set when the templates
 * are registered.
 */
#include "content/scenes/treatment.h"

#include <fmt/format.h>

#include "content/models/medicine.h"
#include "content/models/palette.h"
#include "content/models/shapes.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/resources.h"
#include "hospital/cash/cash_controller.h"
#include "hospital/cash/cash_manager.h"
#include "hospital/effects/confetti_generator.h"
#include "hospital/medicine/medicine_items_data.h"
#include "hospital/medicine/medicine_stand_controller.h"
#include "hospital/medicine/takeable_item_controller.h"
#include "hospital/zones/takeable_item_trigger_zone.h"
#include "shell/level/level_link_hub.h"

namespace content {

namespace {
using models::palette::kWallTrim;

// Full size of the collider. Its height is also the step between layers in AddCashPiles, so
// changing it moves the stacks as well.
constexpr glm::vec3 kPileSize{.5f, .12f, .26f};
// Settings measured for piles that land where thrown and still follow a weak magnet.
constexpr float kPileMass = .5f;
constexpr float kPileFriction = .05f;
constexpr float kPileDamping = .9959f;
constexpr float kPileSleepThreshold = .1f;
constexpr float kPileDeactivationTime = .5f;

constexpr float kZoneRadius = .9f;
constexpr float kZoneDistance = 1.1f;
constexpr float kRingSize = 1.5f;
constexpr float kRingDegradation = .5f;
const engine::Color kRingBack = engine::Color::Hex("27335C").WithAlpha(.35f);
const engine::Color kRingFill = engine::Color::Hex("62DD45");

// Both the template registration and the catalogue take their paths from here; a path built
// elsewhere could name a template that isn't registered.
std::string ItemPath(MedicineType type) {
    return fmt::format("Medicine/{}", engine::EnumName(type));
}

void BuildItem(engine::Object& root, MedicineType type) {
    models::AddMesh(root, "Model", models::MedicineItem(type));
    engine::Object* top = root.CreateChild("PointToNextItem");
    top->SetLocalPosition({0, models::kMedicineItemHeight, 0});
    root.AddComponent<TakeableItemController>().pointToNextItem = top;
}

/// One mesh for every pile: the view draws those at rest that lie on one another once, by their mesh.
void BuildPile(engine::Object& root, const std::shared_ptr<const engine::render::MeshData>& mesh) {
    // The collision rule in RegisterTreatmentTemplates goes by this layer, so it covers piles from
    // the template and from AddCashPiles alike.
    root.SetLayer(kCashLayer);
    engine::Object* model = root.CreateChild("Model");
    // The root is the middle of the box, so the model goes down by half the height, .06, to put
    // its origin at the collider's bottom.
    model->SetLocalPosition({0, -kPileSize.y * .5f, 0});
    model->AddComponent<engine::MeshRenderer>().mesh = mesh;
    auto& box = root.AddComponent<engine::BoxCollider>();
    box.size = kPileSize;
    box.friction = kPileFriction;
    auto& body = root.AddComponent<engine::RigidBody>();
    body.mass = kPileMass;
    body.drag = kPileDamping;
    body.sleepThreshold = kPileSleepThreshold;
    body.deactivationTime = kPileDeactivationTime;
    body.continuous = true;
    // Frozen piles touch nothing that moves: they lie outside the simulation, found by the magnets alone.
    body.restApart = true;
    root.AddComponent<CashController>().meshRenderer =
        root.FindChild("Model")->GetComponent<engine::MeshRenderer>();
}

}  // namespace

void AddRing(engine::Object& zoneObject, TakeableItemTriggerZone& zone) {
    engine::Object* ring = zoneObject.CreateChild("Ring");
    ring->SetLocalPosition({0, .03f, 0});
    // The quarter turn about X lays the upright canvas flat, and the small lift above keeps it
    // from flickering against the floor.
    ring->SetLocalEuler({90, 0, 0});
    auto& canvas = ring->AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    ring->AddComponent<engine::RectTransform>().sizeDelta = {kRingSize, kRingSize};
    auto& group = ring->AddComponent<engine::CanvasGroup>();
    auto& back = ring->AddComponent<engine::Image>();
    back.color = kRingBack;
    // Half the side, .75, rounds the square into a full disc; the fill below uses the same radius
    // so that their edges meet.
    back.cornerRadius = kRingSize * .5f;
    back.raycastTarget = false;
    engine::Object* fillObject = ring->CreateChild("Fill");
    fillObject->AddComponent<engine::RectTransform>().Stretch();
    auto& fill = fillObject->AddComponent<engine::Image>();
    fill.color = kRingFill;
    fill.cornerRadius = kRingSize * .5f;
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Radial360;
    fill.fillOrigin = 2;
    fill.fillAmount = 0;
    fill.raycastTarget = false;
    zone.progressBar = &fill;
    zone.canvasGroup = &group;
    zone.ringTransform = ring;
}

void RegisterTreatmentTemplates(engine::Resources& resources) {
    // The lambda copies the type because it runs later, when a template is instantiated and the
    // loop's binding is gone.
    for (const auto& [type, name] : engine::EnumNames<MedicineType>::values)
        resources.RegisterTemplate(ItemPath(type),
                                   [type = type](engine::Object& root) { BuildItem(root, type); });
    // The mesh is built once here and held by the lambda, so every pile made from the template
    // shares it.
    resources.RegisterTemplate(
        kCashPile, [mesh = models::CashPile().Build()](engine::Object& root) { BuildPile(root, mesh); });
    engine::Physics::IgnoreLayerCollision(kCashLayer, kCashLayer);
}

std::shared_ptr<MedicineItemsData> MedicineCatalogue() {
    auto catalogue = std::make_shared<MedicineItemsData>();
    for (const auto& [type, name] : engine::EnumNames<MedicineType>::values)
        catalogue->data.push_back({.type = type, .itemPrefab = ItemPath(type)});
    return catalogue;
}

void AddTreatmentModules(engine::Object& stage, LevelLinkHub& hub) {
    engine::Object* cash = stage.CreateChild("CashManager");
    auto& manager = cash->AddComponent<CashManager>();
    manager.cashParent = cash;
    hub.modules.emplace_back(manager);

    engine::Object* effects = stage.CreateChild("Confetti");
    auto& confetti = effects->AddComponent<ConfettiGenerator>();
    engine::Object* burst = effects->CreateChild("Burst");
    auto& particles = burst->AddComponent<engine::ParticleSystem>();
    particles.mesh = models::Model{}.RoundedBox({.size = {.14f, .02f, .09f}, .radius = .005f}).Build();
    particles.bursts = {{.time = 0, .count = 60}};
    particles.speedMin = 3;
    particles.speedMax = 6;
    particles.spread = 50;
    particles.drag = 1.5f;
    particles.palette = {models::palette::kShirtRed, models::palette::kShirtYellow,
                         models::palette::kShirtPurple, models::palette::kShirtBlue,
                         models::palette::kDoctorCap};
    confetti.confetti = &particles;
    hub.modules.emplace_back(confetti);
}

engine::Object& AddMedicineStand(engine::Object& parent, MedicineType type, glm::vec3 at, float yaw) {
    engine::Object& standObject = *parent.CreateChild(fmt::format("Stand {}", engine::EnumName(type)));
    standObject.SetLocalPosition(at);
    // The stand is turned before the label is given its world rotation; turning it afterwards
    // would carry the label round with it.
    standObject.SetLocalEuler({0, yaw, 0});
    models::AddMesh(standObject, "Model", models::MedicineStand(type, kWallTrim));
    auto& shelf = standObject.AddComponent<engine::BoxCollider>();
    shelf.size = {1.3f, .9f, .7f};
    shelf.center = {0, .45f, 0};

    engine::Object* zoneObject = standObject.CreateChild("TakeZone");
    zoneObject->SetLocalPosition({0, 0, kZoneDistance});
    auto& trigger = zoneObject->AddComponent<engine::CapsuleCollider>();
    trigger.isTrigger = true;
    trigger.radius = kZoneRadius;
    // Height and centre follow the radius: 2 * .9 + 1 = 2.8 high with its middle at 1.4, so the
    // capsule stands on the floor. Change them together.
    trigger.height = 2 * kZoneRadius + 1;
    trigger.center = {0, kZoneRadius + .5f, 0};
    auto& zone = zoneObject->AddComponent<TakeableItemTriggerZone>();
    zone.degradationMultiplier = kRingDegradation;
    AddRing(*zoneObject, zone);

    engine::Object* label = standObject.CreateChild("Count");
    label->SetLocalPosition({0, 1.45f, 0});
    label->SetEuler({0, 90, 0});  // towards the camera, however the stand is turned
    auto& labelCanvas = label->AddComponent<engine::Canvas>();
    labelCanvas.renderMode = engine::RenderMode::WorldSpace;
    labelCanvas.worldPixelsPerUnit = 120;
    label->AddComponent<engine::RectTransform>().sizeDelta = {1.6f, .5f};
    auto& count = label->AddComponent<engine::Text>();
    count.fontSize = .4f;
    count.outlineWidth = .05f;

    auto& stand = standObject.AddComponent<MedicineStandController>();
    stand.medicineType = type;
    stand.takeZone = &zone;
    stand.countText = &count;
    stand.itemSpawnPosition = &standObject;
    // Joins the two halves: the zone raises the event and the stand answers it by trying to hand
    // over an item.
    zone.onTakeEvent.Subscribe(&stand, &MedicineStandController::TryTakeItemByPlayer);
    return standObject;
}

void AddCashPiles(engine::Object& parent, glm::vec3 at, int count) {
    constexpr int kPerLayer = 4;
    const std::shared_ptr<const engine::render::MeshData> mesh = models::CashPile().Build();
    for (int i = 0; i < count; ++i) {
        engine::Object* pile = parent.CreateChild("Cash");
        BuildPile(*pile, mesh);
        // Four piles to a layer, two by two. For i = 5 the layer is 1 and the slot 1, giving an
        // offset of (.55, .18, 0); for i = 6 the slot is 2, giving (0, .18, .3). The steps leave
        // gaps of .05 along X and .04 along Z. The position is set in world space, so `at` is the
        // floor point under the first pile, and the block grows from there towards +X and +Z.
        const int layer = i / kPerLayer, slot = i % kPerLayer;
        pile->SetPosition(at + glm::vec3((slot % 2) * .55f, kPileSize.y * (.5f + static_cast<float>(layer)),
                                         (slot / 2) * .3f));
    }
}

}  // namespace content
