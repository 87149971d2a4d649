/*
 * Switches two icons by the answer of NextOfferPayment, the same test OfferReward uses, so the
 * icon agrees with what that offer would take. It refreshes on enable, at start and whenever the
 * ticket count is reported changed.
 */
#include "services/ads/video_and_ticket_icon_changer.h"

#include "engine/scene/object.h"
#include "services/ads/reward_offer.h"
#include "shell/parameters/game_parameters_hub.h"

void VideoAndTicketIconChanger::Start() {
    GameParametersHub::onBonusTicketsCountChanged().Subscribe(this,
                                                              &VideoAndTicketIconChanger::UpdateIconsState);
    UpdateIconsState();
}

void VideoAndTicketIconChanger::OnEnable() {
    UpdateIconsState();
}

void VideoAndTicketIconChanger::OnDestroy() {
    // The subscription made in Start points at this object, so it must not outlast it.
    GameParametersHub::onBonusTicketsCountChanged().Unsubscribe(this,
                                                                &VideoAndTicketIconChanger::UpdateIconsState);
}

void VideoAndTicketIconChanger::UpdateIconsState() {
    const bool tickets = NextOfferPayment() == OfferPayment::Ticket;
    if (videoIcon) videoIcon->SetActive(!tickets);
    if (ticketIcon) ticketIcon->SetActive(tickets);
}
