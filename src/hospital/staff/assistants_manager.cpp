/*
 * Hires, equips and drives one room's staff. Awake reads costs and speeds, gives each assistant
 * its stands and waiting place and switches the regular ones off; Start then replays the saved
 * hires and speed levels through the same unlock methods a purchase uses. Whether a regular
 * assistant is hired is held in its object's active flag, which the hiring methods read back.
 * Update drives the staff, while FixedUpdate rebuilds the lists of patients and bunks. A static
 * event tells the manager to bring in extra staff for the VIP day or to send them home.
 */
#include "hospital/staff/assistants_manager.h"

#include <algorithm>

#include "engine/core/run_state.h"
#include "engine/scene/world.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/chunks/chunk.h"
#include "hospital/config/costs_config.h"
#include "hospital/config/game_level_config.h"
#include "hospital/economy/economic_manager.h"
#include "hospital/medicine/medicine_stand_controller.h"
#include "hospital/patients/patient_controller.h"
#include "hospital/patients/patient_spawn_manager.h"
#include "hospital/rooms/level_controller.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/saves/save_keys.h"
#include "hospital/staff/assistant_controller.h"
#include "hospital/staff/assistant_movement.h"
#include "progression/boosters/in_game_bonuses.h"
#include "services/analytics/analytics_manager.h"
#include "shell/parameters/game_parameters_hub.h"

using engine::Ref;

namespace {
// One set of events is shared by the managers of all rooms, so a handler left subscribed would
// outlast its own manager.
struct StaffEvents {
    engine::Event<> vipDayStateChanged;
    engine::Event<> assistantHired;
};
StaffEvents& Events() {
    return engine::RunState<StaffEvents>();
}
/// VIP-day staff for each bought bunk, before the hired staff are taken off.
constexpr float kVipDayStaffPerBunk = .6f;
// A room without the key object counts as 0: nobody hired, speed level 0, no cash collecting.
int FirstInt(const Ref<SaveKeys>& keys) {
    return keys ? keys->GetFirstIntKey() : 0;
}
}  // namespace

engine::Event<>& AssistantsManager::onVipDayStateChanged() {
    return Events().vipDayStateChanged;
}

engine::Event<>& AssistantsManager::onAssitantHired() {
    return Events().assistantHired;
}

void AssistantsManager::Awake() {
    // The call returns the cost list for now and also registers the callback, which reads the list
    // again under the same script, room and index. OnDestroy has to take the callback back.
    _speedUpgradesCosts = EconomicManager::RegisterEconomicScriptWithListAndCallback(
        EconomicScriptWithCallback::AssistantSpeedUpgrades, roomName, 0, this,
        &AssistantsManager::UpdateSpeedCosts);
    _canTakeMoneyUpgradeCost = EconomicManager::RegisterEconomicScriptWithCallback(
        EconomicScriptWithCallback::AssistantsCanTakeMoneyUpgrade, roomName, 0, this,
        &AssistantsManager::UpdateCanTakeMoneyCost);
    if (const int* reward = FindRow(LevelCosts().assistantsTakeMoneyReward, roomName))
        _canTakeMoneyUpgradeReward = *reward;
    for (const AssitantsSpeedByRoom& row : LevelConfig().assistantsSpeedUpgradesByLevels)
        if (row.roomName == roomName) {
            // The index is the speed level, so a table of {1, 1.2, 1.5} allows levels 0 to 2, and
            // the first unlock applies 1.2. A room without a row keeps an empty table and cannot
            // be upgraded.
            _speedUpgrades = row.speedByLevels;
            _vipAssistantSpeed = row.vipSpeed;
            break;
        }

    // Must be filled before the loops below, because InitializeAssistant copies the whole table
    // into each movement. If a type is listed twice, the later row wins.
    for (const MedicineStandsData& row : medicineStands) _medicineStandsDictionary[row.type] = row.stand;

    for (const Ref<AssistantController>& assistant : assistants) {
        if (!assistant) continue;
        InitializeAssistant(*assistant, waitStand);
        // Inactive means not hired. Start relies on this, since each replayed hire takes the first
        // inactive assistant.
        assistant->GetObject().SetActive(false);
        Ref<AssistantController> target = assistant;
        // Assistants not yet hired are subscribed too, so speed levels bought before their hire
        // reach them. The movement is looked up when the event is raised, not now.
        _onUpdateMovementMultiplier.Subscribe(this, [this, target] {
            if (target && target->Movement()) target->Movement()->UpdateMultiplier(_movementMultiplier);
        });
    }
    for (const Ref<AssistantController>& assistant : vipAssistants) {
        if (!assistant) continue;
        InitializeAssistant(*assistant, vipWaitStand);
        if (AssistantMovement* movement = assistant->Movement()) {
            // VIP staff take the room's own VIP speed and are not subscribed to the multiplier
            // event, so staff speed levels leave them alone. The setter only stores the factor;
            // UpdateMaxSpeed brings it to the agent.
            movement->SetSpeedUpgradeMultiplier(_vipAssistantSpeed);
            movement->UpdateMaxSpeed(false);
        }
    }
    // Has to be read here: the replay in Start writes 1, 2, 3 and so on into this same key as it
    // hires.
    if (boughtSaveKeys) _savedHiredCount = boughtSaveKeys->GetFirstIntKey();
}

