/*
 * Settles a rewarded offer through one of two payments and returns which one it took. OfferReward
 * asks NextOfferPayment first: a ticket is settled before the call returns, while anything else
 * goes to OfferAdvert, whose grant and closing steps come later through the advert's callbacks.
 * The cash variant only fills in a RewardOffer and goes the same way.
 */
#include "services/ads/reward_offer.h"

#include "engine/canvas/localization.h"
#include "hospital/wallet/player_money.h"
#include "services/ads/ad_rewarded.h"
#include "services/ads/ad_wrapper.h"
#include "services/analytics/resource_events_manager.h"
#include "services/analytics/stats_wrapper.h"
#include "shell/parameters/game_parameters_hub.h"
#include "ui/overlays/live_overlays.h"
#include "ui/screens/tkgui.h"

OfferPayment NextOfferPayment() {
    return GameParametersHub::BonusTickets() > 0 ? OfferPayment::Ticket : OfferPayment::Advert;
}

OfferOutcome OfferReward(RewardOffer offer) {
    if (NextOfferPayment() == OfferPayment::Ticket) {
        if (offer.grant) offer.grant();
        Kelvane::StatsWrapper::Track(Kelvane::TrackId::TicketShow, "place", offer.ticketPlace);
        // The count is read again after the grant, so tickets that the grant itself adds are kept:
        // 1 ticket and a grant of 2 make 3, and 2 are stored.
        GameParametersHub::SetBonusTickets(GameParametersHub::BonusTickets() - 1);
        if (offer.finished) offer.finished();
        return OfferOutcome::Ticket;
    }
    return OfferAdvert(std::move(offer));
}

OfferOutcome OfferAdvert(RewardOffer offer) {
    Kelvane::AdRewarded* rewarded = Kelvane::AdWrapper::Rewarded();
    if (!rewarded || !rewarded->IsReady()) {
        if (!offer.notReadyText.empty())
            if (Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i())
                screens->ShowUI<NotifyOverlay>().SetText(offer.notReadyText);
        if (offer.notReady) offer.notReady();
        return OfferOutcome::NotReady;
    }
    // Set before the advert shows: while it holds, InterstitialMayStart answers false and no
    // automatic interstitial starts.
    GameParametersHub::SetIsWatchingAd(true);
    // The offer is a local that ends with this call, so its callbacks are moved out to outlive it.
    rewarded->ClearCallbacks()
        .OnOpened(std::move(offer.opened))
        .OnSuccess(std::move(offer.grant))
        .OnClosed([closed = std::move(offer.advertClosed), finished = std::move(offer.finished)] {
            if (closed) closed();
            // Cleared between the two callbacks: advertClosed still finds the flag set, finished
            // finds it cleared.
            GameParametersHub::SetIsWatchingAd(false);
            if (finished) finished();
        })
        .Show(offer.advertPlace);
    return OfferOutcome::Advert;
}

void PayRewardedCash(int amount) {
    PlayerMoney::AddMoney(amount);
    ResourceEventsManager::RewardOnRV(amount);
}

OfferOutcome OfferRewardedCash(std::string ticketPlace, std::string advertPlace, int amount,
                               std::function<void()> finished) {
    return OfferReward({.ticketPlace = std::move(ticketPlace),
                        .advertPlace = std::move(advertPlace),
                        .grant = [amount] { PayRewardedCash(amount); },
                        .notReadyText = engine::Localization::Translate("notify_advNotReady"),
                        .finished = std::move(finished)});
}
