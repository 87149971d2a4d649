/*
 * Sits between the level flows and the fading view. Each Show or Hide hands the view a callback
 * that leads back here, where the controller's own event is raised first and the caller's pending
 * callback runs after it. The spinner calls go straight to the view's optional preloader.
 */
#include "template/transition/transition_controller.h"

#include "framework/inject/zel_inject.h"
#include "framework/logger/z.h"
#include "services/ads/ad_callbacks.h"
#include "shell/game/game.h"
#include "shell/level/level_manager.h"
#include "template/core/view_controller.h"
#include "template/widgets/preloader_view.h"

namespace Kelvane {

void TransitionController::Describe(Zelmora::Inject::InjectMembers<TransitionController>& inject) {
    inject.Field(&TransitionController::game);
}

void TransitionController::AddedToEngine() {
    Zelmora::Inject::ZelInject::Inject(*this);
    // Needs the injected game, so the injection above has to come first.
    _view = CreateScreenView<TransitionView>(*game, kViewPath);
}

void TransitionController::RemovedFromEngine() {
    DestroyView(_view);
}

TransitionController& TransitionController::Show(float aDelay) {
    // The view outlives no controller: its callbacks may reach back here.
    _view->OnShowComplete([this] {
        // The view uses up its callback with each completed fade, so it is handed over anew on
        // every Show, and before the fade starts.
        EventShowComplete.Raise();
        RunOnce(_finishShowingCallback);
    });
    _view->Show(aDelay);
    return *this;
}

void TransitionController::Hide() {
    // Mirrors Show() with the hiding event and callback; the two pending callbacks have separate
    // slots and do not replace each other.
    _view->OnHideComplete([this] {
        EventHideComplete.Raise();
        RunOnce(_finishHidingCallback);
    });
    _view->Hide();
}

void TransitionController::ShowImmediately() {
    _view->SetActive(true);
    _view->SetAlpha(1);
}

void TransitionController::ShowPreloader(bool aVisible) {
    ShowPreloader(aVisible, true);
}

void TransitionController::ShowPreloaderImmediately(bool aVisible) {
    ShowPreloader(aVisible, false);
}

void TransitionController::ShowPreloader(bool aVisible, bool aAnimate) {
    PreloaderView* spinner = _view->preloader.Get();
    // The scene may leave the spinner out; the request then ends with a warning.
    if (!spinner) {
        Z::Warning(Z::Assert(true, "No preloader in the Transition screen."));
        return;
    }
    if (aVisible)
        spinner->Show(aAnimate);
    else
        spinner->Hide(aAnimate);
}

TransitionController& TransitionController::OnShowComplete(TransitionControllerDelegate aCallback) {
    // There is one slot: a second call before the fade completes replaces the first callback.
    _finishShowingCallback = std::move(aCallback);
    return *this;
}

TransitionController& TransitionController::OnHideComplete(TransitionControllerDelegate aCallback) {
    _finishHidingCallback = std::move(aCallback);
    return *this;
}

}  // namespace Kelvane
