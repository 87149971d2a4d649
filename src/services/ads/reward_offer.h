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
    /// Runs when neither a ticket nor a ready advert could pay.
    std::function<void()> notReady;
    /// Runs when the advert begins to show.
    std::function<void()> opened;
    /// Runs once the offer is over after it was paid for or tried: right after a ticket's grant, or when the
    /// advert closes, whether it paid or not.
    std::function<void()> finished;
    /// Runs when a shown advert closes, earned or not, after the grant and while the advert still counts as
    /// watched; never after a ticket.
    std::function<void()> advertClosed;
};

/// How an offer went: paid by a ticket, an advert shown, or nothing (no advert was ready).
enum class OfferOutcome { Ticket, Advert, NotReady };

OfferOutcome OfferReward(RewardOffer offer);
/// The advert half of the rule, for offers that take no ticket: a ready advert, or the not-ready message.
OfferOutcome OfferAdvert(RewardOffer offer);

/// What an offer made now would ask for: a ticket while the player holds one, else an advert. An offer's
/// button shows it.
enum class OfferPayment { Ticket, Advert };
OfferPayment NextOfferPayment();

/// Cash that a rewarded offer pays: into the wallet, and reported as income from an advert.
void PayRewardedCash(int amount);

/// An offer of cash: the amount is paid once earned, and the not-ready toast says when no advert is ready;
/// `finished` runs as for any offer.
OfferOutcome OfferRewardedCash(std::string ticketPlace, std::string advertPlace, int amount,
                               std::function<void()> finished);
