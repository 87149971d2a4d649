/*
 * Shows either the ticket or the advert icon by the ticket count, refreshed at the start and on
 * each change of the count. A press reads its paid flag back from the icons rather than from the
 * count.
 */
#include "template/hud/in_game_bonus_controller.h"

#include "engine/scene/object.h"
#include "shell/parameters/game_parameters_hub.h"

namespace Kelvane {

void InGameBonusController::Start() {
    GameParametersHub::onBonusTicketsCountChanged().Subscribe(this, &InGameBonusController::UpdateIconsState);
    UpdateIconsState();
}

void InGameBonusController::UpdateIconsState() {
    const bool ticket = GameParametersHub::BonusTickets() > 0;
    if (adSprite) adSprite->GetObject().SetActive(!ticket);
    if (ticketSprite) ticketSprite->GetObject().SetActive(ticket);
}

void InGameBonusController::Show(bool) {
    GetObject().SetActive(true);
    if (engine::widgets::PositionTween* tween = buttonTween.Get()) {
        tween->SetEnabled(true);
        // Rewinding first makes each Show slide in from the beginning, even after an interrupted
        // one.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void InGameBonusController::Hide() {
    GetObject().SetActive(false);
    if (buttonTween) buttonTween->SetEnabled(false);
}

void InGameBonusController::OnPressed() {
    const auto shown = [](const engine::Ref<engine::widgets::SpriteWidget>& icon) {
        // An icon the scene left unset counts as not shown, so with neither set the event carries
        // false.
        return icon && icon->GetObject().ActiveSelf();
    };
    onPressed.Raise(shown(adSprite) || shown(ticketSprite));
}

}  // namespace Kelvane
