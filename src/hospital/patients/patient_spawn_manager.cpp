/*
 * Keeps patients in lists of active and pooled ones and moves them between the two instead of
 * destroying them; VIP-day patients have a pair of lists of their own. Awake reads the settings,
 * builds the pool and subscribes to the shared fill event; from then on Update sends patients once
 * the cooldown has passed and the limits leave room. Whichever way a patient is sent, Activate
 * takes it from its pool and starts it at the spawn point, and DeactivatePatient puts it back. The
 * one VIP patient shares the ordinary lists and is told apart by its reference.
 */
#include "hospital/patients/patient_spawn_manager.h"

#include "hospital/chunks/chunk.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/config/costs_config.h"
#include "hospital/config/game_level_config.h"
#include "hospital/patients/movement_management.h"
#include "hospital/patients/patient_controller.h"
#include "hospital/patients/patients_prefabs_data.h"
#include "hospital/rooms/room_link_hub.h"
#include "progression/boosters/in_game_bonuses.h"
#include "shell/level/level_link_hub.h"

using engine::Object;
using engine::Ref;
using PatientList = std::vector<Ref<PatientController>>;

namespace {

// At most this many patients walk or wait at once, and no more than the room has bought bunks; a VIP day
// fills the room more.
constexpr int kSpawnCap = 7;
constexpr int kVipDaySpawnCap = 10;
// An ordinary spawn draws again when it meets the VIP patient, this many draws in all.
constexpr int kPoolDraws = 5;

struct SpawnerStatics {
    engine::Event<> fillAllBunks;
};

// Takes out the first matching entry and keeps the order of the rest. DeactivatePatient relies on
// the result to learn which list held the patient.
bool Remove(PatientList& list, const PatientController* patient) {
    auto it =
        std::find_if(list.begin(), list.end(), [&](const Ref<PatientController>& p) { return p == patient; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// A patient stops counting once it waits for medicine or is on its way out, so its slot opens
// before it returns to the pool.
bool Busy(const PatientController& patient) {
    return patient.State() != PatientState::WaitMedicine && patient.State() != PatientState::GoAway;
}

}  // namespace

engine::Event<>& PatientSpawnManager::fillAllBunks() {
    return engine::RunState<SpawnerStatics>().fillAllBunks;
}

// Returns a copy, ordinary patients first, so a caller can walk it while patients are being
// activated or deactivated.
PatientList PatientSpawnManager::ActivatedPatients() const {
    PatientList all = _activatedPatients;
    all.insert(all.end(), _activatedVIPDayPatients.begin(), _activatedVIPDayPatients.end());
    return all;
}

AssistantsManager* PatientSpawnManager::AttachedAssistantManager() const {
    LevelLinkHub* hub = LevelLinkHub::i();
    RoomLinkHub* room = hub ? hub->GetMultitonInstance<RoomLinkHub>(roomName) : nullptr;
    return room ? room->CoreAssistantManager() : nullptr;
}

// Searches the scene once and keeps the result, as Update can come here every frame. The flag is
// set before the search, so an empty result is kept too and bunks added to the scene later are not
// picked up.
const std::vector<Ref<BunkController>>& PatientSpawnManager::RoomBunks() {
    if (_roomBunksFound) return _roomBunks;
    _roomBunksFound = true;
    engine::Scene* scene = GetObject().GetScene();
    if (!scene) return _roomBunks;
    for (int i = 0; i < scene->RootCount(); ++i)
        for (BunkController* bunk : scene->Root(i)->GetComponentsInChildren<BunkController>(true))
            if (bunk->roomName == roomName) _roomBunks.emplace_back(bunk);
    return _roomBunks;
}

// Counted afresh on each call: the list of bunks is cached, but whether each one is bought can
// change during play.
int PatientSpawnManager::BoughtBunks() {
    int bought = 0;
    for (const Ref<BunkController>& bunk : RoomBunks())
        if (bunk && bunk->IsBought()) ++bought;
    return bought;
}

// The smaller of the cap and the bought bunks, less the busy patients. With 9 bought bunks and 2
// busy patients an ordinary day gives min(7, 9) - 2 = 5, a VIP day min(10, 9) - 2 = 7. It goes
// below zero when more are busy than the limit allows, so callers test for <= 0.
int PatientSpawnManager::TemporaryAvailableSpawnSlots() {
    // During a VIP day only its own patients count against its cap.
    const bool vipDay = InGameBonuses::IsRunning(InGameBonuses::kVipDay);
    const PatientList& counted = vipDay ? _activatedVIPDayPatients : _activatedPatients;
    _busyPatients = 0;
    for (const Ref<PatientController>& patient : counted)
        if (patient && Busy(*patient)) ++_busyPatients;
    return std::min(vipDay ? kVipDaySpawnCap : kSpawnCap, BoughtBunks()) - _busyPatients;
}

// Restarts the cooldown that Update checks. CreatePatient leaves the clock alone, so filling the
// bunks does not delay the next regular arrival.
Ref<PatientController> PatientSpawnManager::SpawnPatient(bool spawnVIPPatient) {
    _lastSpawnTime = GetWorld().GetTime().time;
    return CreatePatient(spawnVIPPatient);
}

// Picks in order of preference: the VIP patient if it is due, a newly made patient, then a random
// one from the pool. Returns null, with nobody activated, when there is no spawn point or no
// candidate.
Ref<PatientController> PatientSpawnManager::CreatePatient(bool useSpawnVIPPatient) {
    const Ref<Object> spawnPoint = SpawnPointOrReport();
    if (!spawnPoint) return nullptr;
    engine::Random& random = GetWorld().Rules();
    const double now = GetWorld().GetTime().time;
    // The VIP patient waits in the pool between its visits; a pool of it alone has nobody ordinary to send.
    const bool onlyVip = std::all_of(_deactivatedPatients.begin(), _deactivatedPatients.end(),
                                     [&](const Ref<PatientController>& p) { return IsVipPatient(p.Get()); });
    PatientController* fresh = nullptr;
    // The test also holds for an empty pool, since all_of is true of an empty range; that is how a
    // pool that was not filled at the start grows, one patient at a time.
    if (onlyVip && !availableStatuses.empty() && _patientsPrefabs) {
        const MedicineType type = availableStatuses[static_cast<size_t>(
            random.Range(0, static_cast<int>(availableStatuses.size())))];
        if (const engine::Template* prefab = _patientsPrefabs->Find(type))
            if ((fresh = CreateFromTemplate(*prefab))) {
                FirstInitialize(*fresh);
                fresh->GetObject().SetActive(false);
                _deactivatedPatients.emplace_back(fresh);
            }
    }

    PatientController* patient = nullptr;
    PatientController* vip = _spawnedVIPPatientController.Get();
    // The VIP patient must be back in Disabled, and strictly more than vipSpawnDelay must have
    // passed: with a delay of 60 and a last visit at 100, it is refused at 160 and may come at
    // 161.
    if (canSpawnVIPPatient && useSpawnVIPPatient && vip && vip->State() == PatientState::Disabled &&
        now - _lastVIPSpawnTime > vipSpawnDelay) {
        _lastVIPSpawnTime = now;
        patient = vip;
    } else if (fresh) {
        // A fresh patient passed over for the VIP one stays in the pool for a later spawn.
        patient = fresh;
    } else if (!_deactivatedPatients.empty()) {
        // The last draw stands whoever it is, so the loop ends even when the VIP patient comes up
        // each time.
        for (int draw = 0; draw < kPoolDraws; ++draw) {
            patient = _deactivatedPatients[static_cast<size_t>(random.Range(
                                               0, static_cast<int>(_deactivatedPatients.size())))]
                          .Get();
            if (!IsVipPatient(patient)) break;
        }
    }
    if (!patient) return nullptr;

    // The meshes are only ever hidden here; SpawnTemporaryPatientsOnBunks shows them again for
    // those it puts on bunks.
    if (spawnWithDisabledMesh) patient->ChangeMeshRenderersState(false);
    Activate(*patient, _deactivatedPatients, _activatedPatients, *spawnPoint, true);
    return patient;
}

// The lists passed in must belong together, ordinary with ordinary and VIP-day with VIP-day,
// because DeactivatePatient chooses the pool by the active list it finds the patient in.
void PatientSpawnManager::Activate(PatientController& patient, PatientList& pool, PatientList& active,
                                   Object& spawnPoint, bool generateRandomStatuses) {
    Remove(pool, &patient);
    active.emplace_back(&patient);
    patient.SetSpawnTime(GetWorld().GetTime().time);
    patient.GetObject().SetActive(true);
    patient.Initialize(&spawnPoint, _money, generateRandomStatuses);
    if (relatedChunk) patient.RegisterInChunk(*relatedChunk);
}

// Sends a patient with a given ailment, reusing a pooled one before making a new one. It checks
// neither the caps nor the cooldown and does not restart the cooldown.
void PatientSpawnManager::SpawnPatient(MedicineType startStatus) {
    const Ref<Object> spawnPoint = SpawnPointOrReport();
    if (!spawnPoint) return;
    PatientController* patient = nullptr;
    for (const Ref<PatientController>& pooled : _deactivatedPatients)
        if (pooled && pooled->IllStatus() == startStatus) {
            patient = pooled.Get();
            break;
        }
    if (!patient && _patientsPrefabs)
        if (const engine::Template* prefab = _patientsPrefabs->Find(startStatus)) {
            patient = CreateFromTemplate(*prefab);
            if (patient) {
                FirstInitialize(*patient);
                _deactivatedPatients.emplace_back(patient);
            }
        }
    if (!patient) return;
    Activate(*patient, _deactivatedPatients, _activatedPatients, *spawnPoint, false);
    // Activate was told not to draw random needs, so the requested one is set here, after
    // Initialize has run.
    patient->InitializeStatus(startStatus);
}

void PatientSpawnManager::SpawnPatient(int startStatus) {
    SpawnPatient(static_cast<MedicineType>(startStatus));
}

// The cooldown restarts before anything can fail, so Update waits a full spawnDelay before it
// tries again.
Ref<PatientController> PatientSpawnManager::SpawnVIPDayPatient() {
    _lastSpawnTime = GetWorld().GetTime().time;
    const Ref<Object> spawnPoint = SpawnPointOrReport();
    if (!spawnPoint) return nullptr;
    // A new patient is made only when none is pooled, so this pool grows to the largest number
    // that were out at once.
    if (_deactivatedVIPDayPatients.empty() && vipDayPatientPrefab)
        if (PatientController* created = CreateFromTemplate(vipDayPatientPrefab)) {
            FirstInitialize(*created, true);
            _deactivatedVIPDayPatients.emplace_back(created);
        }
    if (_deactivatedVIPDayPatients.empty()) return nullptr;
    engine::Random& random = GetWorld().Rules();
    PatientController* patient =
        _deactivatedVIPDayPatients[static_cast<size_t>(
                                       random.Range(0, static_cast<int>(_deactivatedVIPDayPatients.size())))]
            .Get();
    Activate(*patient, _deactivatedVIPDayPatients, _activatedVIPDayPatients, *spawnPoint, true);
    return patient;
}

// The VIP patient returns to the ordinary pool, as it was activated from there. A patient in
// neither active list is switched off but joins no pool.
void PatientSpawnManager::DeactivatePatient(PatientController& patient) {
    patient.GetObject().SetActive(false);
    if (Remove(_activatedPatients, &patient)) {
        _deactivatedPatients.emplace_back(&patient);
    } else if (Remove(_activatedVIPDayPatients, &patient)) {
        _deactivatedVIPDayPatients.emplace_back(&patient);
    }
}

// Fills the free bought bunks at once, first with patients who have not reached a bunk yet, then
// with new ones. Spawn caps and the cooldown play no part.
void PatientSpawnManager::SpawnTemporaryPatientsOnBunks() {
    if (!IsActiveAndEnabled()) return;
    std::vector<BunkController*> freeBunks;
    for (const Ref<BunkController>& bunk : RoomBunks())
        if (bunk && bunk->IsBought() && bunk->IsFree()) freeBunks.push_back(bunk.Get());
    if (RoomBunks().empty()) return;

    std::vector<PatientController*> candidates;
    for (const Ref<PatientController>& patient : _activatedPatients) {
        if (!patient || IsVipPatient(patient.Get())) continue;
        switch (patient->State()) {
            case PatientState::WalkToStartPoint:
            case PatientState::SearchFreeSitPoint:
            case PatientState::WalkToSitPoint:
            case PatientState::WaitDoctor:
            case PatientState::WantToSit:
            case PatientState::Dropped:
                patient->RemoveFromReserved();
                candidates.push_back(patient.Get());
                break;
            default:
                break;
        }
    }
    // With 3 free bunks and 1 candidate this makes up to 2 more. A null result ends the loop,
    // which would otherwise never finish. CreatePatient appends to _activatedPatients, so it must
    // not be called inside the loop over that list above.
    while (candidates.size() < freeBunks.size()) {
        Ref<PatientController> created = CreatePatient(true);
        if (!created) break;
        candidates.push_back(created.Get());
    }
    for (size_t i = 0; i < freeBunks.size() && i < candidates.size(); ++i) {
        if (static_cast<int>(candidates[i]->State()) <= 0) candidates[i]->RemoveFromReserved();
        // One spawned unseen for the tube that would have shown it lies on the bunk instead: show it here.
        candidates[i]->ChangeMeshRenderersState(true);
        freeBunks[i]->TryPlacePatient(false, *candidates[i]);
    }
}

// Settings come before the pool, whose size and prefabs depend on them. The VIP clock starts now,
// so the first VIP visit also waits out vipSpawnDelay.
void PatientSpawnManager::Awake() {
    _lastVIPSpawnTime = GetWorld().GetTime().time;
    ReadConfiguration();
    BuildPool();
    // Added after BuildPool, which replaces the whole list under manual control and counts it
    // against maxPatientsCount otherwise.
    if (vipPatientPrefab)
        if (PatientController* vip = CreateFromTemplate(vipPatientPrefab)) {
            _spawnedVIPPatientController = vip;
            _deactivatedPatients.emplace_back(vip);
            FirstInitialize(*vip, true);
            vip->GetObject().SetActive(false);
        }
    fillAllBunks().Subscribe(this, &PatientSpawnManager::SpawnTemporaryPatientsOnBunks);
}

// A room with no row in a table keeps the value already set on the spawner. Under manual control
// only the reward and the prefabs are read.
void PatientSpawnManager::ReadConfiguration() {
    if (const int* reward = FindRow(LevelCosts().patientReward, roomName)) _money = *reward;
    if (LevelLinkHub* hub = LevelLinkHub::i()) _patientsPrefabs = hub->GetParameters<PatientsPrefabsData>();
    if (manualControl) return;
    const GameLevelConfig& config = LevelConfig();
    if (const int* count = FindRow(config.patientsSpawnCount, roomName)) maxPatientsCount = *count;
    if (const float* cooldown = FindRow(config.patientsSpawnCooldown, roomName)) spawnDelay = *cooldown;
    if (const bool* vip = FindRow(config.vipPatientsCanSpawn, roomName)) canSpawnVIPPatient = *vip;
    if (const float* cooldown = FindRow(config.vipPatientsSpawnCooldown, roomName)) vipSpawnDelay = *cooldown;
    patientMaxCountAsBoughtBunks = config.patientMaxCountAsBoughtBunks;
}

void PatientSpawnManager::BuildPool() {
    if (manualControl) {
        _deactivatedPatients = manualSpawnedPatients;
    } else {
        // Counts all the room's bunks, bought or not, and overrides the configured number: 6 bunks
        // give 12 patients. The bought ones limit spawning later, through
        // TemporaryAvailableSpawnSlots.
        if (patientMaxCountAsBoughtBunks) maxPatientsCount = 2 * static_cast<int>(RoomBunks().size());
        if (forceSetAvailableStatusesToPatients && _patientsPrefabs &&
            !_patientsPrefabs->prefabsForRandomSpawn.empty()) {
            engine::Random& random = GetWorld().Rules();
            const auto& prefabs = _patientsPrefabs->prefabsForRandomSpawn;
            while (static_cast<int>(_deactivatedPatients.size()) < maxPatientsCount) {
                const auto& prefab =
                    prefabs[static_cast<size_t>(random.Range(0, static_cast<int>(prefabs.size())))];
                PatientController* created = CreateFromTemplate(prefab);
                // Without this exit a prefab that yields no patient would keep the loop running
                // forever, as the pool would not grow.
                if (!created) break;
                _deactivatedPatients.emplace_back(created);
            }
        }
    }
    for (const Ref<PatientController>& patient : _deactivatedPatients) {
        if (!patient) continue;
        FirstInitialize(*patient);
        patient->GetObject().SetActive(false);
    }
}

// Returns null when nothing was instantiated or the object has no PatientController; callers check
// before using it.
PatientController* PatientSpawnManager::CreateFromTemplate(const engine::Template& prefab) {
    Object* object = GetWorld().Instantiate(prefab, &GetObject(), "Patient");
    return object ? object->GetComponent<PatientController>() : nullptr;
}

// The VIP and VIP-day patients pass true and so use the room's statuses whatever the setting; for
// the others the setting decides.
void PatientSpawnManager::FirstInitialize(PatientController& patient, bool useRoomStatuses) {
    patient.FirstInitialization(this, waitPointName, sitPointName, exitPointName, availableStatuses,
                                useRoomStatuses || forceSetAvailableStatusesToPatients);
}

Ref<Object> PatientSpawnManager::SpawnPoint() const {
    LevelLinkHub* hub = LevelLinkHub::i();
    MovementManagement* points = hub ? hub->GetModule<MovementManagement>() : nullptr;
    return points ? points->GetFirstPoint(spawnPointName, false) : nullptr;
}

// The error is reported once per spawner, but the point is looked up on each call, so spawning
// starts as soon as one exists.
Ref<Object> PatientSpawnManager::SpawnPointOrReport() {
    Ref<Object> point = SpawnPoint();
    if (!point && !_noSpawnPointReported) {
        // A patient with nowhere to stand would walk in from nowhere; the room sends nobody until it has one.
        _noSpawnPointReported = true;
        engine::Console::Error(
            fmt::format("The spawner of {} has no point in the waypoint group \"{}\"; add one "
                        "to the level's movement points, or no patient comes.",
                        roomName, spawnPointName),
            this);
    }
    return point;
}

// The null check matters when there is no VIP patient: an empty reference would otherwise equal a
// null patient.
bool PatientSpawnManager::IsVipPatient(const PatientController* patient) const {
    return patient && _spawnedVIPPatientController == patient;
}

// On a VIP day the slots and the cooldown decide and maxPatientsCount is not consulted; on other
// days the head count, which includes patients on bunks, comes first. With a spawnDelay of 5 and a
// last spawn at 20, nobody comes at 25 but someone may just after.
void PatientSpawnManager::Update() {
    const double now = GetWorld().GetTime().time;
    if (InGameBonuses::IsRunning(InGameBonuses::kVipDay)) {
        if (manualControl || TemporaryAvailableSpawnSlots() <= 0) return;
        if (now - _lastSpawnTime > spawnDelay) SpawnVIPDayPatient();
        return;
    }
    if (manualControl || static_cast<int>(_activatedPatients.size()) >= maxPatientsCount) return;
    if (now - _lastSpawnTime <= spawnDelay) return;
    if (patientMaxCountAsBoughtBunks && TemporaryAvailableSpawnSlots() <= 0) return;
    // Set here because CreatePatient does not do it; without it a patient could come every frame
    // until a limit is reached.
    _lastSpawnTime = now;
    CreatePatient(static_cast<bool>(vipPatientPrefab));
}
