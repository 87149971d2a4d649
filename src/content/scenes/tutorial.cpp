/*
 * Assembles the first level's tutorial from rooms and a doctor that are already there, and throws
 * while building if something it depends on is missing. It gathers the first room's pieces into
 * one shared record, gives that room a patient and spawner for the tutorial, hangs markers on the
 * targets and locks what can be bought. Six stages are then added to the scenario controller,
 * whose callbacks all use that record: clearing a stage unlocks what the next one needs, while
 * loading a save in the middle of a stage also puts the patient and medicine back in place.
 */
#include "content/scenes/tutorial.h"

#include <fmt/format.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "content/models/palette.h"
#include "content/models/shapes.h"
#include "engine/scene/object.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/medicine/medicine_items_data.h"
#include "hospital/medicine/medicine_stand_controller.h"
#include "hospital/patients/patient_controller.h"
#include "hospital/patients/patient_spawn_manager.h"
#include "hospital/patients/patients_prefabs_data.h"
#include "hospital/player/player_inventory.h"
#include "hospital/player/player_movement.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/staff/assistants_manager.h"
#include "hospital/staff/assistants_stand.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "progression/tutorial/tutorial_player_target_searcher.h"
#include "progression/tutorial/tutorial_scenario_controller.h"
#include "progression/tutorial/tutorial_target_controller.h"
#include "shell/level/level_link_hub.h"

namespace content {

namespace {

using engine::Ref;
namespace palette = models::palette;

/// The first room, where the whole tutorial happens.
constexpr const char* kFirstRoom = "Trauma";

/// How high each kind of target's arrow hangs, above its head or its top.
constexpr float kPatientArrow = 2.8f;
constexpr float kBunkArrow = 1.9f;
constexpr float kStandArrow = 2.6f;
constexpr float kPadArrow = 1.3f;
/// How far from the doctor the pointing arrows lie.
constexpr float kPointerRadius = 1.45f;

const engine::Color kArrow = palette::kShirtYellow;
const engine::Color kArrowRim = engine::Color::Hex("FFFFFF");

// The order is a rule: the values index the targets and the names in AddTutorial, and HoldFor
// compares them with >=. kStageCount itself serves as the stage after the last, for which
// everything in HoldFor is unlocked.
enum Stage { kCarry, kLayDown, kTakeMedicine, kCure, kSecondBunk, kStaffDesk, kStageCount };

/// A flat arrow pointing down at its target, with a white rim so that it reads on every floor. Its face is
/// +Z, which the marker keeps turned to the camera.
models::Model MarkerArrow() {
    // The yellow shapes are smaller than the white ones and set .06 further along +Z, so the white
    // shows round them as a rim: the shafts, .4 and .56 wide, leave .08 on each side. Half a turn
    // about X points the cones down.
    return models::Model{}
        .Cone({.at = {0, 0, -.04f}, .size = {1.25f, .9f, .1f}, .rotation = {180, 0, 0}, .color = kArrowRim})
        .Cone({.at = {0, .1f, .02f}, .size = {1.f, .72f, .1f}, .rotation = {180, 0, 0}, .color = kArrow})
        .RoundedBox({.at = {0, .8f, -.04f}, .size = {.56f, .84f, .1f}, .color = kArrowRim, .radius = .05f})
        .RoundedBox({.at = {0, .82f, .02f}, .size = {.4f, .72f, .1f}, .color = kArrow, .radius = .05f});
}

/// A flat arrow lying on the floor beside the doctor, pointing along +Z.
void PointerArrow(engine::Object& root) {
    // The cones lie kPointerRadius away from the root along +Z, so turning the root swings the
    // arrow round the doctor at that distance. The quarter turn about X tips them from +Y to +Z.
    models::AddMesh(root, "Model",
                    models::Model{}
                        .Cone({.at = {0, .05f, kPointerRadius},
                               .size = {.8f, .9f, .1f},
                               .rotation = {90, 0, 0},
                               .color = kArrowRim})
                        .Cone({.at = {0, .08f, kPointerRadius + .06f},
                               .size = {.62f, .72f, .1f},
                               .rotation = {90, 0, 0},
                               .color = kArrow}));
}

/// The marker sits on a child of the target; its arrow bobs on a child of that, at the given height.
TutorialTargetController& AddMarker(engine::Object& target, float height) {
    engine::Object& marker = *target.CreateChild("TutorialMarker");
    engine::Object& lift = *marker.CreateChild("Lift");
    lift.SetLocalPosition({0, height, 0});
    engine::Object& bob = *lift.CreateChild("Bob");
    engine::Object& arrow = models::AddMesh(bob, "Arrow", MarkerArrow());
    // Hidden until its stage. The controller sits on the marker rather than on the arrow, so it
    // stays active while the arrow is off.
    arrow.SetActive(false);
    auto& controller = marker.AddComponent<TutorialTargetController>();
    controller.arrow = &arrow;
    return controller;
}

template <class T>
T* FindModule(const LevelLinkHub& hub) {
    for (const auto& module : hub.modules)
        if (auto* found = dynamic_cast<T*>(module.Get())) return found;
    return nullptr;
}

/// What the stages work with, and what each stage's start or resume puts back.
struct FirstRoom {
    // The room's first two bunks: the tutorial's patient is laid on the first, and the second is
    // the one to buy.
    Ref<BunkController> bed, secondBed;
    // The first stand of the room's staff; its medicine decides `need`, so the patient can be
    // cured from it.
    Ref<MedicineStandController> stand;
    std::vector<Ref<MedicineStandController>> otherStands;
    Ref<BuyableTriggerZone> desk;
    Ref<PatientSpawnManager> regularSpawner, tutorialSpawner;
    Ref<PatientController> patient;
    MedicineType need{};

