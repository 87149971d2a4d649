// How a room's patients come and go: the waypoints they walk between (in at the room's way in, to the waiting
// spot, onto a free seat, and out the same way), the spawner that keeps them as a pool, the patients
// themselves, and the way in of the room: a street door, a lift, a glass tube from above or a portal.

#include <fmt/format.h>

#include <array>
#include <memory>
#include <vector>

#include "content/models/arrivals.h"
#include "content/models/palette.h"
#include "content/models/patients.h"
#include "content/models/room_props.h"
#include "content/models/shapes.h"
#include "content/scenes/money_case_loot.h"
#include "content/scenes/room_parts.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "hospital/cash/cash_generator.h"
#include "hospital/patients/movement_management.h"
#include "hospital/patients/patient_controller.h"
#include "hospital/patients/patient_enter_vfx_activator.h"
#include "hospital/patients/patient_ill_visual_controller.h"
#include "hospital/patients/patient_spawn_manager.h"
#include "hospital/patients/patients_prefabs_data.h"
#include "hospital/patients/tube_spawn_patient_animation.h"
#include "hospital/props/elevator_doors_controller.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/rooms/room_model.h"
#include "hospital/staff/assistants_manager.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "hospital/zones/takeable_item_trigger_zone.h"

namespace content {

namespace {

using engine::Color;
using namespace plan;
namespace palette = models::palette;

constexpr float kPatientSpeed = 2.2f;
// In plan terms a yaw of 180 turns a front from +Z to -Z, which is from the left-hand wall into
// the room.
constexpr float kFaceRight = 180;
/// Where the way in stands: against the left-hand wall, its front towards the room.
constexpr glm::vec3 kWayIn{kArrival.x, 0, kHalfWidth - .21f};
constexpr float kStreetDoorWidth = 1.2f;
constexpr float kDoorStandOff = .06f;  // just clear of the wall's face
constexpr glm::vec2 kMatSize{1.5f, .9f};
constexpr float kMatOut = .6f;
constexpr float kTriggerRadius = .6f;
/// The portal's ring stands a little off the wall, so that its lean clears it.
constexpr float kPortalOut = .25f;

struct Look {
    Color skin, shirt, trousers, hairColor;
    models::HairStyle hair;
};
// Handed out in turn, so what counts is that neighbours differ: no two consecutive entries share a
// shirt or a hair style, and the last differs from the first in both. Entries that repeat a shirt
// and a style, such as the first and the fifth, differ in skin, trousers and hair colour.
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
// Kept out of kLooks, so that the turn of ordinary looks does not give it to anyone else.
constexpr Look kVipLook{palette::kSkinTan, Color::Hex("FFC83D"), palette::kTrousersNavy, palette::kHairDark,
                        models::HairStyle::Short};

// Makes the whole patient on `root`, for ordinary, VIP and VIP-day templates alike. The body must
// come first: the ailment objects are then found in it by name, and its mesh renderers are
// collected from it. `cures` lists all the ailments the body is built with, while `ill` is the one
// this patient starts with.
void BuildPatient(engine::Object& root, const Look& look, const std::string& room,
                  const std::vector<MedicineType>& cures, MedicineType ill) {
    root.SetTag("Patient");
    models::BuildPatientBody(root,
                             {.skin = look.skin,
                              .shirt = look.shirt,
                              .trousers = look.trousers,
                              .hair = look.hair,
                              .hairColor = look.hairColor},
                             room, cures);
    auto& animator = root.AddComponent<engine::Animator>();
    animator.controller = models::PatientAnimator();
    auto& agent = root.AddComponent<engine::NavAgent>();
    agent.speed = kPatientSpeed;
    agent.angularSpeed = 540;
    auto& body = root.AddComponent<engine::CapsuleCollider>();
    body.radius = .3f;
    body.height = models::kPersonHeight;
    // Half the height up, so that the capsule's foot is at the root's origin, on the floor.
    body.center = {0, models::kPersonHeight * .5f, 0};

    auto& visuals = root.AddComponent<PatientIllVisualController>();
    // Each cure gets a row, whatever `ill` is, so that the visuals cover any status from the
    // room's list. AilmentName is the link to the body: the object found must carry exactly that
    // name.
    for (MedicineType cure : cures)
        visuals.illVisuals.push_back(
            {.type = cure, .visualEffects = {root.FindDescendant(models::AilmentName(cure))}});

    auto& patient = root.AddComponent<PatientController>();
    patient.SetIllStatus(ill);
    patient.animators = {&animator};
    patient.physicCollider = &body;
    for (engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(true))
        patient.meshRenderers.emplace_back(renderer);

    // The zone and its sphere sit together on a child of their own, because a trigger tells only
    // the behaviours of its own object. That also keeps this wide reach apart from the solid
    // capsule on the root. With radius and centre height both .9 the sphere spans from the floor
    // to 1.8.
    engine::Object* zoneObject = root.CreateChild("TakeZone");
    auto& trigger = zoneObject->AddComponent<engine::SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = .9f;
    trigger.center = {0, .9f, 0};
    auto& zone = zoneObject->AddComponent<TakeableItemTriggerZone>();
    zone.degradationMultiplier = 1;
    zone.onTakeEvent.Subscribe(&patient, &PatientController::TryTakePatient);

    // A child of the patient, so the place where the cash comes out moves along with him. The same
    // point serves as the origin of the cash and of its burst.
    engine::Object* purse = root.CreateChild("Purse");
    purse->SetLocalPosition({0, .8f, 0});
    auto& cash = root.AddComponent<CashGenerator>();
    cash.spawnPoint = purse;
    cash.explosionPoint = purse;
}

// Makes one row of waypoints under the key GroupName gives, with the points in the order of `at`.
// The rows of all the rooms go into the same list, and the room's name in the key is what tells
// one room's "Seats" from another's.
void AddPoints(const RoomBuild& room, engine::Object& parent, const char* group,
               const std::vector<glm::vec3>& at, float yaw) {
    MovementPointData row{.key = room.GroupName(group)};
    for (const glm::vec3& p : at) row.points.emplace_back(&room.Place(parent, row.key, p, yaw));
    // The row is moved away, so nothing may read its key or points after this.
    room.points.movementPoints.push_back(std::move(row));
}

/// What sets one burst of particles apart: a puff of dust, or sparks.
struct BurstLook {
    // The size of the mesh that each particle draws; sizeStart is set separately, on the particle
    // system.
    float grain = .12f;
    int count = 24;
    float lifetimeMin = .4f, lifetimeMax = .7f;
    float speedMin = 1, speedMax = 2.5f;
    float spread = 70;
    float gravity = -.2f;
    float drag = 2;
    // Burst sets the end size to 0, so the grains shrink away instead of vanishing at full size.
    float sizeStart = .18f;
    std::vector<Color> palette;
};

// Makes a particle system that lets out all its grains at time 0. The grain's mesh is white and
// the colours come from the palette. Nothing here plays it: the caller hands it to the component
// that decides when.
engine::ParticleSystem& Burst(engine::Object& parent, const char* name, const BurstLook& look) {
    auto& particles = parent.CreateChild(name)->AddComponent<engine::ParticleSystem>();
    particles.mesh = models::Model{}.Sphere({.size = glm::vec3(look.grain), .color = engine::kWhite}).Build();
    particles.bursts = {{.time = 0, .count = look.count}};
    particles.lifetimeMin = look.lifetimeMin;
    particles.lifetimeMax = look.lifetimeMax;
    particles.speedMin = look.speedMin;
    particles.speedMax = look.speedMax;
    particles.spread = look.spread;
    particles.gravity = look.gravity;
    particles.drag = look.drag;
    particles.sizeStart = look.sizeStart;
    particles.sizeEnd = 0;
    particles.palette = look.palette;
    return particles;
}

/// A puff of the room's trim colour where patients step in and out.
engine::ParticleSystem& Puff(engine::Object& parent, Color color) {
    // Only the palette is given, so the defaults of BurstLook are the puff: changing them changes
    // the puff in every kind of arrival, while the sparks set all their values themselves.
    return Burst(parent, "Puff", {.palette = {color, engine::kWhite}});
}

/// Sparks of the portal's glow that fly up out of its ring.
engine::ParticleSystem& Sparks(engine::Object& parent, Color glow) {
    // Faster, narrower and longer-lived than the puff. The middle colour lies 70% of the way to
    // white: a channel of .2 becomes .2 + .8 * .7 = .76.
    return Burst(parent, "Sparks",
                 {.grain = .07f,
                  .count = 30,
                  .lifetimeMin = .5f,
                  .lifetimeMax = .9f,
                  .speedMin = 2,
                  .speedMax = 3.5f,
                  .spread = 40,
                  .gravity = .6f,
                  .drag = 1.5f,
                  .sizeStart = .12f,
                  .palette = {glow, Color::Lerp(glow, engine::kWhite, .7f), engine::kWhite}});
}

/// A closed street door in its frame, with a mat before it where patients step in.
void StreetDoor(const RoomBuild& room, engine::Object& way) {
    // Leaf and frame are one mesh. The leaf's origin lands at x = -.6, half the door's width to
    // one side, and the frame's shift of +.6 within the mesh cancels that, so the frame's origin
    // is back in the middle of the way in.
    models::AddMesh(
        way, "Door",
        models::DoorLeaf(kStreetDoorWidth, room.layout.trim)
            .Append(models::DoorFrame(kStreetDoorWidth, room.layout.trim), {kStreetDoorWidth * .5f, 0, 0}),
        {-kStreetDoorWidth * .5f, 0, kDoorStandOff});
    models::AddMesh(way, "Mat", models::Plate(kMatSize, .012f, .15f, room.layout.trim), {0, 0, kMatOut});
}

void Elevator(const RoomBuild& room, engine::Object& way) {
    models::AddMesh(way, "Frame", models::ElevatorFrame(room.layout.trim));
    auto& lift = way.AddComponent<ElevatorDoorsController>();
    // Each door is centred on its own half of the opening, a quarter of the width from the middle:
    // an opening of 2 would put them at -.5 and .5. The left door goes into the list first.
    for (float side : {-1.f, 1.f})
        lift.doors.emplace_back(&models::AddMesh(way, side < 0 ? "LeftDoor" : "RightDoor",
                                                 models::ElevatorDoor(),
                                                 {side * models::kElevatorOpening * .25f, 0, -.05f}));
    // The obstacle has its own object, which is what the lift's controller is given to work with.
    // Its box reaches from z = -.4 to 0, just behind the front of the way in, and from the floor
    // to a height of 2.
    engine::Object& obstacle = *way.CreateChild("Closed");
    auto& block = obstacle.AddComponent<engine::NavObstacle>();
    block.center = {0, 1, -.2f};
    block.size = {models::kElevatorOpening, 2, .4f};
    // Blocked from the start, to match doors that are built closed.
    block.SetBlocked(true);
    lift.navMeshObstacle = &obstacle;
}

/// The way in and its trigger at the spawn point.
void WayIn(const RoomBuild& room, PatientSpawnManager& spawner) {
    // `way` carries what is seen at the wall and is turned to face the room; `gate` stands at the
    // arrival point with the trigger. The effects and the tube's animation are added to `gate`,
    // not to `way`, because only behaviours on the trigger's own object hear of it.
    engine::Object& way = room.Place(room.root, "WayIn", kWayIn, kFaceRight);
    engine::Object& gate = room.Place(room.root, "Arrivals", kArrival);
    auto& sphere = gate.AddComponent<engine::SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = kTriggerRadius;
    sphere.center = {0, .9f, 0};
    switch (room.layout.arrival) {
        case Arrival::Door:
        case Arrival::Elevator:
        // These three differ in what stands at the wall and share the activator with its puff. The
        // tube has its own case because its animation takes the particles directly.
        case Arrival::Portal: {
            if (room.layout.arrival == Arrival::Door)
                StreetDoor(room, way);
            else if (room.layout.arrival == Arrival::Elevator)
                Elevator(room, way);
            else
                models::AddMesh(way, "Portal", models::Portal(room.layout.trim), {0, 0, kPortalOut});
            auto& effects = gate.AddComponent<PatientEnterVFXActivator>();
            // One system serves both lists, so coming in and going out show the same puff at the
            // same place.
            engine::ParticleSystem& puff = Puff(gate, room.layout.trim);
            effects.onCreatedVFX = {&puff};
            effects.onDisablingPatientVFX = {&puff};
            if (room.layout.arrival == Arrival::Portal) {
                // One steps out of the ring in a shower of sparks, and back into it in another.
                engine::ParticleSystem& sparks = Sparks(gate, room.layout.trim);
                // Added to the lists after the puff, so a portal has both bursts for each event.
                effects.onCreatedVFX.emplace_back(&sparks);
                effects.onDisablingPatientVFX.emplace_back(&sparks);
            }
            break;
        }
        case Arrival::Tube: {
            models::AddMesh(gate, "Tube", models::ArrivalTube(room.layout.trim));
            auto& tube = gate.AddComponent<TubeSpawnPatientAnimation>();
            // Captures `gate` by reference, which is enough because it is called only within this
            // case. The points are children of the gate, so their heights are measured from the
            // arrival point.
            auto point = [&gate](const char* name, float height) {
                engine::Object* p = gate.CreateChild(name);
                p->SetLocalPosition({0, height, 0});
                return p;
            };
            // The path runs downwards: a tube 3 high would give 3.4, 1.8, .9 and 0. The middle
            // point stays above the end point only while the tube is higher than 1.5.
            tube.startTubePoint = point("TubeStart", models::kTubeHeight + .4f);
            tube.middleTubePoint = point("TubeMiddle", models::kTubeHeight * .6f);
            tube.endTubePoint = point("TubeEnd", .9f);
            tube.groundPoint = point("Ground", 0);
            tube.particleSystem = &Puff(gate, room.layout.trim);
            // Set for this arrival alone: the patient has to come into view in the tube, not
            // standing at the spawn point beforehand.
            spawner.spawnWithDisabledMesh = true;
            break;
        }
    }
}

/// The room's VIP patient: a patient in gold with a crown and a cape, who drops the money case when cured.
engine::Template VipPatient(const RoomBuild& room) {
    // The name and the medicines are copied into the template, so it does not depend on `room`,
    // which is gone by the time patients are made. The list must not be empty, because the first
    // medicine becomes the patient's ailment.
    return [name = room.layout.name, cures = room.model.medicineTypes](engine::Object& root) {
        BuildPatient(root, kVipLook, name, cures, cures.front());
        models::DressAsVip(root);
        AddMoneyCaseDrop(root);
    };
}

/// Patients of the VIP day, in the looks of the room's own, dressed for the day.
engine::Template VipDayPatient(const RoomBuild& room) {
    // The counter belongs to this room's template alone, unlike the one in PatientTemplates. It is
    // held by pointer so that copies of the template go on counting together.
    auto next = std::make_shared<size_t>(0);
    return [next, name = room.layout.name, cures = room.model.medicineTypes](engine::Object& root) {
        // The count is used before it is raised: the first patient takes look 0, the sixth look 5,
        // and the seventh look 0 again.
        BuildPatient(root, kLooks[(*next)++ % kLooks.size()], name, cures, cures.front());
        models::DressForVipDay(root);
    };
}

}  // namespace

// Adds one entry for each medicine of each room, keyed by that medicine. An entry's patient is
// built with all the ailments of its room but starts with the entry's own. A layout whose name has
// no row in the world table makes RoomRow throw.
std::shared_ptr<PatientsPrefabsData> PatientTemplates(const std::vector<RoomLayout>& rooms) {
    auto prefabs = std::make_shared<PatientsPrefabsData>();
    // The next look, shared by all the level's templates so that neighbours in a room differ.
    auto next = std::make_shared<size_t>(0);
    for (const RoomLayout& layout : rooms) {
        const RoomModel& model = RoomRow(layout.name);
        for (MedicineType cure : model.medicineTypes)
            prefabs->data.push_back({.key = cure,
                                     .prefab = [next, name = layout.name, cures = model.medicineTypes,
                                                cure](engine::Object& root) {
                                         // The turn moves on with each patient made, from
                                         // whichever template, so two patients made one after the
                                         // other look different even when their ailments or rooms
                                         // do.
                                         BuildPatient(root, kLooks[(*next)++ % kLooks.size()], name, cures,
                                                      cure);
                                     }});
    }
    return prefabs;
}

// Lays the waypoints, makes the spawner that refers to them by name, and then builds the way in,
// which may still change the spawner. The hub's zone and staff manager have to be set before this
// runs if they are to be linked.
void BuildRoomArrivals(const RoomBuild& room) {
    engine::Object& waypoints = room.Group(room.root, "Waypoints");
    std::vector<glm::vec3> seats;
    seats.reserve(kSeatCount);
    // Spreads the seats evenly about kSeats along the room's depth. With four seats the offsets
    // would be -1.5, -.5, .5 and 1.5 times the pitch; an odd number puts one exactly in the
    // middle.
    for (int i = 0; i < kSeatCount; ++i)
        seats.push_back(kSeats +
                        glm::vec3((static_cast<float>(i) - (kSeatCount - 1) * .5f) * kSeatPitch, 0, 0));
    // Spawn and Exit use the same spot, which is also where WayIn puts its trigger, so patients
    // leave where they came in.
    AddPoints(room, waypoints, "Spawn", {kArrival}, kFaceRight);
    AddPoints(room, waypoints, "Wait", {kWait}, kFaceRight);
    AddPoints(room, waypoints, "Seats", seats, kFaceRight);
    AddPoints(room, waypoints, "Exit", {kArrival}, -kFaceRight);

    // An object of its own, so that the spawner can be switched off further down while the
    // waypoints and the way in stay active.
    engine::Object& spawnerObject = room.Group(room.root, "Spawner");
    auto& spawner = spawnerObject.AddComponent<PatientSpawnManager>();
    spawner.roomName = room.layout.name;
    // These four names must equal the keys of the rows added above; a group renamed in one place
    // only would leave the spawner with a name that has no row.
    spawner.spawnPointName = room.GroupName("Spawn");
    spawner.waitPointName = room.GroupName("Wait");
    spawner.sitPointName = room.GroupName("Seats");
    spawner.exitPointName = room.GroupName("Exit");
    spawner.availableStatuses = room.model.medicineTypes;
    spawner.forceSetAvailableStatusesToPatients = true;
    spawner.vipPatientPrefab = VipPatient(room);
    spawner.vipDayPatientPrefab = VipDayPatient(room);
    // AddChunk reads the spawner from the hub later and relies on it being there.
    room.hub.patientSpawnManager = spawner;
    if (AssistantsManager* staff = room.hub.coreAssistantManager.Get()) staff->patientSpawnManager = spawner;
    WayIn(room, spawner);

    // An unbought room's patients wait for its purchase.
    if (BuyableTriggerZone* zone = room.hub.sectorOpenZone.Get()) {
        // Switched off only after it has been set up in full; the purchase then needs nothing but
        // to switch it on. An open room has no zone, skips this and keeps its spawner active.
        spawnerObject.SetActive(false);
        // The callback may run much later, so it holds a Ref and tests it before use instead of
        // keeping a bare pointer to the spawner's object.
        const engine::Ref<engine::Object> self(&spawnerObject);
        zone->onBought.Subscribe(zone, [self] {
            if (self) self->SetActive(true);
        });
    }
}

}  // namespace content
