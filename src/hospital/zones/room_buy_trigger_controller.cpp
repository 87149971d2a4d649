/*
 * Prices a room from the economy's sector cost and splits what follows a purchase over two
 * signals. The zone's bought event, subscribed in Awake, drives the key grant; the hiding of the
 * object drives OnDisable, which marks the room bought and, for a live purchase, reports it. The
 * price reaches the zone and _basicCost together, and a cost callback refreshes both between Start
 * and OnDestroy.
 */
#include "hospital/zones/room_buy_trigger_controller.h"

#include "engine/core/run_state.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/world.h"
#include "hospital/config/game_level_config.h"
#include "hospital/economy/economic_manager.h"
#include "hospital/rooms/level_controller.h"
#include "hospital/wallet/key_flight.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/resource_events_manager.h"
#include "services/haptics/vibro_manager.h"
#include "shell/level/level_link_hub.h"

namespace {
struct RoomEvents {
    engine::Event<> onRoomBought;
};
}  // namespace

engine::Event<>& RoomBuyTriggerController::onRoomBought() {
    return engine::RunState<RoomEvents>().onRoomBought;
}

void RoomBuyTriggerController::Awake() {
    // Room "Ward" gets the key "IsKeysGivenOnRoomOpened_Ward", so two rooms with the same name
    // would share one grant.
    _playerPrefsGiveKeysStatusName = kKeysGivenPrefix + roomName;
    _buyableZone = GetComponent<BuyableTriggerZone>();
    // Subscribed here rather than in Start, so that a bought event raised before this Start still
    // reaches OnUnlock.
    if (_buyableZone) _buyableZone->onBought.Subscribe(this, &RoomBuyTriggerController::OnUnlock);
}

void RoomBuyTriggerController::Start() {
    const GameLevelConfig& config = LevelConfig();
    _buyableZone->Initialize(config.roomsMoneyMaxSpendPerSecond, config.roomsTimeToGetMoneyMaxSpendSpeed);
    // The registration returns the first price. The callback carries none, so OnUpdateCost asks
    // again with the same name and index 0.
    UpdateCost(EconomicManager::RegisterEconomicScriptWithCallback(
        EconomicScriptWithCallback::Sector, roomName, 0, this, &RoomBuyTriggerController::OnUpdateCost));
}

void RoomBuyTriggerController::UpdateCost(int price) {
    _basicCost = price;
    _buyableZone->SetCost(price);
}

void RoomBuyTriggerController::OnUpdateCost() {
    UpdateCost(EconomicManager::GetActualCostForEconomicScriptWithCallback(EconomicScriptWithCallback::Sector,
                                                                           roomName, 0));
}

void RoomBuyTriggerController::OnDestroy() {
    EconomicManager::UnregisterCostCallback(this, &RoomBuyTriggerController::OnUpdateCost);
}

void RoomBuyTriggerController::OnUnlock() {
    engine::PrefsStore& prefs = GetWorld().Prefs();
    // The bought event also comes for restored rooms; the stored key keeps the grant to one per
    // room name.
    if (prefs.HasKey(_playerPrefsGiveKeysStatusName)) return;
    FlyKeysToCounter(GetObject().Position(), kKeysOnRoomOpened);
    prefs.SetInt(_playerPrefsGiveKeysStatusName, 1);
    prefs.Save();
}

void RoomBuyTriggerController::OnDisable() {
    // The room hub hides the zone once it is bought; unloading the level is no purchase.
    if (IsTornDown() || !_buyableZone || !_buyableZone->IsBought()) return;
    RunPurchaseEffects();
}

void RoomBuyTriggerController::RunPurchaseEffects() {
    // Set before the live check, so a restored room counts as bought although nothing is reported
    // for it.
    _isBought = true;
    if (!LevelController::IsLivePurchase()) return;
    if (LevelController::IsZelEngineInjected())
        if (Fenwyn::VibroManager* haptics = Fenwyn::VibroManager::Current()) haptics->RecieveRoom();
    ResourceEventsManager::OnUnlockSector(_basicCost);
    if (LevelLinkHub* hub = LevelLinkHub::i())
        if (AnalyticsManager* analytics = hub->GetModule<AnalyticsManager>()) analytics->OnRoomBought(*this);
    // Raised last: listeners already find IsBought true.
    onRoomBought().Raise();
}
