/*
 * Counts down to a fixed end time on the world clock, so uneven frames add no drift. ActivateTimer
 * sets the end and shows the text, Update watches for it, and UpdateUI rewrites the text only when
 * the whole second changes. A call during a running countdown restarts it.
 */
#include "hospital/effects/timer_controller.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/canvas/text.h"
#include "engine/scene/world.h"

void TimerController::ActivateTimer(float seconds) {
    _timerEndTime = GetWorld().GetTime().time + seconds;
    _isTimerEnds = false;
    // Forced, because the new time may fall on the same whole second as the last one drawn.
    UpdateUI(true);
    ShowText(true);
    onTimerStarts.Raise();
}

void TimerController::ShowText(bool shown) {
    if (timerText) timerText->GetObject().SetActive(shown);
}

void TimerController::Start() {
    // The end time is still -1 only if nobody activated the timer before Start; a countdown
    // already begun is left running.
    if (_timerEndTime < 0) {
        _isTimerEnds = true;
        ShowText(false);
    }
}

void TimerController::Update() {
    if (_isTimerEnds) return;
    if (GetWorld().GetTime().time > _timerEndTime) {
        // Set before the event is raised, so a listener can start the timer again from inside it.
        _isTimerEnds = true;
        ShowText(false);
        onTimerEnds.Raise();
    }
    UpdateUI(false);
}

void TimerController::UpdateUI(bool force) {
    engine::Text* text = timerText.Get();
    if (!text) return;
    const auto remaining = static_cast<float>(_timerEndTime - GetWorld().GetTime().time);
    if (!force && static_cast<int>(remaining) == static_cast<int>(_lastUpdateUITick)) return;
    // With 125.4 seconds left, minutes is 2 and seconds is 125 - 120 = 5, shown as "02:05".
    const int minutes = static_cast<int>(std::floor(remaining / 60));
    const int seconds = static_cast<int>(remaining) - minutes * 60;
    text->SetText(fmt::format("{:02}:{:02}", minutes, seconds));
    _lastUpdateUITick = remaining;
}
