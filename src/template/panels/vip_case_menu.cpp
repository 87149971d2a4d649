/*
 * Offers the case's sum and pays it through MoneyCaseOverlay, so the amount shown and the amount
 * paid come from the same place. A press picks ticket or advert, the grant callback pays, and
 * HidePanel then closes the panel and lets loot be picked up again.
 */
#include "template/panels/vip_case_menu.h"

#include "hospital/patients/drop_item_controller.h"
#include "services/ads/reward_offer.h"
#include "services/analytics/stats_wrapper.h"
#include "shell/parameters/game_parameters_hub.h"
#include "template/core/panel_links.h"
#include "template/widgets/ui_button_trigger.h"
#include "ui/overlays/money_case_overlay.h"

namespace Kelvane {

void VIPCaseMenu::Start() {
    InitializeOnce();
    if (_adButton) _adButton->EventClick.Subscribe(this, &VIPCaseMenu::OnAdButtonPressed);
}

void VIPCaseMenu::ShowPanel() {
    Show();
    UpdateTexts();
}

void VIPCaseMenu::HidePanel() {
    Hide();
    // Runs even when the panel was already hidden, because Hide's early return ends Hide alone.
    DropItemController::SetCanTakeDropItems(true);
}

void VIPCaseMenu::UpdateTexts() {
    if (_rewardAdText) _rewardAdText->SetText("Earn " + std::to_string(MoneyCaseOverlay::Reward()));
}

void VIPCaseMenu::OnAdButtonPressed() {
    // A second press while the panel fades out, or while its advert plays, would pay twice.
    if (!IsShown() || GameParametersHub::IsWatchingAd()) return;
    const engine::Ref<VIPCaseMenu> self(this);
    // Noted before the offer is made: the grant runs later, when the next payment could already be
    // a different one.
    const bool byTicket = NextOfferPayment() == OfferPayment::Ticket;
    OfferReward({.ticketPlace = kTicketPlace,
                 .advertPlace = kAdvertPlace,
                 .grant =
                     [self, byTicket] {
                         // The sum as it stands when the reward comes, as the live money case pays it.
                         MoneyCaseOverlay::PayReward();
                         // A reward bought with a ticket is not reported as a watched video.
                         if (!byTicket)
                             StatsWrapper::Track(TrackId::WatchedRewardVideo, "rvMoneyCase", "Success");
                         // Tested after the payment, so the player gets the money even if the
                         // panel has gone meanwhile.
                         if (!self) return;
                         if (byTicket) self->UpdateTexts();
                         self->HidePanel();
                     },
                 .notReady = [] { ShowPopupNotify(OlderPanel::kAdvertNotReady); },
                 .advertClosed =
                     [self] {
                         // The advert path refreshes the sum here, whereas the ticket path does so
                         // in its grant.
                         if (self) self->UpdateTexts();
                     }});
}

}  // namespace Kelvane
