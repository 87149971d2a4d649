#include "services/ads/video_and_ticket_icon_changer.h"

#include "engine/scene/object.h"
#include "shell/parameters/game_parameters_hub.h"

void VideoAndTicketIconChanger::Start() {
    GameParametersHub::onBonusTicketsCountChanged().Subscribe(this,
                                                              &VideoAndTicketIconChanger::UpdateIconsState);
    UpdateIconsState();
}

void VideoAndTicketIconChanger::OnDestroy() {
    GameParametersHub::onBonusTicketsCountChanged().Unsubscribe(this,
                                                                &VideoAndTicketIconChanger::UpdateIconsState);
}

void VideoAndTicketIconChanger::UpdateIconsState() {
    const bool tickets = GameParametersHub::BonusTickets() > 0;
    if (videoIcon) videoIcon->SetActive(!tickets);
    if (ticketIcon) ticketIcon->SetActive(tickets);
}
