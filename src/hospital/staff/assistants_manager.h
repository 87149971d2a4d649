#pragma once
// A room's staff: the regular assistants placed in the scene and hired one after another, the VIP assistants
// that work after a ticket or an advert, and the VIP-day assistants made while the VIP day runs. It keeps the
// room's staff speed level and whether the staff collect cash, stores hires and levels in its saved keys and
// replays them at load, and every physics step rebuilds the lists the assistants choose from. Its reserved
// list is the only claim on a patient: an assistant adds a patient before walking to it; the patient leaves
// it when the doctor lifts it, when it is dropped, respawned or waits for the doctor again.

#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/resources.h"
#include "hospital/medicine/medicine_type.h"
#include "hospital/rooms/model_records.h"
#include "shell/level/level_link_hub.h"

namespace engine {
class Object;
}
class AssistantController;
class BunkController;
class Chunk;
class MedicineStandController;
class PatientController;
class PatientSpawnManager;
class RoomLinkHub;
class SaveKeys;

class AssistantsManager : public engine::Behaviour, public IMultiton {
public:
    // Set by the scene.
    engine::Ref<Chunk> relatedChunk;
    std::string roomName;
    std::string assistantWaitPointName;
    engine::Ref<PatientSpawnManager> patientSpawnManager;
    /// In hiring order.
    std::vector<engine::Ref<AssistantController>> assistants;
    std::vector<engine::Ref<AssistantController>> vipAssistants;
    /// Usually empty; grows as VIP days need more.
    std::vector<engine::Ref<AssistantController>> vipDayAssistants;
    std::vector<MedicineStandsData> medicineStands;
    /// Waiting place of regular and VIP-day staff; VIP-day staff are made here.
    engine::Ref<engine::Object> waitStand;
    engine::Ref<engine::Object> vipWaitStand;
    engine::Template vipAssistantsPrefab;
    /// First integer key: the number of hired assistants.
    engine::Ref<SaveKeys> boughtSaveKeys;
    /// First integer key: the staff speed level.
    engine::Ref<SaveKeys> speedUpgradeLevelSaveKeys;
    /// First integer key: 1 once the staff collect cash.
    engine::Ref<SaveKeys> canTakeMoneyLevelSaveKeys;

    /// Raised at the start and the end of the VIP day; every started staff manager listens.
    static engine::Event<>& onVipDayStateChanged();
    /// An assistant was hired in play; the daily quests count it.
    static engine::Event<>& onAssitantHired();

    std::string GetMultitoneKey() const override { return roomName; }

    /// Hires the next assistant. The caller pays.
    void UnlockAssistant();
    /// A valid index of an assistant not yet hired whose predecessor is.
    bool IsAssistantAvailableToBuy(int index) const;
    void UnlockSpeedLevel();
    bool CanUpgradeSpeed() const { return _currentSpeedLevel < MaxSpeedLevel(); }
    int MaxSpeedLevel() const { return static_cast<int>(_speedUpgrades.size()) - 1; }
    /// The price of the next level; 0 past the table.
    int CurrentSpeedUpgradeCost() const;
    void UnlockCanTakeMoney();
    bool AssistantsCanTakeMoney() const { return _assistantsCanTakeMoney; }
    /// Setting true unlocks; setting false does nothing.
    void SetAssistantsCanTakeMoney(bool canTake);
    float MovementMultiplier() const { return _movementMultiplier; }
    void SetMovementMultiplier(float multiplier);
    /// The first assistant not hired; the last index when all are.
    int GetLastBoughtAssistant() const;
    /// The hired count as it was saved when the manager woke.
    int LastBoughtAssistantsFromeSave() const;
    /// Every bunk of the room, bought or not.
    std::vector<engine::Ref<BunkController>> Bunks() const;

    const std::vector<engine::Ref<AssistantController>>& Assistants() const { return assistants; }
    std::vector<engine::Ref<PatientController>>& WaitingPatients() { return _waitingPatients; }
    std::vector<engine::Ref<PatientController>>& ReservedPatients() { return _reservedPatients; }
    const std::vector<engine::Ref<BunkController>>& FreeBunksControllers() const {
        return _freeBunksControllers;
    }
    const std::vector<engine::Ref<BunkController>>& BoughtBunksControllers() const {
        return _boughtBunksControllers;
    }
    const std::string& RoomName() const { return roomName; }
    const std::string& AssistantWaitPointName() const { return assistantWaitPointName; }
    int CurrentSpeedLevel() const { return _currentSpeedLevel; }
    int CanTakeMoneyUpgradeCost() const { return _canTakeMoneyUpgradeCost; }
    int CanTakeMoneyUpgradeReward() const { return _canTakeMoneyUpgradeReward; }
    float VipAssistantSpeed() const { return _vipAssistantSpeed; }
    MedicineStandController* Stand(MedicineType type) const;

    bool IsReserved(const PatientController& patient) const;
    void Reserve(PatientController& patient);
    /// Removes the patient's claim, if it has one.
    void RemoveReserved(const PatientController& patient);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void UpdateSpeedCosts();
    void UpdateCanTakeMoneyCost();
    void InitializeAssistant(AssistantController& assistant, engine::Ref<engine::Object> stand);
    void OnVipDayStateChanged();
    void BringVipDayStaff();
    void SendVipDayStaffHome();
    AssistantController* MakeVipDayAssistant();
    void DriveAll(const std::vector<engine::Ref<AssistantController>>& staff);
    void RebuildLists();
    RoomLinkHub* Hub() const;

    float _movementMultiplier = 1;
    std::map<MedicineType, engine::Ref<MedicineStandController>> _medicineStandsDictionary;
    bool _assistantsCanTakeMoney = false;
    std::vector<engine::Ref<BunkController>> _freeBunksControllers;
    std::vector<engine::Ref<BunkController>> _boughtBunksControllers;
    std::vector<engine::Ref<PatientController>> _waitingPatients;
    std::vector<engine::Ref<PatientController>> _reservedPatients;
    int _currentSpeedLevel = 0;
    std::vector<float> _speedUpgrades;
    std::vector<int> _speedUpgradesCosts;
    float _vipAssistantSpeed = 1;
    int _canTakeMoneyUpgradeCost = 0;
    int _canTakeMoneyUpgradeReward = 0;
    engine::Event<> _onUpdateMovementMultiplier;
    int _savedHiredCount = 0;
};
