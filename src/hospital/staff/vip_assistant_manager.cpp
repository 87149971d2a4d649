#include "hospital/staff/vip_assistant_manager.h"

#include "engine/canvas/button.h"
#include "hospital/effects/timer_controller.h"
#include "hospital/rooms/level_controller.h"
#include "hospital/staff/assistant_controller.h"
#include "services/ads/reward_offer.h"

void VipAssistantManager::Start() {
    // World canvases are all seen through the level's camera, so the stand's button needs none of its own.
    _assistantController = GetObject().GetComponentInChildren<AssistantController>(true);
    _timerController = GetObject().GetComponent<TimerController>();
}

void VipAssistantManager::OnActivateButtonPressed() {
    if (!LevelController::IsZelEngineInjected()) return;
    const engine::Ref<VipAssistantManager> self(this);
    OfferReward({.ticketPlace = kTicketPlace,
                 .advertPlace = kAdvertPlace,
                 .grant =
                     [self] {
                         if (self) self->Activate();
                     },
                 .notReadyText = kAdvertNotReady});
}

void VipAssistantManager::Activate() {
    if (TimerController* timer = _timerController.Get()) timer->ActivateTimer(timeToActivate);
    if (engine::Button* button = activateButton.Get()) button->interactable = false;
    AssistantController* assistant = _assistantController.Get();
    if (!assistant) return;
    // Paid time starts now: a rest asked for by the last timer, not yet begun, is called off.
    assistant->SetWantToBeLazy(false);
    if (assistant->GetAssistantState() == AssistantState::Lazy)
        assistant->SetAssistantState(AssistantState::WaitingForPatients);
}

void VipAssistantManager::OnTimerEnded() {
    if (AssistantController* assistant = _assistantController.Get()) assistant->SetWantToBeLazy(true);
    if (engine::Button* button = activateButton.Get()) button->interactable = true;
}