void AssistantsManager::InitializeAssistant(AssistantController& assistant, Ref<engine::Object> stand) {
    assistant.Initialize(*this);
    AssistantMovement* movement = assistant.GetObject().GetComponent<AssistantMovement>();
    if (!movement) return;
    movement->medicineStands = _medicineStandsDictionary;
    movement->waitStand = stand;
    movement->waitPointName = assistantWaitPointName;
}

void AssistantsManager::Start() {
    // Counts and levels come back from the saves as they were bought, and never beyond what the room has.
    const int hired = std::clamp(FirstInt(boughtSaveKeys), 0, static_cast<int>(assistants.size()));
    // The count was taken before the loop, as each pass overwrites the saved number. With 3 saved,
    // the key goes through 1 and 2 and ends at 3 again.
    for (int i = 0; i < hired; ++i) UnlockAssistant();
    // An empty speed table makes MaxSpeedLevel -1; the inner max keeps the upper bound from
    // falling below the lower one, which std::clamp does not allow.
    const int level = std::clamp(FirstInt(speedUpgradeLevelSaveKeys), 0, std::max(0, MaxSpeedLevel()));
    for (int i = 0; i < level; ++i) UnlockSpeedLevel();
    if (FirstInt(canTakeMoneyLevelSaveKeys) != 0) _assistantsCanTakeMoney = true;
    onVipDayStateChanged().Subscribe(this, &AssistantsManager::OnVipDayStateChanged);
}

void AssistantsManager::OnDestroy() {
    // The event belongs to no single manager, so without this a later VIP day would call into a
    // destroyed one.
    onVipDayStateChanged().Unsubscribe(this, &AssistantsManager::OnVipDayStateChanged);
    EconomicManager::UnregisterCostCallback(this, &AssistantsManager::UpdateSpeedCosts);
    EconomicManager::UnregisterCostCallback(this, &AssistantsManager::UpdateCanTakeMoneyCost);
}

void AssistantsManager::UpdateSpeedCosts() {
    _speedUpgradesCosts = EconomicManager::GetActualCostsForEconomicScriptWithCallback(
        EconomicScriptWithCallback::AssistantSpeedUpgrades, roomName, 0);
}

void AssistantsManager::UpdateCanTakeMoneyCost() {
    _canTakeMoneyUpgradeCost = EconomicManager::GetActualCostForEconomicScriptWithCallback(
        EconomicScriptWithCallback::AssistantsCanTakeMoneyUpgrade, roomName, 0);
}

// Activates the first assistant not hired and saves its index plus one as the new count: with 0
// and 1 hired, index 2 is switched on and 3 is saved. An empty list gives index -1, which the
// range check turns away.
void AssistantsManager::UnlockAssistant() {
    const int a = GetLastBoughtAssistant();
    if (a >= 0 && a < static_cast<int>(assistants.size()))
        if (AssistantController* assistant = assistants[static_cast<size_t>(a)].Get()) {
            assistant->GetObject().SetActive(true);
            if (relatedChunk) relatedChunk->RegisterAssistant(assistant->GetObject());
            if (boughtSaveKeys) boughtSaveKeys->SaveFirstKey(a + 1);
        }
    // Hires replayed from the saves come in the level's first frames and report nothing.
    if (!LevelController::IsLivePurchase()) return;
    if (LevelLinkHub* hub = LevelLinkHub::i())
        if (auto* analytics = hub->GetModule<AnalyticsManager>()) analytics->OnAssistantBought();
    onAssitantHired().Raise();
}

bool AssistantsManager::IsAssistantAvailableToBuy(int index) const {
    if (index < 0 || index >= static_cast<int>(assistants.size())) return false;
    const AssistantController* assistant = assistants[static_cast<size_t>(index)].Get();
    if (!assistant || assistant->GetObject().ActiveSelf()) return false;
    if (index == 0) return true;
    const AssistantController* previous = assistants[static_cast<size_t>(index - 1)].Get();
    // Hires fill the list from the front, so the index accepted here is the one UnlockAssistant
    // takes next.
    return previous && previous->GetObject().ActiveSelf();
}

