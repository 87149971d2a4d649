/*
 * Runs the stages in order from a stored index. Start skips, resumes or begins; after that each
 * marker's report goes through DeactivateTarget, and the one that empties the waiting list clears
 * the stage and leads to StartNewStage, which stores the next index and points at its targets.
 * These steps nest and raise events whose handlers may move the tutorial on, so code that
 * continues after them compares _currentState and _ended with what it saw before.
 */
#include "progression/tutorial/tutorial_scenario_controller.h"

#include <algorithm>

#include "engine/prefs/prefs_store.h"
#include "engine/scene/world.h"
#include "hospital/medicine/medicine_stand_controller.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "progression/tutorial/tutorial_player_target_searcher.h"
#include "progression/tutorial/tutorial_target_controller.h"
#include "services/ads/inter_controller.h"
#include "services/analytics/analytics_manager.h"
#include "shell/level/level_link_hub.h"
#include "shell/parameters/game_parameters_hub.h"

// The stages sit in a deque, whose emplace_back keeps references to earlier elements valid, so a
// returned stage can still be filled in after more are added.
ScenarioStageData& TutorialScenarioController::AddStage(std::string name) {
    ScenarioStageData& stage = scenariosStages.emplace_back();
    stage.stageName = std::move(name);
    return stage;
}

void TutorialScenarioController::Start() {
    if (LevelLinkHub* hub = LevelLinkHub::i())
        _playerTargetSearcher = hub->GetModule<TutorialPlayerTargetSearcher>();
    if (skipTutorial) {
        // Set before the event, so that a handler calling EndTutorial returns at once. Skipping
        // stores no stage.
        _ended = true;
        actionsOnSkipScenario.Raise();
        UnlockAll();
        return;
    }
    engine::PrefsStore& prefs = GetWorld().Prefs();
    // The key's presence tells a new game from one stopped in stage 0, which must not get the
    // opening actions again.
    if (prefs.HasKey(kStageKey)) {
        Resume(prefs.GetInt(kStageKey, 0));
        return;
    }
    actionsBeforeStartScenario.Raise();
    StartNewStage();
}

bool TutorialScenarioController::PastLastStage() const {
    // The cast keeps the comparison signed: taken as unsigned, the initial -1 would count as past
    // the end. With three stages, 0 to 2 are running and 3 is over.
    return _currentState >= static_cast<int>(scenariosStages.size());
}

void TutorialScenarioController::StartNewStage() {
    ++_currentState;
    AllowInterstitialsFromRemoteStage();
    engine::PrefsStore& prefs = GetWorld().Prefs();
    // Stored before the end check: finishing the last of three stages stores 3, and the next start
    // goes through Resume to EndTutorial, which unlocks everything again.
    prefs.SetInt(kStageKey, _currentState);
    prefs.Save();
    if (PastLastStage()) {
        EndTutorial();
        return;
    }
    WaitForStageTargets();
}

void TutorialScenarioController::Resume(int storedStage) {
    // A stored stage below the first is the first; one past the last means the tutorial is over.
    _currentState = std::max(storedStage, 0);
    if (PastLastStage()) {
        EndTutorial();
        return;
    }
    const int resumed = _currentState;
    scenariosStages[static_cast<size_t>(resumed)].onLoadFromSaveActions.Raise();
    if (_ended || _currentState != resumed) return;  // the load actions moved on themselves
    WaitForStageTargets();
    AllowInterstitialsFromRemoteStage();
}

