#pragma once
// The first level's tutorial: stages of markers that the player clears by doing what each asks, one stage
// after the other. The stage in progress is stored as soon as it starts, so that a restart resumes it; each
// stage's load actions put back what the player had then. While it runs it holds back the level's buy zones
// and stands; at its end, or when it is skipped, it unlocks them all and allows the automatic interstitials,
// which it also allows from a remotely set stage on.

#include <deque>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

class BuyableTriggerZone;
class MedicineStandController;
class TutorialPlayerTargetSearcher;
class TutorialTargetController;

/// One stage: the markers that the player must clear.
struct ScenarioStageData {
    std::string stageName;
    std::vector<engine::Ref<TutorialTargetController>> targets;
    /// Give each target a pointing arrow at the doctor.
    bool usePlayerSmallArrow = true;
    /// Fly the camera to each target.
    bool useCameraMovement = true;
    /// Raised when the last target is cleared.
    engine::Event<> onStageCleared;
    /// Raised when the game resumes at this stage.
    engine::Event<> onLoadFromSaveActions;
};

class TutorialScenarioController : public engine::Behaviour {
public:
    /// The stage in progress, stored whenever a stage starts.
    static constexpr const char* kStageKey = "TutorialStage";

    // Set by the scene.
    bool skipTutorial = false;
    /// Raised before the first stage of a new game.
    engine::Event<> actionsBeforeStartScenario;
    /// Raised on skip and at the end.
    engine::Event<> actionsOnSkipScenario;
    /// The stages in order; add them with AddStage.
    std::deque<ScenarioStageData> scenariosStages;
    /// Held locked while the tutorial runs.
    std::vector<engine::Ref<BuyableTriggerZone>> bunksTargets;
    std::vector<engine::Ref<MedicineStandController>> standsTargets;
    std::vector<engine::Ref<BuyableTriggerZone>> roomsTargets, roomsAreasTargets, assistantsBaseTargets;

    ScenarioStageData& AddStage(std::string name);

    /// A target cleared; every marker's onDeactivating calls it.
    void DeactivateTarget(TutorialTargetController& marker);
    /// Ends the tutorial from whatever stage is running: later starts end it at once.
    void EndTutorial();
    /// Unlocks every held zone and stand, then allows the automatic interstitials.
    void UnlockAll();
    void UnlockAllBunks();

    int CurrentState() const { return _currentState; }
    bool IsEnded() const { return _ended; }
    const std::vector<engine::Ref<TutorialTargetController>>& WaitingTargets() const {
        return _waitingTargets;
    }

private:
    void Start() override;

    void StartNewStage();
    void Resume(int storedStage);
    /// Points at the current stage's targets; those already bought count as cleared.
    void WaitForStageTargets();
    void AllowInterstitialsFromRemoteStage();
    void AllowInterstitials();
    bool PastLastStage() const;

    int _currentState = -1;
    bool _ended = false;
    bool _ending = false;
    std::vector<engine::Ref<TutorialTargetController>> _waitingTargets;
    engine::Ref<TutorialPlayerTargetSearcher> _playerTargetSearcher;
};
