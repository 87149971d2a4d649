/*
 * Takes one bed through pricing, purchase and occupancy. The price flows from EconomicManager
 * through ApplyCost to the buy zone, and the zone's bought event comes back into SetIsBought,
 * which swaps zone for model and runs the effects of a live purchase. After that, OnTriggerEnter
 * either has the doctor's patient laid down or offers medicines to the one already there.
 * TryPlacePatient and RemovePatient change _patient and isFree as a pair, and the patient's
 * onGetOutOfBunk event ties the second to the first.
 */
#include "hospital/beds/bunk_controller.h"

#include "engine/animation/tweens.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/world.h"
#include "hospital/beds/patient_statuses_ui_manager.h"
#include "hospital/config/game_level_config.h"
#include "hospital/economy/economic_manager.h"
#include "hospital/patients/drop_items_generator.h"
#include "hospital/patients/patient_controller.h"
#include "hospital/player/player_inventory.h"
#include "hospital/player/player_movement.h"
#include "hospital/rooms/level_controller.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "progression/tutorial/tutorial_target_controller.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/resource_events_manager.h"
#include "services/haptics/vibro_manager.h"
#include "shell/level/level_link_hub.h"

using engine::Ref;

namespace {
constexpr double kScaleInSeconds = 0.5;

struct BunkStatics {
    engine::Event<> onBunkUnlocked;
};

// Looks the module up on each call and gives null when there is no hub, so callers test the result
// before using it.
template <class T>
T* Module() {
    LevelLinkHub* hub = LevelLinkHub::i();
    return hub ? hub->GetModule<T>() : nullptr;
}
}  // namespace

engine::Event<>& BunkController::onBunkUnlocked() {
    return engine::RunState<BunkStatics>().onBunkUnlocked;
}

PatientStatusesUIManager* BunkController::StatusesUI() const {
    return _statusesUI.Get();
}

void BunkController::Awake() {
    // The zone's start replays a saved purchase through its bought event, so the bunk listens from the
    // moment it wakes, whichever of the two starts first.
    if (buyableZone) buyableZone->onBought.Subscribe(this, &BunkController::OnZoneBought);
}

void BunkController::Start() {
    _statusesUI = GetObject().GetComponentInChildren<PatientStatusesUIManager>(true);
    // Brings zone and model in line with the current flag. Old and new value are equal here, so no
    // purchase effects run.
    SetIsBought(isBought);
    if (buyableZone) {
        const GameLevelConfig& config = LevelConfig();
        buyableZone->Initialize(config.bunkMoneyMaxSpendPerSecond, config.bunkTimeToGetMoneyMaxSpendSpeed);
    }
    // Lets OnDestroy skip the unregistering for a bunk destroyed before its Start.
    _registered = true;
    // The returned price is the first one; later changes arrive through OnUpdateCost.
    ApplyCost(EconomicManager::RegisterEconomicScriptWithCallback(
        EconomicScriptWithCallback::Bunk, roomName, bunkZoneNumber, this, &BunkController::OnUpdateCost));
}

void BunkController::OnDestroy() {
    if (_registered) EconomicManager::UnregisterCostCallback(this, &BunkController::OnUpdateCost);
}

void BunkController::OnUpdateCost() {
    ApplyCost(EconomicManager::GetActualCostForEconomicScriptWithCallback(EconomicScriptWithCallback::Bunk,
                                                                          roomName, bunkZoneNumber));
}

void BunkController::ApplyCost(int price) {
    _basicCost = price;
    if (buyableZone) buyableZone->SetCost(price);
}

bool BunkController::IsBoughtInSaves() const {
    BuyableTriggerZone* zone = buyableZone.Get();
    return zone && zone->IsBoughtInSaves();
}

void BunkController::SetIsBought(bool bought) {
    // Kept before the flag is overwritten, since the last check needs the change from not bought
    // to bought. A repeated call with true sets zone and model again but reports nothing.
    const bool wasBought = isBought;
    isBought = bought;
    if (buyableZone) buyableZone->GetObject().SetActive(!bought);
    if (modelContainer)
        engine::tweens::LocalScale(*modelContainer, glm::vec3(bought ? 1.f : 0.f), kScaleInSeconds)
            .SetEase(engine::Ease::OutElastic);
    // A bunk already bought is bought once; a purchase replayed at load comes with the level's first frames.
    // Only one made in play hops the doctor off the bed and tells the world.
    if (bought && !wasBought && LevelController::IsLivePurchase()) RunPurchaseEffects();
}

