/*
 * Draws the balance once at the start, then again on each change event; OnDestroy unsubscribes
 * because the event belongs to the run and outlives the label.
 */
#include "hospital/wallet/player_money_ui.h"

#include <fmt/format.h>

#include "engine/canvas/text.h"
#include "hospital/wallet/player_money.h"

void PlayerMoneyUI::Start() {
    Redraw();
    PlayerMoney::onUpdateMoney().Subscribe(this, &PlayerMoneyUI::Redraw);
}

void PlayerMoneyUI::OnDestroy() {
    PlayerMoney::onUpdateMoney().Unsubscribe(this, &PlayerMoneyUI::Redraw);
}

void PlayerMoneyUI::Redraw() {
    if (engine::Text* label = text.Get()) label->SetText(fmt::format("{}", PlayerMoney::Money()));
}
