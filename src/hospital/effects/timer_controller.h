#pragma once
// A minutes-and-seconds countdown on a text, with events when it starts and ends.

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Text;
}

class TimerController : public engine::Behaviour {
public:
    // Set by the scene.
    engine::Event<> onTimerStarts;
    engine::Event<> onTimerEnds;
    /// May be null.
    engine::Ref<engine::Text> timerText;

    void ActivateTimer(float seconds);
    bool IsTimerEnds() const { return _isTimerEnds; }

private:
    void Start() override;
    void Update() override;
    void UpdateUI(bool force);
    void ShowText(bool shown);

    bool _isTimerEnds = false;
    double _timerEndTime = -1;
    float _lastUpdateUITick = 0;
};
