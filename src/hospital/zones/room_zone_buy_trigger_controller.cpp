/*
 * Runs the sale of one area of a room along two paths that end in the same buy zone: the normal
 * price, kept current by a cost callback, and the reward button, whose grant buys directly. Both
 * purchases are reported from OnDisable once the bought zone is hidden, with _basicCost as the
 * amount. The button's fade follows the player's entering and leaving of the trigger.
 */
#include "hospital/zones/room_zone_buy_trigger_controller.h"

#include "engine/animation/tweens.h"
#include "engine/canvas/canvas.h"
#include "engine/physics/collider.h"
#include "hospital/config/game_level_config.h"
#include "hospital/economy/economic_manager.h"
#include "hospital/rooms/level_controller.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "services/ads/ad_rewarded.h"
#include "services/ads/ad_wrapper.h"
#include "services/ads/reward_offer.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/resource_events_manager.h"
#include "services/analytics/stats_wrapper.h"
#include "services/haptics/vibro_manager.h"
#include "shell/level/level_link_hub.h"
#include "shell/parameters/game_parameters_hub.h"

void RoomZoneBuyTriggerController::Start() {
    _buyableZone = GetComponent<BuyableTriggerZone>();
    const GameLevelConfig& config = LevelConfig();
    _buyableZone->Initialize(config.roomsZonesMoneyMaxSpendPerSecond,
                             config.roomsZonesTimeToGetMoneyMaxSpendSpeed);
    _registered = true;
    UpdateCost(EconomicManager::RegisterEconomicScriptWithCallback(
        EconomicScriptWithCallback::SectorZone, roomName, roomZoneIndex, this,
        &RoomZoneBuyTriggerController::OnUpdateCost));
}

// Rests on the object's own active flag, not on the buy zone, so hiding this object for another
// reason also reads as bought.
bool RoomZoneBuyTriggerController::IsBought() const {
    return !GetObject().ActiveSelf();
}

void RoomZoneBuyTriggerController::UpdateCost(int price) {
    _basicCost = price;
    _buyableZone->SetCost(price);
}

void RoomZoneBuyTriggerController::OnUpdateCost() {
    UpdateCost(EconomicManager::GetActualCostForEconomicScriptWithCallback(
        EconomicScriptWithCallback::SectorZone, roomName, roomZoneIndex));
}

void RoomZoneBuyTriggerController::OnDestroy() {
    // An object destroyed before its Start ran has registered no callback, so there is none to
    // take back.
    if (_registered)
        EconomicManager::UnregisterCostCallback(this, &RoomZoneBuyTriggerController::OnUpdateCost);
}

void RoomZoneBuyTriggerController::OnDisable() {
    // Being disabled is no proof of a sale: teardown, a disable before Start found the zone, and a
    // hide of an unbought area all leave here.
    if (IsTornDown() || !_buyableZone || !_buyableZone->IsBought()) return;
    if (!LevelController::IsLivePurchase()) return;
    if (LevelLinkHub* hub = LevelLinkHub::i())
        if (AnalyticsManager* analytics = hub->GetModule<AnalyticsManager>())
            analytics->OnRoomZoneBought(*this);
    if (LevelController::IsZelEngineInjected())
        if (Fenwyn::VibroManager* haptics = Fenwyn::VibroManager::Current()) haptics->RecieveZone();
    ResourceEventsManager::OnUnlockLine(_basicCost);
}

void RoomZoneBuyTriggerController::OnTriggerEnter(engine::Collider& other) {
    if (other.GetObject().CompareTag("Player") && !forceDisableAdButton) FadeButton(true);
}

void RoomZoneBuyTriggerController::OnTriggerExit(engine::Collider& other) {
    // The disable flag is not asked here, so a button already out still fades away if the flag was
    // set while the player stood inside.
    if (other.GetObject().CompareTag("Player")) FadeButton(false);
}

void RoomZoneBuyTriggerController::FadeButton(bool show) {
    engine::CanvasGroup* group = rvButtonCG.Get();
    if (!group) return;
    engine::Object& button = group->GetObject();
    if (show) button.SetActive(true);
    // Ends a fade still running, so that two do not write the same alpha and an old fade-out does
    // not switch off a button just shown again. The new fade starts from the current alpha:
    // leaving at 0.4 goes from 0.4 to 0.
    engine::tweens::Kill(*group);
    // Changes at once rather than with the alpha, so the button takes no press during its
    // half-second fade-out.
    group->interactable = show;
    const engine::Ref<engine::Object> buttonRef(&button);
    engine::Tween fade = engine::tweens::Float(
        *group, [group] { return group->alpha; }, [group](const float& a) { group->alpha = a; },
        show ? 1.f : 0.f, kButtonFadeSeconds);
    if (!show)
        fade.OnComplete([buttonRef] {
            // The button may have gone while it faded, hence the reference and its test.
            if (buttonRef) buttonRef->SetActive(false);
        });
}

void RoomZoneBuyTriggerController::OnAdButtonPress() {
    if (!LevelController::IsZelEngineInjected()) return;
    const engine::Ref<RoomZoneBuyTriggerController> self(this);
    OfferReward({.ticketPlace = kTicketPlace,
                 .advertPlace = kAdvertPlace,
                 .grant =
                     [self] {
                         // The reward can arrive after this controller has gone.
                         if (!self) return;
                         // Must come before Buy: hiding the bought area leads to OnDisable, which
                         // reports _basicCost, so a rewarded unlock is reported as 1 and not at
                         // the full price.
                         self->_basicCost = 1;
                         self->_buyableZone->Buy();
                     },
                 .notReadyText = kAdvertNotReady});
}
