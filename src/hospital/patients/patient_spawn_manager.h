#pragma once
// The patients of one room, kept as a pool: created once and then only switched on and off. On a cooldown it
// sets a patient down at the room's spawn point with the room's reward and an ailment, up to a cap that may
// follow the bought bunks. A room may have one VIP patient on a cooldown of its own, and during a VIP day the
// patients come from a second pool.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/resources.h"
#include "hospital/medicine/medicine_type.h"

class AssistantsManager;
class BunkController;
class PatientController;
class PatientsPrefabsData;

class Chunk;

class PatientSpawnManager : public engine::Behaviour {
public:
    // Set by the scene.
    std::string roomName;
    int maxPatientsCount = 2;
    float spawnDelay = 3;
    float vipSpawnDelay = 10;
    bool canSpawnVIPPatient = false;
    std::string spawnPointName, waitPointName, sitPointName, exitPointName;
    std::vector<MedicineType> availableStatuses;
    bool manualControl = false;
    bool forceSetAvailableStatusesToPatients = false;
    std::vector<engine::Ref<PatientController>> manualSpawnedPatients;
    bool patientMaxCountAsBoughtBunks = false;
    bool spawnWithDisabledMesh = false;
    engine::Template vipPatientPrefab;
    engine::Template vipDayPatientPrefab;
    /// The render chunk every spawned patient joins.
    engine::Ref<Chunk> relatedChunk;

    /// Makes every spawner lay patients on all free bunks of its room at once.
    static engine::Event<>& fillAllBunks();

    const std::vector<MedicineType>& AvailableStatuses() const { return availableStatuses; }
    /// The patients out: the normal ones, then those of a VIP day.
    std::vector<engine::Ref<PatientController>> ActivatedPatients() const;
    /// The staff manager of the room's hub; null when the room has no hub.
    AssistantsManager* AttachedAssistantManager() const;
    /// Every bunk of the room, bought or not, in scene order.
    const std::vector<engine::Ref<BunkController>>& RoomBunks();
    /// How many more patients may walk or wait, against the bought bunks; may be negative.
    int TemporaryAvailableSpawnSlots();
    int Money() const { return _money; }

    engine::Ref<PatientController> SpawnPatient(bool spawnVIPPatient);
    engine::Ref<PatientController> CreatePatient(bool useSpawnVIPPatient);
    void SpawnPatient(MedicineType startStatus);
    void SpawnPatient(int startStatus);
    engine::Ref<PatientController> SpawnVIPDayPatient();
    /// Back to the pool; the patient calls it on entering Disabled.
    void DeactivatePatient(PatientController& patient);
    void SpawnTemporaryPatientsOnBunks();

private:
    void Awake() override;
    void Update() override;

    void ReadConfiguration();
    void BuildPool();
    PatientController* CreateFromTemplate(const engine::Template& prefab);
    /// The VIP and VIP-day patients always take the room's ailments, so that the room can cure them.
    void FirstInitialize(PatientController& patient, bool useRoomStatuses = false);
    engine::Ref<engine::Object> SpawnPoint() const;
    /// The spawn point, or null after saying once that the room has none.
    engine::Ref<engine::Object> SpawnPointOrReport();
    bool IsVipPatient(const PatientController* patient) const;
    int BoughtBunks();
    /// Moves a pooled patient out into play at the spawn point, its reward given.
    void Activate(PatientController& patient, std::vector<engine::Ref<PatientController>>& pool,
                  std::vector<engine::Ref<PatientController>>& active, engine::Object& spawnPoint,
                  bool generateRandomStatuses);

    int _money = 0;
    int _busyPatients = 0;
    double _lastSpawnTime = 0;
    double _lastVIPSpawnTime = 0;
    engine::Ref<PatientController> _spawnedVIPPatientController;
    std::shared_ptr<PatientsPrefabsData> _patientsPrefabs;
    std::vector<engine::Ref<BunkController>> _roomBunks;
    bool _roomBunksFound = false;
    bool _noSpawnPointReported = false;
    std::vector<engine::Ref<PatientController>> _activatedPatients, _deactivatedPatients;
    std::vector<engine::Ref<PatientController>> _activatedVIPDayPatients, _deactivatedVIPDayPatients;
};

/// Holds the tutorial's patients placed in the scene under a spawner of its own; it does nothing itself.
class TutorialPatientSpawnerController : public engine::Behaviour {};
