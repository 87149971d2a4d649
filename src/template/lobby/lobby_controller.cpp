/*
 * Runs the lobby between two states, waiting for a touch and handed over to the level. Show
 * reloads the save into _saveBox and arms the stick, whose touch leads to StartGameHandler. That
 * method takes the level from the same _saveBox, so Show has to come first. AddedToEngine must
 * precede both, since it creates the view they use.
 */
#include "template/lobby/lobby_controller.h"

#include "framework/inject/zel_inject.h"
#include "services/analytics/stats_wrapper.h"
#include "shell/game/game.h"
#include "shell/level/level_manager.h"
#include "shell/save/save_box_loader.h"
#include "template/core/view_controller.h"
#include "template/health_bars/health_bar_controller.h"
#include "template/in_game/in_game_controller.h"
#include "template/touch_stick/touch_stick_controller.h"
#include "ui/overlays/live_overlays.h"
#include "ui/screens/tkgui.h"

namespace Kelvane {

void LobbyController::Describe(Zelmora::Inject::InjectMembers<LobbyController>& inject) {
    inject.Field(&LobbyController::game);
}

void LobbyController::AddedToEngine() {
    Zelmora::Inject::ZelInject::Inject(*this);
    _view = CreateScreenView<LobbyView>(*game, kViewPath);
    _saveBox = SaveBox{};
}

// The handlers go first, because unsubscribing needs the view that DestroyView takes away.
void LobbyController::RemovedFromEngine() {
    RemoveHandlers();
    DestroyView(_view);
}

// The flag keeps a repeated Show from subscribing twice; a second id would overwrite _settingsId
// and leave the first subscription with no way to remove it.
void LobbyController::AddHandlers() {
    if (_isHasHandlers) return;
    _isHasHandlers = true;
    _settingsId = _view->EventSettings.Subscribe([this] { SettingsHandler(); });
}

void LobbyController::RemoveHandlers() {
    if (!_isHasHandlers) return;
    _isHasHandlers = false;
    if (LobbyView* view = _view.Get()) view->EventSettings.Unsubscribe(_settingsId);
}

void LobbyController::Show() {
    AddHandlers();
    SaveBoxLoader::Load(_saveBox);
    _view->SetCurrentLevel(_saveBox.displayLevelIndex);
    // The callback captures nothing and looks the lobby up at the moment of the touch, so it holds
    // no pointer to this controller.
    if (auto stick = FindController<TouchStickController>())
        stick->SetEnable(true).OnTouch([] {
            if (auto lobby = FindController<LobbyController>()) lobby->StartGameHandler();
        });
    _view->Show();
}

void LobbyController::Hide() {
    RemoveHandlers();
    _view->Hide();
}

void LobbyController::StartGameHandler() {
    if (auto stick = FindController<TouchStickController>()) stick->SetVisible(false);
    if (auto bars = FindController<HealthBarController>()) bars->Show();
    // With a saved index of 4 the HUD gets 4 as the current level and 5 as the next, while the
    // LevelStart event carries 4.
    const int level = _saveBox.displayLevelIndex;
    if (auto hud = FindController<InGameController>()) {
        hud->SetCurrentLevel(level);
        hud->SetNextLevel(level + 1);
    }
    StatsWrapper::Track(TrackId::LevelStart, "level", level);
    if (auto* gui = Torvik::UI::TKGUI::i()) {
        gui->HideAll();
        gui->ShowUI<InGameScreen>();
    }
    Hide();
}

void LobbyController::SettingsHandler() {
    Hide();
    RemoveHandlers();
    if (auto stick = FindController<TouchStickController>()) stick->SetEnable(false).OnTouch();
}

}  // namespace Kelvane