    /// Unlocks what the stage needs; everything is held from the start, so a resumed stage gets back
    /// exactly what it had.
    void HoldFor(int stage) const {
        // The thresholds add up, so any stage can be entered directly. HoldFor(4) opens the first
        // stand, the other stands and the second bunk, and starts the regular patients, but leaves
        // the desk locked; HoldFor(5) does all that again and opens the desk. Nothing here locks
        // anything.
        if (stage >= kTakeMedicine && stand) stand->ChangeLockState(false);
        if (stage >= kSecondBunk) {
            for (const auto& other : otherStands)
                if (other) other->ChangeLockState(false);
            if (secondBed && secondBed->BuyableZone()) secondBed->BuyableZone()->ChangeLockState(false);
            if (regularSpawner) regularSpawner->GetObject().SetActive(true);
        }
        if (stage >= kStaffDesk && desk) desk->ChangeLockState(false);
    }

    void PatientWalksIn() const {
        // An active patient object means it has already been spawned. The later steps call this
        // first, and the check keeps them from spawning the patient twice.
        if (tutorialSpawner && patient && !patient->GetObject().ActiveSelf())
            tutorialSpawner->SpawnPatient(need);
    }
    void PatientOnHands() const {
        PatientWalksIn();
        if (PlayerInventory* inventory = Inventory(); inventory && patient) inventory->TakePatient(*patient);
    }
    void PatientOnBed() const {
        // Puts the patient straight on the bunk without passing through the doctor's hands. The
        // free check leaves a bunk that is already taken alone.
        PatientWalksIn();
        if (bed && patient && bed->IsFree()) bed->TryPlacePatient(false, *patient);
    }
    void MedicineOnHands() const {
        // A resumed cure needs the patient lying down first, then the medicine. If the hub,
        // catalogue, item, stand or inventory is missing, no medicine is given and no error is
        // raised; nor is a second item given when one of that type is already held.
        PatientOnBed();
        LevelLinkHub* hub = LevelLinkHub::i();
        auto catalogue = hub ? hub->GetParameters<MedicineItemsData>() : nullptr;
        const MedicineItemData* item = catalogue ? catalogue->Find(need) : nullptr;
        if (PlayerInventory* inventory = Inventory();
            inventory && item && stand && !inventory->IsItemTypeExistedOnHands(need))
            inventory->TakeItem(*item, stand->GetObject());
    }
    void Resume(int stage) const {
        // Unlocking comes first, then the patient and items. Resume(kCure) opens the stand, spawns
        // the patient, lays it on the bunk and puts its medicine in the doctor's hands. The last
        // two stages need nothing beyond the unlocking, hence the empty default.
        HoldFor(stage);
        switch (stage) {
            case kCarry:
                PatientWalksIn();
                break;
            case kLayDown:
                PatientOnHands();
                break;
            case kTakeMedicine:
                PatientOnBed();
                break;
            case kCure:
                MedicineOnHands();
                break;
            default:
                break;
        }
    }
    // Looked up at each call instead of being kept in the record, and null while there is no level
    // hub or no such module.
    static PlayerInventory* Inventory() {
        LevelLinkHub* hub = LevelLinkHub::i();
        return hub ? hub->GetModule<PlayerInventory>() : nullptr;
    }
};

RoomLinkHub& FindRoom(engine::Object& stage, const std::string& name) {
    for (RoomLinkHub* room : stage.GetComponentsInChildren<RoomLinkHub>(true))
        if (room->RoomName() == name) return *room;
    throw std::runtime_error(
        fmt::format("The tutorial needs the room \"{}\"; build the level's rooms before adding it.", name));
}

std::shared_ptr<PatientsPrefabsData> Prefabs(const LevelLinkHub& hub) {
    for (const auto& asset : hub.parameters)
        if (auto prefabs = std::dynamic_pointer_cast<PatientsPrefabsData>(asset)) return prefabs;
    throw std::runtime_error("The tutorial needs the level's patient templates among the hub's parameters.");
}

/// The tutorial's own patient, placed in the room under a spawner of its own that never spawns by itself.
void AddTutorialPatient(RoomLinkHub& room, const LevelLinkHub& hub, FirstRoom& first) {
    // The regular spawner and `need` must be set before this runs. The point names are copied so
    // that this patient uses the same places in the room as the regular ones.
    const PatientSpawnManager& regular = *first.regularSpawner;
    engine::Object& object = *room.GetObject().CreateChild("TutorialSpawner");
    object.AddComponent<TutorialPatientSpawnerController>();
    auto& spawner = object.AddComponent<PatientSpawnManager>();
    spawner.roomName = regular.roomName;
    spawner.spawnPointName = regular.spawnPointName;
    spawner.waitPointName = regular.waitPointName;
    spawner.sitPointName = regular.sitPointName;
    spawner.exitPointName = regular.exitPointName;
    spawner.spawnWithDisabledMesh = regular.spawnWithDisabledMesh;
    spawner.availableStatuses = {first.need};
    spawner.manualControl = true;

    // The shared pointer from Prefabs lasts just for this statement; the hub's parameters still
    // own the asset, which keeps the template alive for the call below.
    const engine::Template* prefab = Prefabs(hub)->Find(first.need);
    if (!prefab)
        throw std::runtime_error("The level's patient templates have none for the tutorial's patient.");
    engine::Object& body = *object.CreateChild("TutorialPatient");
    (*prefab)(body);
    // Must start inactive: PatientWalksIn reads an active patient as one already spawned and would
    // never bring it in.
    body.SetActive(false);
    auto* patient = body.GetComponent<PatientController>();
    patient->tutorialTarget = &AddMarker(body, kPatientArrow);
    spawner.manualSpawnedPatients = {patient};
    first.tutorialSpawner = spawner;
    first.patient = patient;
}

FirstRoom GatherFirstRoom(engine::Object& stage, const LevelLinkHub& hub) {
    RoomLinkHub& room = FindRoom(stage, kFirstRoom);
    FirstRoom first;
    if (room.AllBunks().size() < 2 || !room.AllBunks()[1]->BuyableZone())
        throw std::runtime_error("The tutorial needs a first room with a bought bunk and one to buy.");
    first.bed = room.AllBunks()[0];
    first.secondBed = room.AllBunks()[1];
    AssistantsManager* staff = room.coreAssistantManager.Get();
    if (!staff || staff->medicineStands.empty())
        throw std::runtime_error("The tutorial needs the first room's staff and medicine stands.");
    // The first stand found fills `stand`, and each one after it is appended to `otherStands` and
    // assigned through the returned reference. Stands A, B and C give `stand` = A and
    // `otherStands` = B, C.
    for (const MedicineStandsData& entry : staff->medicineStands)
        (first.stand ? first.otherStands.emplace_back(entry.stand) : first.stand) = entry.stand;
    first.need = first.stand->GetMedicineType();
    // The desk is optional: without one, its stage is still added but has no target, and HoldFor
    // passes over it.
    if (auto* desk = room.GetObject().GetComponentInChildren<AssistantsStand>(true))
        first.desk = desk->buyableZone;
    first.regularSpawner = room.patientSpawnManager;
    // Kept last, as it reads the spawner and the need set above.
    AddTutorialPatient(room, hub, first);
    return first;
}

/// Everything the tutorial holds back, locked until the end.
void HoldBack(engine::Object& stage, TutorialScenarioController& tutorial) {
    // Locks a zone and lists it with the controller in one step, so that nothing is locked without
    // the tutorial knowing of it. A null zone, such as that of a bunk with nothing to buy, is
    // skipped.
    auto hold = [](std::vector<Ref<BuyableTriggerZone>>& list, BuyableTriggerZone* zone) {
        if (!zone) return;
        zone->isLocked = true;
        list.emplace_back(zone);
    };
    for (BunkController* bunk : stage.GetComponentsInChildren<BunkController>(true))
        hold(tutorial.bunksTargets, bunk->BuyableZone().Get());
    for (MedicineStandController* stand : stage.GetComponentsInChildren<MedicineStandController>(true)) {
        // This includes the tutorial's own stand, which HoldFor opens again on reaching
        // kTakeMedicine.
        stand->isLocked = true;
        tutorial.standsTargets.emplace_back(stand);
    }
    for (RoomLinkHub* room : stage.GetComponentsInChildren<RoomLinkHub>(true)) {
        hold(tutorial.roomsTargets, room->sectorOpenZone.Get());
        for (const auto& area : room->sectorsZonesActivators) hold(tutorial.roomsAreasTargets, area.Get());
    }
    for (AssistantsStand* desk : stage.GetComponentsInChildren<AssistantsStand>(true))
        hold(tutorial.assistantsBaseTargets, desk->buyableZone.Get());
}

void AddPointers(engine::Object& stage, LevelLinkHub& hub, engine::Object& tutorialObject) {
    auto* doctor = stage.GetComponentInChildren<PlayerMovement>(true);
    if (!doctor) throw std::runtime_error("The tutorial needs the doctor; add it before the tutorial.");
    // A child of the doctor at its origin, so the pointing arrows move along with it.
    engine::Object* pointers = doctor->GetObject().CreateChild("TutorialPointers");
    pointers->SetLocalPosition({0, 0, 0});
    auto& searcher = tutorialObject.AddComponent<TutorialPlayerTargetSearcher>();
    searcher.arrowPrefab = PointerArrow;
    searcher.arrowParent = pointers;
    hub.modules.emplace_back(searcher);
}

}  // namespace

void AddTutorial(engine::Object& stage, LevelLinkHub& hub) {
    // Shared because the callbacks below each keep a copy and run long after this function has
    // returned.
    auto first = std::make_shared<FirstRoom>(GatherFirstRoom(stage, hub));
    // One entry per stage, in the enum's order. The patient's marker already exists from
    // GatherFirstRoom; the others are created here.
    const std::array<TutorialTargetController*, kStageCount> targets = {
        first->patient->tutorialTarget.Get(),
        &AddMarker(first->bed->GetObject(), kBunkArrow),
        &AddMarker(first->stand->GetObject(), kStandArrow),
        nullptr,  // the bed again
        &AddMarker(first->secondBed->BuyableZone()->GetObject(), kPadArrow),
        first->desk ? &AddMarker(first->desk->GetObject(), kPadArrow) : nullptr,
    };
    first->bed->tutorialTarget = targets[kLayDown];
    first->stand->tutorialTarget = targets[kTakeMedicine];
    first->secondBed->BuyableZone()->tutorialTarget = targets[kSecondBunk];
    if (first->desk) first->desk->tutorialTarget = targets[kStaffDesk];
    // The first room's patients come only once the tutorial's own has been cured.
    first->regularSpawner->GetObject().SetActive(false);

    engine::Object& object = *stage.CreateChild("Tutorial");
    AddPointers(stage, hub, object);
    auto& tutorial = object.AddComponent<TutorialScenarioController>();
    HoldBack(stage, tutorial);
    static constexpr std::array<const char*, kStageCount> kNames = {
        "Carry the patient", "Lay it on the bunk", "Take its medicine",
        "Cure it",           "Buy a second bunk",  "Buy the staff desk"};
    for (int i = 0; i < kStageCount; ++i) {
        ScenarioStageData& stageData = tutorial.AddStage(kNames[static_cast<size_t>(i)]);
        // The cure happens at the bunk, so stage 3 borrows the target of stage 1 instead of
        // putting a second marker on the same object.
        TutorialTargetController* target = targets[static_cast<size_t>(i == kCure ? kLayDown : i)];
        if (target) stageData.targets.emplace_back(target);
        // The bed is in view already when the patient lies on it.
        stageData.useCameraMovement = i != kCure;
        // Clearing stage i prepares stage i + 1: finishing the cure, 3, calls HoldFor(4), which
        // opens the second bunk and lets the regular patients come. `i` is captured by value, as
        // the loop variable changes.
        stageData.onStageCleared.Subscribe(&tutorial, [first, i] { first->HoldFor(i + 1); });
        stageData.onLoadFromSaveActions.Subscribe(&tutorial, [first, i] { first->Resume(i); });
    }
    // A fresh start is the same as resuming the first stage: HoldFor(0) unlocks nothing and the
    // patient walks in.
    tutorial.actionsBeforeStartScenario.Subscribe(&tutorial, [first] { first->Resume(kCarry); });
    // A skip passes every threshold in HoldFor, so the regular spawner is switched on too, and the
    // tutorial's patient is not called.
    tutorial.actionsOnSkipScenario.Subscribe(&tutorial, [first] { first->HoldFor(kStageCount); });
    hub.modules.emplace_back(tutorial);
}

void AddSkippedTutorial(engine::Object& stage, LevelLinkHub& hub) {
    auto& tutorial = stage.CreateChild("Tutorial")->AddComponent<TutorialScenarioController>();
    // No stages, targets or locks are set up here, so the flag is all the controller has to go by.
    tutorial.skipTutorial = true;
    hub.modules.emplace_back(tutorial);
}

}  // namespace content