void AssistantsManager::UnlockSpeedLevel() {
    // Also guards the table access below: the level may only rise while it is under the last
    // index.
    if (!CanUpgradeSpeed()) return;
    ++_currentSpeedLevel;
    if (speedUpgradeLevelSaveKeys) speedUpgradeLevelSaveKeys->SaveFirstKey(_currentSpeedLevel);
    SetMovementMultiplier(_speedUpgrades[static_cast<size_t>(_currentSpeedLevel)]);
}

// The cost list is indexed by the level being left. With costs {100, 200}, level 0 answers 100 for
// reaching level 1, and level 2 answers 0.
int AssistantsManager::CurrentSpeedUpgradeCost() const {
    const auto level = static_cast<size_t>(_currentSpeedLevel);
    return level < _speedUpgradesCosts.size() ? _speedUpgradesCosts[level] : 0;
}

void AssistantsManager::UnlockCanTakeMoney() {
    _assistantsCanTakeMoney = true;
    if (canTakeMoneyLevelSaveKeys) canTakeMoneyLevelSaveKeys->SaveFirstKey(1);
}

void AssistantsManager::SetAssistantsCanTakeMoney(bool canTake) {
    if (canTake) UnlockCanTakeMoney();
}

void AssistantsManager::SetMovementMultiplier(float multiplier) {
    // Stored before the event is raised, because the subscribers get no argument and read this
    // field.
    _movementMultiplier = multiplier;
    _onUpdateMovementMultiplier.Raise();
}

// While someone is still to be hired, the result equals the number hired: 2 of 4 hired gives 2.
// With all 4 hired it gives 3, and with an empty list -1.
int AssistantsManager::GetLastBoughtAssistant() const {
    for (size_t i = 0; i < assistants.size(); ++i)
        if (!assistants[i] || !assistants[i]->GetObject().ActiveSelf()) return static_cast<int>(i);
    return static_cast<int>(assistants.size()) - 1;
}

int AssistantsManager::LastBoughtAssistantsFromeSave() const {
    return _savedHiredCount;
}

// Looked up on each call and null when there is no level hub; Bunks and RebuildLists then act as
// if the room had no bunks.
RoomLinkHub* AssistantsManager::Hub() const {
    LevelLinkHub* hub = LevelLinkHub::i();
    return hub ? hub->GetMultitonInstance<RoomLinkHub>(roomName) : nullptr;
}

std::vector<Ref<BunkController>> AssistantsManager::Bunks() const {
    RoomLinkHub* hub = Hub();
    return hub ? hub->AllBunks() : std::vector<Ref<BunkController>>{};
}

MedicineStandController* AssistantsManager::Stand(MedicineType type) const {
    const auto it = _medicineStandsDictionary.find(type);
    return it == _medicineStandsDictionary.end() ? nullptr : it->second.Get();
}

bool AssistantsManager::IsReserved(const PatientController& patient) const {
    return std::any_of(_reservedPatients.begin(), _reservedPatients.end(),
                       [&patient](const Ref<PatientController>& p) { return p.Get() == &patient; });
}

void AssistantsManager::Reserve(PatientController& patient) {
    // The check keeps one entry per patient however often it is claimed.
    if (!IsReserved(patient)) _reservedPatients.emplace_back(&patient);
}

void AssistantsManager::RemoveReserved(const PatientController& patient) {
    // Also sweeps out empty references, so entries of patients that are gone leave the list with
    // the next removal.
    std::erase_if(_reservedPatients,
                  [&patient](const Ref<PatientController>& p) { return !p || p.Get() == &patient; });
}

// The order gives VIP staff the first chance at a patient within a frame, then VIP-day staff, then
// the hired ones. Inactive assistants are driven as well; nothing here filters them.
void AssistantsManager::Update() {
    DriveAll(vipAssistants);
    DriveAll(vipDayAssistants);
    DriveAll(assistants);
}

void AssistantsManager::DriveAll(const std::vector<Ref<AssistantController>>& staff) {
    // By index: a hire or a VIP day may add to a list while it is driven.
    for (size_t i = 0; i < staff.size(); ++i)
        if (AssistantController* assistant = staff[i].Get()) assistant->ManagedUpdate();
}

void AssistantsManager::FixedUpdate() {
    RebuildLists();
}

// The lists stay as built until the next physics step, so an entry may have changed state by the
// time an assistant reads it. The vectors are cleared and refilled in place, so references to
// their elements must not be kept.
void AssistantsManager::RebuildLists() {
    _waitingPatients.clear();
    const bool seeLaidDown = GameParametersHub::Values().AssistantsSeePlayersPatients ||
                             GameParametersHub::UseRewardedInterstitial();
    if (PatientSpawnManager* spawner = patientSpawnManager.Get())
        for (const Ref<PatientController>& patient : spawner->ActivatedPatients()) {
            if (!patient) continue;
            // Reserved patients are not left out: a claimed patient still in one of these states
            // stays listed, and whoever chooses from the list has to ask IsReserved.
            const PatientState state = patient->State();
            if (state == PatientState::WaitDoctor || state == PatientState::Dropped ||
                (seeLaidDown && state == PatientState::WaitMedicine))
                _waitingPatients.push_back(patient);
        }
    _boughtBunksControllers.clear();
    _freeBunksControllers.clear();
    if (RoomLinkHub* hub = Hub())
        for (BunkController* bunk : hub->AllBoughtBunks()) {
            _boughtBunksControllers.emplace_back(bunk);
            if (bunk->IsFree()) _freeBunksControllers.emplace_back(bunk);
        }
}

