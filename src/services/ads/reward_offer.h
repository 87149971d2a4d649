#pragma once
// The ticket-or-advert rule that every rewarded offer follows: a bonus ticket grants at once and is spent;
// else a ready rewarded advert is shown and grants on success; else the offer says that no advert is ready.

#include <functional>
#include <string>

struct RewardOffer {
    /// Reported with a spent ticket.
    std::string ticketPlace;
    /// The advert's placement.
    std::string advertPlace;
    /// Runs when the reward is earned; it may come after its level is gone, so it holds Refs or values only.
    std::function<void()> grant;
    /// The toast shown when no advert is ready; none when empty.
    std::string notReadyText;
    /// Runs when a shown advert closes, earned or not, after the grant; holds Refs or values only.
    std::function<void()> advertClosed;
};

/// How an offer went: paid by a ticket, an advert shown, or nothing (no advert was ready).
enum class OfferOutcome { Ticket, Advert, NotReady };

OfferOutcome OfferReward(RewardOffer offer);
