/*
 * Registers for the room's price when it starts, hands that price to the buy zone, and hands over
 * a fresh one whenever the economy calls ApplyCost, until OnDestroy unregisters the callback.
 */
#include "hospital/staff/assistants_stand.h"

#include "hospital/economy/economic_manager.h"
#include "hospital/rooms/level_controller.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "services/analytics/resource_events_manager.h"

void AssistantsStand::Start() {
    _basicCost = EconomicManager::RegisterEconomicScriptWithCallback(
        EconomicScriptWithCallback::AssistantStand, roomName, 0, this, &AssistantsStand::ApplyCost);
    if (buyableZone) buyableZone->SetCost(_basicCost);
}

void AssistantsStand::ApplyCost() {
    _basicCost = EconomicManager::GetActualCostForEconomicScriptWithCallback(
        EconomicScriptWithCallback::AssistantStand, roomName, 0);
    if (buyableZone) buyableZone->SetCost(_basicCost);
}

void AssistantsStand::OnDestroy() {
    EconomicManager::UnregisterCostCallback(this, &AssistantsStand::ApplyCost);
}

void AssistantsStand::OnUnlock() {
    // A zone restored from the saves raises its bought event too, so only purchases the level
    // controller calls live are reported.
    if (LevelController::IsLivePurchase()) ResourceEventsManager::OnUnlockAdmin(_basicCost);
}