// The event carries no data, so the bonus must already be switched on or off when it is raised.
// The speed update at the end runs in both cases, which also takes the VIP factor off again.
void AssistantsManager::OnVipDayStateChanged() {
    if (InGameBonuses::IsRunning(InGameBonuses::kVipDay))
        BringVipDayStaff();
    else
        SendVipDayStaffHome();
    // Regular staff walk faster while the VIP day runs, until their next change of speed.
    for (const Ref<AssistantController>& assistant : assistants)
        if (assistant && assistant->Movement()) assistant->Movement()->UpdateMaxSpeed(true);
}

// With 9 bought bunks, 9 * .6 is cut to 5; if 2 of the regular staff are hired and others are not,
// 3 are wanted, unless the configured maximum is lower. Zero or less skips both loops. Staff from
// earlier VIP days are used again before new ones are made.
void AssistantsManager::BringVipDayStaff() {
    // The day's staff fill the gap that the hired staff leave in a room of this many bunks.
    const int wanted =
        std::min(static_cast<int>(static_cast<float>(BoughtBunksControllers().size()) * kVipDayStaffPerBunk) -
                     GetLastBoughtAssistant(),
                 LevelConfig().maxVipDayAssistantsCount);
    std::vector<const AssistantController*> fresh;
    while (static_cast<int>(vipDayAssistants.size()) < wanted && vipAssistantsPrefab) {
        AssistantController* made = MakeVipDayAssistant();
        // Without this break a prefab that yields no assistant would keep the loop running, as the
        // list would never grow.
        if (!made) break;
        fresh.push_back(made);
    }
    for (int i = 0; i < wanted && i < static_cast<int>(vipDayAssistants.size()); ++i) {
        AssistantController* assistant = vipDayAssistants[static_cast<size_t>(i)].Get();
        if (!assistant) continue;
        assistant->GetObject().SetActive(true);
        // Lifts the order to go home left by SendVipDayStaffHome; otherwise the assistant would
        // leave at its next return to waiting. One still busy from the last VIP day is not in
        // Disable and carries on with its errand.
        assistant->onStartWaitingForPatients.Unsubscribe(assistant, &AssistantController::DeactivateAssitant);
        // One made just now starts on its own.
        if (std::find(fresh.begin(), fresh.end(), assistant) == fresh.end() &&
            assistant->GetAssistantState() == AssistantState::Disable)
            assistant->SetAssistantState(AssistantState::WaitingForPatients);
    }
}

AssistantController* AssistantsManager::MakeVipDayAssistant() {
    engine::Object* object = GetWorld().Instantiate(vipAssistantsPrefab, &GetObject(), "VipDayAssistant");
    AssistantController* assistant = object ? object->GetComponent<AssistantController>() : nullptr;
    if (!assistant) return nullptr;
    object->SetPosition(waitStand ? waitStand->Position() : GetObject().Position());
    object->SetRotation(glm::quat(1, 0, 0, 0));
    if (relatedChunk) relatedChunk->RegisterAssistant(*object);
    vipDayAssistants.emplace_back(assistant);
    InitializeAssistant(*assistant, waitStand);
    if (AssistantMovement* movement = assistant->Movement()) {
        movement->SetSpeedUpgradeMultiplier(_vipAssistantSpeed);
        movement->UpdateMaxSpeed(false);
    }
    // Handed back inactive; BringVipDayStaff switches on as many as it wants.
    object->SetActive(false);
    return assistant;
}

void AssistantsManager::SendVipDayStaffHome() {
    // The VIP day's own staff go home as they next return to waiting; those waiting already go at once.
    for (const Ref<AssistantController>& assistant : vipDayAssistants) {
        if (!assistant) continue;
        // Removing the handler first keeps it subscribed once, even if the end of the VIP day is
        // announced twice. It stays in place until BringVipDayStaff calls the assistant back.
        assistant->onStartWaitingForPatients.Unsubscribe(assistant.Get(),
                                                         &AssistantController::DeactivateAssitant);
        assistant->onStartWaitingForPatients.Subscribe(assistant.Get(),
                                                       &AssistantController::DeactivateAssitant);
        if (assistant->GetAssistantState() == AssistantState::WaitingForPatients)
            assistant->DeactivateAssitant();
    }
}
