#pragma once
// A VIP stand: its assistant rests there until a bonus ticket or a rewarded advert sends it to work for a
// while; the scene wires the end of the stand's timer to make it lazy again and the button usable.

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Button;
}
class AssistantController;
class TimerController;

class VipAssistantManager : public engine::Behaviour {
public:
    static constexpr const char* kTicketPlace = "reward_ingame_vipStaff";
    static constexpr const char* kAdvertPlace = "reward_ingame_rvVipStaff";
    static constexpr const char* kAdvertNotReady = "Advertising is not ready yet.";

    // Set by the scene.
    float timeToActivate = 60;
    engine::Ref<engine::Button> activateButton;

    /// Wired to the stand's button.
    void OnActivateButtonPressed();
    /// Wired to the end of the timer: the assistant rests at its next return to waiting.
    void OnTimerEnded();

    AssistantController* Assistant() const { return _assistantController.Get(); }
    TimerController* Timer() const { return _timerController.Get(); }

private:
    void Start() override;
    void Activate();

    engine::Ref<AssistantController> _assistantController;
    engine::Ref<TimerController> _timerController;
};
