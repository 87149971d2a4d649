/*
 * Runs the failed-level screen from Show to the loading of a level. Show reads the save, reports
 * the failure and offers the skip, with the restart following later. OnSkip plays the advert and,
 * when it closes, goes to SkipLevel or RestartLevel depending on _wasRewarded; OnRestart goes
 * straight to RestartLevel. Both loads start after a short delay and hold a ref to the level
 * manager, which may be gone by then.
 */
#include "template/game_over/game_over_controller.h"

#include "framework/delayed/zel_delayed.h"
#include "framework/inject/zel_inject.h"
#include "services/ads/ad_rewarded.h"
#include "services/ads/ad_settings.h"
#include "services/ads/ad_wrapper.h"
#include "services/analytics/stats_wrapper.h"
#include "services/analytics/track_ids.h"
#include "shell/game/game.h"
#include "shell/level/level_manager.h"
#include "shell/save/save_box_loader.h"
#include "template/core/view_controller.h"
#include "template/transition/level_flow.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane {

using Zelmora::Core::ZelDelayed;

namespace {
constexpr float kRestartOfferDelay = 2;
constexpr float kStepDelay = 0.25f;
constexpr float kRestartTransitionDelay = 0.25f;

/// The rewarded advert, or null in a build without adverts.
AdRewarded* Rewarded() {
    return AdWrapper::Current() ? AdWrapper::Rewarded() : nullptr;
}
bool AdvertReady() {
    AdRewarded* rewarded = Rewarded();
    return rewarded && rewarded->IsReady();
}
}  // namespace

void GameOverController::Describe(Zelmora::Inject::InjectMembers<GameOverController>& inject) {
    inject.Field(&GameOverController::game);
    inject.Field(&GameOverController::levelManager);
}

void GameOverController::AddedToEngine() {
    Zelmora::Inject::ZelInject::Inject(*this);
    _view = CreateScreenView<GameOverView>(*game, kViewPath);
    _saveBox = std::make_unique<SaveBox>();
}

void GameOverController::RemovedFromEngine() {
    DestroyView(_view);
    _saveBox.reset();
}

void GameOverController::AddHandlers() {
    // The flag keeps a second Show from subscribing twice, and RemoveHandlers' own check lets Hide
    // call it after OnRestart already has.
    if (_hasHandlers) return;
    _hasHandlers = true;
    _restartId = _view->EventRestart.Subscribe(_view.Get(), [this] { OnRestart(); });
    _skipId = _view->EventSkip.Subscribe(_view.Get(), [this] { OnSkip(); });
}

void GameOverController::RemoveHandlers() {
    if (!_hasHandlers) return;
    _hasHandlers = false;
    _view->EventRestart.Unsubscribe(_restartId);
    _view->EventSkip.Unsubscribe(_skipId);
}

void GameOverController::Show() {
    _wasRewarded = false;
    AddHandlers();
    SaveBoxLoader::Load(*_saveBox);
    GameOverView& view = *_view;
    view.SetLevelValue(_saveBox->displayLevelIndex);
    StatsWrapper::Track(TrackId::LevelFailed, "level", _saveBox->displayLevelIndex);
    view.ShowRestartButton(false);
    view.btnSkip->SetIsLoading(false);
    if (!AdvertReady()) WaitForAdvert();
    // The delayed call may come after the view is destroyed, so it holds a Ref and checks it.
    engine::Ref<GameOverView> ref(&view);
    ZelDelayed::Call(kRestartOfferDelay, [ref] {
        if (auto* shown = ref.Get()) shown->ShowRestartButton(true);
    });
    view.Show();
}

void GameOverController::Hide() {
    RemoveHandlers();
    _view->Hide();
}

void GameOverController::WaitForAdvert() {
    _view->btnSkip->SetIsLoading(true);
    AdRewarded* rewarded = Rewarded();
    // In a build without adverts the button keeps its loading look, OnSkip ignores it and the
    // restart is the only way on.
    if (!rewarded) return;
    engine::Ref<UIButtonTrigger> skip = _view->btnSkip;
    rewarded->OnReady([skip] {
        if (auto* button = skip.Get()) button->SetIsLoading(false);
    });
}

void GameOverController::OnSkip() {
    if (_view->btnSkip->IsLoading()) return;
    // The advert may have gone since the button last said it was ready: the screen stays as it was, with
    // the restart still on offer.
    if (!AdvertReady()) {
        WaitForAdvert();
        return;
    }
    // The handlers go before the advert opens, so neither button can start a second action while
    // it is up.
    RemoveHandlers();
    _view->ShowSkipButton(false);
    engine::Ref<GameOverView> view = _view;
    // AdvertReady has just returned true, so Rewarded isn't null here.
    Rewarded()
        ->ClearCallbacks()
        .OnSuccess([this, view] {
            // This only notes the reward; the choice is made on closing, so success counts only if
            // it is reported first. The view is destroyed in RemovedFromEngine, so its ref tells
            // whether the controller is still in use.
            if (view.IsAlive()) _wasRewarded = true;
        })
        .OnClosed([this, view] {
            if (!view.IsAlive()) return;
            _view->ShowRestartButton(false);
            _view->Hide();
            if (_wasRewarded)
                SkipLevel();
            else
                RestartLevel();
        })
        .Show(RewardPlaceTo::String(RewardPlace::FailSkipLevel));
}

void GameOverController::OnRestart() {
    RemoveHandlers();
    _view->ShowSkipButton(false);
    _view->ShowRestartButton(false);
    Hide();
    RestartLevel();
}

void GameOverController::RestartLevel() {
    // The save isn't touched on this path, so the profile stays on the failed level.
    engine::Ref<LevelManager> levels = levelManager;
    ZelDelayed::Call(kStepDelay, [levels] {
        if (!levels.IsAlive()) return;
        LoadBehindTransition(*levels, kRestartTransitionDelay, [](LevelManager& manager) {
            manager.UnloadCurrentAndLoad(manager.LastScene());
        });
    });
}

void GameOverController::SkipLevel() {
    // The advert has paid for the level: the profile moves on at once, as a won level's does.
    SaveBoxLoader::Load(*_saveBox);
    // Both indices rise by one, so a displayed level 7 becomes 8. They are written before the
    // delay, which keeps the progress even if the load never starts.
    ++_saveBox->levelIndex;
    ++_saveBox->displayLevelIndex;
    SaveBoxLoader::Write(*_saveBox);
    engine::Ref<LevelManager> levels = levelManager;
    // The delayed call takes a copy because _saveBox is released in RemovedFromEngine; mutable
    // lets LoadLevelOfBox work on the lambda's own box.
    SaveBox box = *_saveBox;
    ZelDelayed::Call(kStepDelay, [levels, box] {
        if (!levels.IsAlive()) return;
        LoadBehindTransition(*levels, 0,
                             [box](LevelManager& manager) mutable { LoadLevelOfBox(box, manager); });
    });
}

}  // namespace Kelvane
