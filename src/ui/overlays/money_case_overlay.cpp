/*
 * Offers a sum of money for a ticket or an advert. Showing the overlay stops the player, blocks
 * picking up drop items and writes the sum on the button; the press hands the payment to
 * OfferReward as a callback. Both the label and the payment get their sum from Reward.
 */
#include "ui/overlays/money_case_overlay.h"

#include "engine/canvas/localization.h"
#include "engine/canvas/text.h"
#include "hospital/config/costs_config.h"
#include "hospital/config/game_configs.h"
#include "hospital/patients/drop_item_controller.h"
#include "hospital/wallet/player_money.h"
#include "progression/calendar/player_static_data.h"
#include "services/ads/reward_offer.h"
#include "shell/level/level_link_hub.h"
#include "shell/parameters/game_parameters_hub.h"

namespace {
constexpr const char* kTicketPlace = "reward_ingame_moneyCase";
constexpr const char* kAdvertPlace = "reward_ingame_rvMoneyCase";

// The level's own costs take precedence; the global configuration serves when there is no level
// hub or it holds none.
const CostsConfig* Costs() {
    if (LevelLinkHub* hub = LevelLinkHub::i())
        if (std::shared_ptr<CostsConfig> costs = hub->GetParameters<CostsConfig>()) return costs.get();
    GameConfigs* configs = GameConfigs::i();
    return configs ? configs->GetCostsConfig() : nullptr;
}
}  // namespace

int MoneyCaseOverlay::Reward() {
    const CostsConfig* costs = Costs();
    if (!costs) return 0;
    const auto index = static_cast<size_t>(PlayerStaticData::GetOpenedRoomsCount());
    // The table covers every count a level can reach; past its end the last entry stands.
    if (costs->vipPatientsAdReward.empty()) return 0;
    // With four entries, 2 opened rooms read entry 2 and 6 read entry 3. The empty check has to
    // come first, as size() - 1 would wrap around to a huge index.
    return costs->vipPatientsAdReward[std::min(index, costs->vipPatientsAdReward.size() - 1)];
}

void MoneyCaseOverlay::PayReward() {
    PlayerMoney::AddMoney(Reward());
}

void MoneyCaseOverlay::UpdateTexts() {
    if (_rewardAdText)
        _rewardAdText->SetText(engine::Localization::Translate("moneyCase_earn") + " " +
                               std::to_string(Reward()));
}

void MoneyCaseOverlay::OnAdButtonPressed() {
    // A press during the hide would offer the reward a second time.
    if (IsHiding()) return;
    engine::Ref<MoneyCaseOverlay> self(this);
    OfferReward({.ticketPlace = kTicketPlace,
                 .advertPlace = kAdvertPlace,
                 .grant =
                     [self] {
                         // The sum as it stands when the reward comes.
                         PayReward();
                         // The payment does not need the overlay, so it is made even if the
                         // overlay is gone by then; only the hide depends on it.
                         if (self) self->Hide();
                     },
                 .notReadyText = engine::Localization::Translate("notify_advNotReady")});
}

void MoneyCaseOverlay::OnStartShow() {
    UIController::OnStartShow();
    DropItemController::SetCanTakeDropItems(false);
    GameParametersHub::NeedToStopMoving();
    UpdateTexts();
}

void MoneyCaseOverlay::OnEndHide() {
    UIController::OnEndHide();
    // Released when the hide has ended rather than when it begins, so items stay blocked while the
    // overlay is still leaving.
    DropItemController::SetCanTakeDropItems(true);
}
