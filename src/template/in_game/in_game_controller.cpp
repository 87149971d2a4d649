/*
 * Connects the level flow to the HUD view. AddedToEngine must run first: it injects the fields,
 * creates the view and indexes the booster buttons by name, and the other methods work on that
 * view. Calls for the cash and restart bars go through the interfaces linked to their slots, and
 * those for progress go straight to the level progress widget. A press on the restart bar comes
 * back through a subscription held in _restartId and ends in a reload of the last scene behind the
 * transition.
 */
#include "template/in_game/in_game_controller.h"

#include <cmath>
#include <stdexcept>

#include "framework/inject/zel_inject.h"
#include "shell/game/game.h"
#include "shell/level/level_manager.h"
#include "template/core/screen_links.h"
#include "template/core/view_controller.h"
#include "template/health_bars/health_bar_controller.h"
#include "template/in_game/level_progress.h"
#include "template/touch_stick/touch_stick_controller.h"
#include "template/transition/level_flow.h"

namespace Kelvane {

namespace {
constexpr float kCoinLandingShift = 30;
constexpr float kTransitionDelay = 0.25f;

// Finds the T linked to a slot and throws a runtime_error naming the piece if there is none, so
// callers can use the reference without a check.
template <class T>
T& Required(const engine::Ref<engine::Object>& slot, const char* what) {
    if (T* found = Link<T>(slot)) return *found;
    throw std::runtime_error(std::string("The HUD has no ") + what + ".");
}
}  // namespace

void InGameController::Describe(Zelmora::Inject::InjectMembers<InGameController>& inject) {
    inject.Field(&InGameController::game);
    inject.Field(&InGameController::levelManager);
}

void InGameController::AddedToEngine() {
    Zelmora::Inject::ZelInject::Inject(*this);
    _view = CreateScreenView<InGameView>(*game, kViewPath);
    // The name is the only key for a booster later, so a second button with the same name is an
    // error and not a silent replacement.
    for (const auto& slot : _view->inGameBonuses) {
        const std::string& name =
            Required<IBoosterButton>(slot, "booster button on a booster slot").BonusName();
        if (!_bonusControllers.emplace(name, slot).second)
            throw std::runtime_error("Two booster buttons of the HUD are named " + name + ".");
    }
}

void InGameController::RemovedFromEngine() {
    // The bar is looked up only while a subscription exists, and a bar that can no longer be found
    // is skipped. This comes before DestroyView, since the slot is reached through the view.
    if (IButtonsBar* bar = _restartId ? Link<IButtonsBar>(_view->buttonsBar) : nullptr)
        bar->RestartEvent().Unsubscribe(_restartId);
    _restartId = 0;
    _bonusControllers.clear();
    DestroyView(_view);
}

void InGameController::Show() {
    _view->Show();
}

void InGameController::Hide() {
    _view->SetActive(false);
}

float InGameController::Cash() const {
    return Required<ICashBar>(_view->cashBar, "cash bar").Value();
}

void InGameController::SetCash(float aValue) {
    // The cast to int selects the overload that shows the value at once and does not count up to
    // it. 12.9 becomes 12, and -12.9 becomes -12.
    Required<ICashBar>(_view->cashBar, "cash bar").SetValue(static_cast<int>(std::trunc(aValue)));
}

InGameController& InGameController::SetCashValue(int aValue) {
    Required<ICashBar>(_view->cashBar, "cash bar").SetValue(aValue);
    return *this;
}

InGameController& InGameController::ShowCashBar(bool aVisible) {
    Required<ICashBar>(_view->cashBar, "cash bar").Show(aVisible);
    return *this;
}

float InGameController::GetLevelProgress() const {
    return _view->levelProgress->Progress();
}

void InGameController::SetLevelProgress(float aValue) {
    _view->levelProgress->SetProgressNow(aValue);
}

InGameController& InGameController::SetProgress(float aValue) {
    _view->levelProgress->SetProgress(aValue);
    return *this;
}

int InGameController::CurrentLevel() const {
    return _view->levelProgress->CurrentLevel();
}

void InGameController::SetCurrentLevel(int aLevel) {
    _view->levelProgress->SetCurrentLevel(aLevel);
}

int InGameController::NextLevel() const {
    return _view->levelProgress->NextLevel();
}

void InGameController::SetNextLevel(int aLevel) {
    _view->levelProgress->SetNextLevel(aLevel);
}

InGameController& InGameController::ShowProgressBar(bool aVisible) {
    _view->levelProgress->Show(aVisible);
    return *this;
}

InGameController& InGameController::ShowRewardButton(bool aVisible) {
    if (!aVisible) Required<IHudPanel>(_view->rewardButton, "reward-video button").Hide();
    return *this;
}

InGameController& InGameController::ShowRestartButton(bool aVisible) {
    IButtonsBar& bar = Required<IButtonsBar>(_view->buttonsBar, "restart bar");
    engine::Event<>& restart = bar.RestartEvent();
    if (aVisible) {
        bar.Show();
        // Listened to once, however often the bar is shown: one press restarts once.
        if (!_restartId) _restartId = restart.Subscribe([this] { RestartHandler(); });
        return *this;
    }
    bar.Hide();
    if (_restartId) restart.Unsubscribe(_restartId);
    // Zero stands for no subscription: it lets the next show subscribe again and keeps
    // RemovedFromEngine from unsubscribing twice.
    _restartId = 0;
    return *this;
}

glm::vec3 InGameController::GetCashBarPosition() const {
    const engine::Object* at = _view->cashBar.Get();
    if (!at) throw std::runtime_error("The HUD has no cash bar.");
    // Adds up local positions from the bar to the view, the view's own included, and leaves
    // rotation and scale out of account. A bar at (100, -20, 0) in a parent at (0, 300, 0), under
    // a view at the origin, gives (130, 280, 0). If the view is not among the parents, the walk
    // ends at the topmost object.
    glm::vec3 point = at->LocalPosition() + glm::vec3(kCoinLandingShift, 0, 0);
    const engine::Object* view = &_view->GetObject();
    for (at = at->Parent(); at; at = at->Parent()) {
        point += at->LocalPosition();
        if (at == view) break;
    }
    return point;
}

engine::Object& InGameController::GetInGameBonusController(const std::string& name) const {
    auto found = _bonusControllers.find(name);
    // A slot whose object has gone since the index was built counts as missing, just like an
    // unknown name.
    if (found == _bonusControllers.end() || !found->second)
        throw std::out_of_range("No booster button of the HUD is named " + name + ".");
    return *found->second;
}

void InGameController::RestartHandler() {
    // The stick and the health bars are optional here: a controller that is not found is passed
    // over and the restart goes on.
    if (auto stick = FindController<TouchStickController>())
        stick->SetEnable(false).SetVisible(false).Reset();
    if (auto bars = FindController<HealthBarController>()) bars->Hide();
    // Hiding the bar also ends the subscription, so another press during the transition cannot
    // start a second reload.
    ShowRestartButton(false);
    ShowProgressBar(false);
    // The callback captures nothing and takes the manager as its argument, so it does not depend
    // on this controller, and the last scene is read only when it runs.
    LoadBehindTransition(*levelManager, kTransitionDelay,
                         [](LevelManager& levels) { levels.UnloadCurrentAndLoad(levels.LastScene()); });
}

}  // namespace Kelvane
