/*
 * Reads the bonus ticket count on each update and writes it to the text, if one is set.
 */
#include "services/ads/debug_ticket_text.h"

#include <string>

#include "engine/canvas/text.h"
#include "shell/parameters/game_parameters_hub.h"

void DebugTicketText::Update() {
    if (text) text->SetText(std::to_string(GameParametersHub::BonusTickets()));
}