// Missing modules are skipped one by one, so the events at the end are raised even when there is
// no player, analytics or haptics. The bunk's own onBought comes before the event shared by all
// bunks.
void BunkController::RunPurchaseEffects() {
    if (PlayerMovement* movement = Module<PlayerMovement>())
        if (auto* controller = movement->GetObject().GetComponent<engine::CharacterController>())
            controller->Move({0, kPlayerHop, 0});
    if (AnalyticsManager* analytics = Module<AnalyticsManager>()) analytics->OnBunkBought();
    if (LevelController::IsZelEngineInjected())
        if (Fenwyn::VibroManager* haptics = Fenwyn::VibroManager::Current()) haptics->RecieveBunk();
    ResourceEventsManager::OnUnlockBunk(_basicCost);
    onBought.Raise();
    if (onBunkUnlocked().HasListeners()) onBunkUnlocked().Raise();
}

bool BunkController::CanPlacePatient(bool fromPlayer, const PatientController& patient) const {
    // A bunk still marked not free refuses even when _patient is empty.
    if (!isBought || !isFree) return false;
    // Hands that are letting a patient fall cannot lay it down as well: it would lie here and walk off.
    return !(fromPlayer && patient.State() == PatientState::Dropped);
}

bool BunkController::TryPlacePatient(bool fromPlayer, PatientController& patient) {
    if (!CanPlacePatient(fromPlayer, patient)) return false;
    _patient = patient;
    if (_statusesUI) _statusesUI->OnAddPatient(patient);
    // This is how the bunk becomes free again: the patient's getting up calls RemovePatient, which
    // takes the listener off.
    patient.onGetOutOfBunk.Subscribe(this, &BunkController::RemovePatient);
    engine::Object& body = patient.GetObject();
    // The parent has to be set first, because the zero position and the identity rotation (w comes
    // first in glm::quat) are relative to it.
    body.SetParent(patientPosition.Get(), false);
    body.SetLocalPosition(glm::vec3(0));
    body.SetLocalRotation(glm::quat(1, 0, 0, 0));
    patient.SetState(PatientState::WaitMedicine);
    isFree = false;
    if (TutorialTargetController* marker = tutorialTarget.Get()) marker->DeactivateTarget();
    return true;
}

void BunkController::RemovePatient() {
    // Must come before the Reset, as the event is reached through _patient. A listener left behind
    // would let a former patient free this bunk while another lies in it.
    if (_patient) _patient->onGetOutOfBunk.Unsubscribe(this, &BunkController::RemovePatient);
    _patient.Reset();
    isFree = true;
    if (TutorialTargetController* marker = tutorialTarget.Get()) marker->DeactivateTarget();
}

void BunkController::TryUseMedicineItemsFromPlayer() {
    PlayerInventory* inventory = Module<PlayerInventory>();
    // A copy of the reference, because a patient cured inside the loop may get up, and
    // RemovePatient then empties _patient.
    Ref<PatientController> patient = _patient;
    if (!inventory || !patient) return;
    // The list is held by value, so treating the patient cannot change it during the walk, which
    // goes from the last status to the first.
    const std::vector<MedicineType> needs = patient->ActivatedStatuses();
    for (auto it = needs.rbegin(); it != needs.rend() && patient; ++it)
        inventory->TryUseItemOnHands(*it, *patient);
}

void BunkController::SpawnDrop() {
    if (dropItemsGenerator) dropItemsGenerator->GenerateDrop();
}

void BunkController::OnTriggerEnter(engine::Collider& other) {
    if (!other.GetObject().CompareTag("Player")) return;
    PlayerInventory* inventory = Module<PlayerInventory>();
    if (!inventory) return;
    // A doctor who carries a patient onto an occupied bunk falls through to the medicine branch.
    // One who arrives at an empty bunk with no patient in hand causes nothing.
    if (!_patient && isBought && inventory->PatientOnHands()) {
        if (!inventory->IsDroppingPatients()) inventory->PutPatientOnBunk(*this);
    } else if (_patient) {
        TryUseMedicineItemsFromPlayer();
    }
}
