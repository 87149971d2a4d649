/*
 * Builds a working ward under the stage: waypoints, patient templates, one bunk and the spawner
 * that uses them. The parts find each other by text and by list: the spawner names the waypoint
 * rows and the room, while the hub receives the waypoints as a module and the patient templates as
 * a parameter. Patients themselves are not made here; the templates build them later, each from
 * one of the looks. The navigation mesh is baked in a component's Start, after this function has
 * added its colliders.
 */
#include "content/scenes/trauma.h"

#include <array>

#include "content/models/beds.h"
#include "content/models/palette.h"
#include "content/models/patients.h"
#include "content/models/shapes.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/beds/patient_status_view.h"
#include "hospital/beds/patient_statuses_ui_manager.h"
#include "hospital/cash/cash_generator.h"
#include "hospital/patients/movement_management.h"
#include "hospital/patients/patient_controller.h"
#include "hospital/patients/patient_ill_visual_controller.h"
#include "hospital/patients/patient_spawn_manager.h"
#include "hospital/patients/patients_prefabs_data.h"
#include "hospital/zones/takeable_item_trigger_zone.h"
#include "shell/level/level_link_hub.h"

namespace content {

namespace {

using engine::Color;
namespace palette = models::palette;

// Shared by the patients' bodies, the bunk and the spawner. The staff's code finds this bunk and
// spawner by comparing their roomName with the same text, so the two must change together.
constexpr const char* kRoom = "Trauma";
constexpr glm::vec3 kSpawn{-9.4f, 0, .6f}, kExit{-9.4f, 0, -.6f}, kWait{-5.6f, 0, 5.2f};
// The hall's row of five seats by the left wall, facing into the hall.
constexpr float kSeatRowX = -7, kSeatZ = 6.3f, kSeatPitch = .66f, kSeatYaw = 180;
constexpr glm::vec3 kBunk{6.4f, 0, -1.4f};
constexpr float kBunkYaw = -90;  // head towards the top of the screen
constexpr float kBubbleHeight = 2.1f;
// Leant back towards the camera above, so that the icon reads from the rig's pitch.
constexpr float kBubbleTilt = -40;
constexpr float kBubbleScale = 1.25f;
constexpr float kIconScale = 1.5f;
constexpr float kPatientSpeed = 2.2f;

// What differs from one patient to the next; BuildPatient adds the rest, the same for all.
struct Look {
    Color skin, shirt, trousers, hairColor;
    models::HairStyle hair;
};
// The order matters for the first two: looks 0 and 1 also serve as the Bandage and Tablet patients
// in AddTraumaWard.
constexpr std::array<Look, 6> kLooks = {{
    {palette::kSkinLight, palette::kShirtRed, palette::kTrousersNavy, palette::kHairBrown,
     models::HairStyle::Short},
    {palette::kSkinTan, palette::kShirtYellow, palette::kTrousersDenim, palette::kHairDark,
     models::HairStyle::Bob},
    {palette::kSkinDark, palette::kShirtPurple, palette::kTrousersBrown, palette::kHairDark,
     models::HairStyle::Bun},
    {palette::kSkinLight, palette::kShirtBlue, palette::kTrousersNavy, palette::kHairGinger,
     models::HairStyle::Ponytail},
    {palette::kSkinTan, palette::kShirtRed, palette::kTrousersDenim, palette::kHairGrey,
     models::HairStyle::Short},
    {palette::kSkinDark, palette::kShirtYellow, palette::kTrousersNavy, palette::kHairBlonde,
     models::HairStyle::Bob},
}};

/// Bakes the level's navigation mesh once its colliders are in play.
class WardNavigation : public engine::Behaviour {
public:
    // Must be set before Start runs, which dereferences it without a check.
    engine::Ref<engine::Object> root;

private:
    void Start() override { engine::NavMesh::Bake(*root); }
};

// Used both to build a patient's ailment models and to look them up again by name, so the two uses
// must share one list.
constexpr std::array kCures = {MedicineType::Bandage, MedicineType::Tablet};

// Makes a complete patient on an empty root. The body comes first, because the ailment visuals and
// the mesh renderers below are searched for among the children it creates.
void BuildPatient(engine::Object& root, const Look& look) {
    root.SetTag("Patient");
    models::BuildPatientBody(root,
                             {.skin = look.skin,
                              .shirt = look.shirt,
                              .trousers = look.trousers,
                              .hair = look.hair,
                              .hairColor = look.hairColor},
                             kRoom, kCures);
    auto& animator = root.AddComponent<engine::Animator>();
    animator.controller = models::PatientAnimator();
    auto& agent = root.AddComponent<engine::NavAgent>();
    agent.speed = kPatientSpeed;
    agent.angularSpeed = 540;
    auto& body = root.AddComponent<engine::CapsuleCollider>();
    body.radius = .3f;
    body.height = models::kPersonHeight;
    // Half the height, so the capsule stands on the root's origin and not half below the floor.
    body.center = {0, models::kPersonHeight * .5f, 0};

    // One entry per cure, pairing the medicine with the object that shows its ailment. Without an
    // entry the controller would have no object to show for that medicine.
    auto& visuals = root.AddComponent<PatientIllVisualController>();
    for (MedicineType cure : kCures)
        visuals.illVisuals.push_back(
            {.type = cure, .visualEffects = {root.FindDescendant(models::AilmentName(cure))}});

    auto& patient = root.AddComponent<PatientController>();
    patient.animators = {&animator};
    patient.physicCollider = &body;
    // Collected once, here: a mesh added to the patient after this loop is not in the list.
    for (engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(true))
        patient.meshRenderers.emplace_back(renderer);

    // The zone is a child with its own collider, apart from the solid capsule on the root. A
    // radius of .9 centred .9 up makes the sphere touch the floor and reach 1.8.
    engine::Object* zoneObject = root.CreateChild("TakeZone");
    auto& trigger = zoneObject->AddComponent<engine::SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = .9f;
    trigger.center = {0, .9f, 0};
    auto& zone = zoneObject->AddComponent<TakeableItemTriggerZone>();
    zone.degradationMultiplier = 1;
    // Needs the PatientController made above. Passing the patient as the subscriber lets the
    // zone's event call its TryTakePatient.
    zone.onTakeEvent.Subscribe(&patient, &PatientController::TryTakePatient);

    // One point at waist height serves as both the spawn and the explosion point of the cash.
    engine::Object* purse = root.CreateChild("Purse");
    purse->SetLocalPosition({0, .8f, 0});
    auto& cash = root.AddComponent<CashGenerator>();
    cash.spawnPoint = purse;
    cash.explosionPoint = purse;
}

// The index is copied into the template, which may run long after this call. It wraps round the
// looks, so 7 gives look 1 and no index reads past the array.
engine::Template PatientOfLook(size_t index) {
    return [index](engine::Object& root) { BuildPatient(root, kLooks[index % kLooks.size()]); };
}

// The template of one status: a bubble with an empty icon object in front of it, which the view
// component is given to fill.
void StatusView(engine::Object& root) {
    models::AddMesh(root, "Bubble", models::SpeechBubble());
    engine::Object* icon = root.CreateChild("Icon");
    icon->SetLocalPosition({0, -.1f, .16f});
    icon->SetLocalScale(kIconScale);
    root.AddComponent<PatientStatusView>().icon = icon;
}

// Adds one row to the movement points. The key names both the row and its point objects, all the
// points share one yaw, and positions are in world space, so the parent's place doesn't shift
// them. The row keeps the order of the list given.
void AddPoints(MovementManagement& points, engine::Object& parent, const std::string& key,
               const std::vector<glm::vec3>& at, float yaw) {
    MovementPointData row{.key = key};
    for (const glm::vec3& p : at) {
        engine::Object* point = parent.CreateChild(key);
        point->SetPosition(p);
        point->SetEuler({0, yaw, 0});
        row.points.emplace_back(point);
    }
    points.movementPoints.push_back(std::move(row));
}

}  // namespace

void AddTraumaWard(engine::Object& stage, LevelLinkHub& hub) {
    auto& baker = stage.CreateChild("Navigation")->AddComponent<WardNavigation>();
    // Set straight after the component is added, so that Start finds it. Everything under the
    // stage is then in the bake's reach.
    baker.root = &stage;

    engine::Object* pointsObject = stage.CreateChild("MovementPoints");
    auto& points = pointsObject->AddComponent<MovementManagement>();
    points.useBusySystem = true;
    hub.modules.emplace_back(&points);
    std::vector<glm::vec3> seats;
    // Spread evenly about the middle seat: i = 0 gives -7 - 2 * .66 = -8.32, i = 2 gives -7 and i
    // = 4 gives -5.68.
    for (int i = 0; i < 5; ++i)
        seats.push_back({kSeatRowX + (static_cast<float>(i) - 2) * kSeatPitch, 0, kSeatZ});
    // The four keys must match the names given to the spawner below, letter for letter.
    AddPoints(points, *pointsObject, "Trauma_Spawn", {kSpawn}, 90);
    AddPoints(points, *pointsObject, "Trauma_Wait", {kWait}, 0);
    AddPoints(points, *pointsObject, "Trauma_Seats", seats, kSeatYaw);
    AddPoints(points, *pointsObject, "Trauma_Exit", {kExit}, -90);

    auto prefabs = std::make_shared<PatientsPrefabsData>();
    prefabs->data = {{.key = MedicineType::Bandage, .prefab = PatientOfLook(0)},
                     {.key = MedicineType::Tablet, .prefab = PatientOfLook(1)}};
    // All the looks go in the random list, so the two keyed ones above can turn up here as well.
    for (size_t i = 0; i < kLooks.size(); ++i) prefabs->prefabsForRandomSpawn.push_back(PatientOfLook(i));
    hub.parameters.push_back(prefabs);

    engine::Object* bunkObject = stage.CreateChild("TraumaBunk");
    bunkObject->SetPosition(kBunk);
    bunkObject->SetEuler({0, kBunkYaw, 0});
    engine::Object* model = bunkObject->CreateChild("Model");
    models::AddMesh(*model, "Bed", models::Bunk(palette::kBedBlue));
    model->AddComponent<engine::BlobShadow>().radius = 1.1f;
    // The solid part sits on a child of its own, so the bunk's object can carry the trigger
    // without mixing the two colliders.
    auto& bed = bunkObject->CreateChild("Frame")->AddComponent<engine::BoxCollider>();
    bed.size = {1.1f, .7f, 2.1f};
    bed.center = {0, .35f, 0};
    // The reach is the bunk's own collider: triggers tell only the behaviours of their object.
    auto& reachTrigger = bunkObject->AddComponent<engine::BoxCollider>();
    reachTrigger.isTrigger = true;
    // Larger than the frame by .55 at each side and .45 at each end. Since the frame is solid, a
    // reach no larger than it could hardly be entered.
    reachTrigger.size = {2.2f, 1.5f, 3};
    reachTrigger.center = {0, .75f, 0};
    auto& bunk = bunkObject->AddComponent<BunkController>();
    bunk.roomName = kRoom;
    // Ready from the start: no price pad is made for this bunk, so nothing here would mark it
    // bought later.
    bunk.isFree = true;
    bunk.isBought = true;
    bunk.modelContainer = model;
    bunk.patientPosition = bunkObject->CreateChild("PatientPosition");
    // Lying height above the bunk's origin. As a child of the bunk the point turns with it, so
    // kBunkYaw needs no allowance here.
    bunk.patientPosition->SetLocalPosition({0, models::kBunkLieHeight, .05f});
    engine::Object* bubble = bunkObject->CreateChild("Statuses");
    bubble->SetLocalPosition({0, kBubbleHeight, -.55f});
    bubble->SetLocalEuler({kBubbleTilt, 0, 0});
    bubble->SetLocalScale(kBubbleScale);
    auto& statuses = bubble->AddComponent<PatientStatusesUIManager>();
    // The function itself is the template: it takes the root object to fill, as the patients'
    // templates do.
    statuses.statusStatePrefab = StatusView;

    engine::Object* spawnerObject = stage.CreateChild("TraumaSpawner");
    auto& spawner = spawnerObject->AddComponent<PatientSpawnManager>();
    spawner.roomName = kRoom;
    spawner.spawnPointName = "Trauma_Spawn";
    spawner.waitPointName = "Trauma_Wait";
    spawner.sitPointName = "Trauma_Seats";
    spawner.exitPointName = "Trauma_Exit";
    // Must stay within kCures: a medicine added only here would give patients a status for which
    // they have no ailment model and no keyed template.
    spawner.availableStatuses = {MedicineType::Bandage, MedicineType::Tablet};
    spawner.forceSetAvailableStatusesToPatients = true;
    // One below the five seats made above; beyond five there would be more patients than seats.
    spawner.maxPatientsCount = 4;
}

}  // namespace content