void TutorialScenarioController::WaitForStageTargets() {
    const int stageIndex = _currentState;
    const ScenarioStageData& stage = scenariosStages[static_cast<size_t>(stageIndex)];
    _waitingTargets.clear();
    for (const auto& target : stage.targets) {
        if (!target) continue;
        if (TutorialPlayerTargetSearcher* searcher = _playerTargetSearcher.Get())
            searcher->AddTarget(target.Get(), stage.usePlayerSmallArrow, stage.useCameraMovement);
        else
            target->ChangeActiveStatus(true);
        _waitingTargets.push_back(target);
    }
    // A zone bought before its stage came (or restored bought) has nothing left to ask.
    const std::vector<engine::Ref<TutorialTargetController>> listed = _waitingTargets;
    // Walks a copy, because DeactivateTarget erases from _waitingTargets and, on the last one,
    // starts the next stage and refills the list within this call.
    for (const auto& target : listed) {
        if (_ended || _currentState != stageIndex) return;
        if (target && target->IsTargetAlreadyBought()) DeactivateTarget(*target);
    }
}

void TutorialScenarioController::DeactivateTarget(TutorialTargetController& marker) {
    auto it = std::find_if(_waitingTargets.begin(), _waitingTargets.end(),
                           [&marker](const auto& m) { return m.Get() == &marker; });
    // Reports from markers that the stage is not waiting for, such as one already cleared, change
    // nothing.
    if (it == _waitingTargets.end()) return;
    _waitingTargets.erase(it);
    if (TutorialPlayerTargetSearcher* searcher = _playerTargetSearcher.Get())
        searcher->RemoveTarget(&marker);
    else
        marker.ChangeActiveStatus(false);
    if (!_waitingTargets.empty() || _ending || PastLastStage()) return;
    // Kept because a handler of onStageCleared may change _currentState; the analytics still get
    // the stage that was cleared.
    const int cleared = _currentState;
    scenariosStages[static_cast<size_t>(cleared)].onStageCleared.Raise();
    if (LevelLinkHub* hub = LevelLinkHub::i())
        if (AnalyticsManager* analytics = hub->GetModule<AnalyticsManager>())
            analytics->OnTutorialStageComplete(cleared);
    if (_ended || _currentState != cleared) return;  // the stage's own wiring moved on
    StartNewStage();
}

void TutorialScenarioController::EndTutorial() {
    if (_ended) return;
    _ended = true;
    // Makes DeactivateTarget stop after taking the marker down, so that emptying the list here
    // neither clears the stage nor starts another.
    _ending = true;
    const std::vector<engine::Ref<TutorialTargetController>> waiting = _waitingTargets;
    // Backwards over a copy: the calls erase from _waitingTargets, and the searcher gives up its
    // last arrow each time, so the remaining targets keep theirs.
    for (auto it = waiting.rbegin(); it != waiting.rend(); ++it)
        if (*it) DeactivateTarget(**it);
    _waitingTargets.clear();
    _ending = false;
    // Ended from a stage in the middle: a restart must not take it up again.
    if (!PastLastStage()) {
        _currentState = static_cast<int>(scenariosStages.size());
        GetWorld().Prefs().SetInt(kStageKey, _currentState);
        GetWorld().Prefs().Save();
    }
    actionsOnSkipScenario.Raise();
    UnlockAll();
}

void TutorialScenarioController::UnlockAllBunks() {
    for (const auto& zone : bunksTargets)
        if (zone) zone->ChangeLockState(false);
}

void TutorialScenarioController::UnlockAll() {
    UnlockAllBunks();
    for (const auto& stand : standsTargets)
        if (stand) stand->ChangeLockState(false);
    for (const auto* list : {&roomsTargets, &roomsAreasTargets, &assistantsBaseTargets})
        for (const auto& zone : *list)
            if (zone) zone->ChangeLockState(false);
    AllowInterstitials();
}

void TutorialScenarioController::AllowInterstitialsFromRemoteStage() {
    // With a remote value of 2, stages 0 and 1 leave the adverts as they are and stage 2 allows
    // them.
    if (_currentState >= GameParametersHub::StartTutorStageIndexToShowIS()) AllowInterstitials();
}

void TutorialScenarioController::AllowInterstitials() {
    if (InterController* scheduler = InterController::i()) scheduler->SetCanShowAd(true);
}
