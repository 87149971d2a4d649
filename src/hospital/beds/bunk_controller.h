#pragma once
// A bed of a room's line, bought through its own buy zone. A bought, free bunk takes one patient, laid down
// by the doctor, an assistant or the spawner's fill-all action; its status bubble shows the medicines still
// needed, and walking onto it with them hands them over. The cured patient gets up and the bunk is free
// again.

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}

class BuyableTriggerZone;
class DropItemsGenerator;
class PatientController;
class PatientStatusesUIManager;
class TutorialTargetController;

class BunkController : public engine::Behaviour {
public:
    /// How far the doctor hops up off a bunk bought under its feet.
    static constexpr float kPlayerHop = 0.75f;

    // Set by the scene.
    std::string roomName;
    int bunkZoneNumber = 0;
    /// A bunk that starts not free never takes a patient.
    bool isFree = false;
    bool isBought = false;
    engine::Ref<DropItemsGenerator> dropItemsGenerator;
    engine::Event<> onBought;
    engine::Ref<engine::Object> patientPosition;
    /// The bunk's own buy zone, on an object that shows while the bunk is not bought. The bunk prices it
    /// from the room's bunk list, sets its rate from the tuning, and is bought by its bought event.
    engine::Ref<BuyableTriggerZone> buyableZone;
    /// The bed's model, scaled in on purchase.
    engine::Ref<engine::Object> modelContainer;
    /// Cleared when a patient is laid down and when one gets up.
    engine::Ref<TutorialTargetController> tutorialTarget;

    /// A bunk was bought in play.
    static engine::Event<>& onBunkUnlocked();

    bool IsFree() const { return isFree; }
    bool IsBought() const { return isBought; }
    void SetIsBought(bool bought);
    engine::Ref<engine::Object> PatientPosition() const { return patientPosition; }
    engine::Ref<BuyableTriggerZone> BuyableZone() const { return buyableZone; }
    /// The bunk's price now, in current prices.
    int BasicCost() const { return _basicCost; }
    /// The bunk's own zone held a saved 0 when the level loaded.
    bool IsBoughtInSaves() const;
    const std::string& RoomName() const { return roomName; }
    int BunkZoneNumber() const { return bunkZoneNumber; }
    engine::Ref<PatientController> Patient() const { return _patient; }
    PatientStatusesUIManager* StatusesUI() const;

    /// Lays the patient down; nothing when the bunk is not bought or not free. fromPlayer says that the
    /// doctor's hands let go of it.
    /// Whether the bunk would take this patient now: bought, free, and not from hands that are dropping it.
    bool CanPlacePatient(bool fromPlayer, const PatientController& patient) const;
    /// Lays the patient down when it can; true when it did.
    bool TryPlacePatient(bool fromPlayer, PatientController& patient);
    void RemovePatient();
    void TryUseMedicineItemsFromPlayer();
    void SpawnDrop();

    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnUpdateCost();
    void ApplyCost(int price);
    void OnZoneBought() { SetIsBought(true); }
    /// The hop, the reports, the haptic and the events of a bunk bought in play.
    void RunPurchaseEffects();

    engine::Ref<PatientController> _patient;
    engine::Ref<PatientStatusesUIManager> _statusesUI;
    int _basicCost = 0;
    bool _registered = false;
};
