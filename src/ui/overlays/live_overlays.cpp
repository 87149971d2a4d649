/*
 * Implements small play-time screens that mostly copy values handed to them into texts and
 * visibility flags. The spinner and the toast tie their tweens to showing: the spinner loops until
 * its hide has ended, while the toast hides itself when its rise completes. The HUD buttons look
 * up the level hub at each press and do nothing when it or the module they need is absent.
 */
#include "ui/overlays/live_overlays.h"

#include <string>

#include "engine/animation/tweens.h"
#include "engine/canvas/button.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/text.h"
#include "engine/scene/camera.h"
#include "engine/widgets/joystick.h"
#include "hospital/chunks/chunk_system.h"
#include "hospital/player/player_inventory.h"
#include "shell/level/level_link_hub.h"
#include "shell/parameters/game_parameters_hub.h"
#include "ui/screens/tkgui.h"

namespace {
constexpr double kSpinnerDelay = 0.1;
constexpr double kSpinnerTurn = 0.001;
constexpr double kSpinnerInterval = 0.1;
constexpr float kSpinnerStepDegrees = 30;
constexpr float kToastRise = 100;
constexpr double kToastSeconds = 1.5;
}  // namespace

void LoadingOverlay::OnStartShow() {
    UIController::OnStartShow();
    // Ends the loop of an earlier showing, so that two never turn the spinner at once.
    s.Kill();
    if (!_loadingImageRectTransform) return;
    engine::Object& spinner = *_loadingImageRectTransform;
    // A nearly instant turn of 30 degrees followed by a pause makes the spinner tick rather than
    // glide. Twelve steps of .101 s complete a circle in about 1.2 s.
    s = engine::tweens::NewSequence(&spinner)
            .Append(engine::tweens::LocalRotateBy(spinner, {0, 0, kSpinnerStepDegrees}, kSpinnerTurn))
            .AppendInterval(kSpinnerInterval)
            .Handle();
    // Incremental loops start each step at the angle where the last one ended; plain restarts
    // would repeat the same 30 degrees.
    s.SetDelay(kSpinnerDelay).SetLoops(-1, engine::LoopType::Incremental);
}

void LoadingOverlay::OnEndHide() {
    UIController::OnEndHide();
    s.Kill();
    if (_loadingImageRectTransform) engine::tweens::Kill(*_loadingImageRectTransform);
}

void InGameScreen::Awake() {
    SetQuestsCount(0);
}

void InGameScreen::SetCash(int cash) {
    if (_cashText) _cashText->SetText(std::to_string(cash));
}

void InGameScreen::SetKeys(int keys) {
    if (_keysText) _keysText->SetText(std::to_string(keys));
}

void InGameScreen::SetTickets(int count) {
    if (_ticketsText) _ticketsText->SetText(std::to_string(count));
}

void InGameScreen::SetDropButtonVisible(bool visible) {
    if (_dropButton) _dropButton->GetObject().SetActive(visible);
}

void InGameScreen::SetQuestsCount(int count) {
    if (!questsCountContainer) return;
    // At zero the old number stays in the text, unseen, and is overwritten before the badge is of
    // use again.
    questsCountContainer->SetActive(count != 0);
    if (count != 0 && questsCount) questsCount->SetText(std::to_string(count));
}

void InGameScreen::DropButtonHandler() {
    LevelLinkHub* hub = LevelLinkHub::i();
    if (!hub) return;
    if (PlayerInventory* inventory = hub->GetModule<PlayerInventory>()) inventory->TryDropAllFromHands();
}

void InGameScreen::ChunksTestButtonHandler() {
    LevelLinkHub* hub = LevelLinkHub::i();
    if (!hub) return;
    if (auto* chunks = hub->GetComponent<ChunkSystem>()) chunks->SwitchRenderers();
}

void JoystickOverlay::Start() {
    GameParametersHub::onNeedToStopMoving().Subscribe(this, &JoystickOverlay::ForceStop);
}

// The event is reached without an instance and may outlive this overlay, so the subscription made
// in Start is taken back here.
void JoystickOverlay::OnDestroy() {
    GameParametersHub::onNeedToStopMoving().Unsubscribe(this, &JoystickOverlay::ForceStop);
}

void JoystickOverlay::ForceStop() {
    if (joystick) joystick->ForceStop();
}

void NotifyOverlay::Toast(const std::string& text) {
    if (Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i()) screens->ShowUI<NotifyOverlay>().SetText(text);
}

NotifyOverlay& NotifyOverlay::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
    // Rebuilds the layout at once, so that the window fits the new text without waiting for a
    // later layout pass.
    if (_window)
        if (auto* rect = _window->GetComponent<engine::RectTransform>()) engine::ForceRebuildLayout(*rect);
    return *this;
}

void NotifyOverlay::OnStartShow() {
    UIController::OnStartShow();
    if (!_window) return;
    engine::Object& window = *_window;
    // Starts 100 units below the local origin, which is where the rise ends.
    window.SetLocalPosition({0, -kToastRise, 0});
    engine::Ref<NotifyOverlay> self(this);
    engine::tweens::LocalMove(window, glm::vec3(0), kToastSeconds)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([self] {
            // The toast may be destroyed during its 1.5 s, hence the check.
            if (self) self->Hide();
        });
}
