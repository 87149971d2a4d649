#pragma once
// The level-complete screen's controller: a reward of 50 coins that a rewarded advert multiplies by the
// needle's factor, flown as coins into the HUD's cash bar; then the profile moves on to the next level,
// which loads behind the transition screen. Interstitials may come before the screen or after the reward,
// as the remote configuration says.

#include <memory>

#include "framework/core/systems.h"
#include "framework/inject/inject_members.h"
#include "shell/save/save_box.h"
#include "template/core/menu.h"
#include "template/debriefing/debriefing_view.h"

class LevelManager;

namespace Kelvane {

class FlyingCoinsController;
class Game;
class IRollerEnlarger;
class InGameController;

class DebriefingController : public Zelmora::Core::ISystem,
                             public Zelmora::Core::IExecuteSystem,
                             public IController {
public:
    static constexpr const char* kViewPath = "UI/DebriefingView/DebriefingView";
    static constexpr int kDefaultReward = 50;
    /// What one flying coin is worth.
    static constexpr int kDenomination = 10;

    engine::Ref<Game> game;
    engine::Ref<LevelManager> levelManager;
    static void Describe(Zelmora::Inject::InjectMembers<DebriefingController>& inject);

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Execute() override;
    /// Shows the screen, after an interstitial when one is due before it.
    void Show() override;
    void Hide() override;

    DebriefingView* View() const { return _view.Get(); }

private:
    void InnerShow();
    void AddHandlers();
    void RemoveHandlers();
    void ClaimHandler();
    void NoThanksHandler();
    void CollectReward();
    void AfterFlight();
    void NextLevel();
    /// Shows the claim as loading until the rewarded advert is ready.
    void WaitForAdvert();
    IRollerEnlarger& Roller() const;
    /// Runs the call later, dropped when the view has gone with this controller.
    void Later(float aSeconds, void (DebriefingController::*step)());

    engine::Ref<DebriefingView> _view;
    std::shared_ptr<FlyingCoinsController> _coins;
    std::shared_ptr<InGameController> _ingame;
    bool _isHasHandlers = false;
    SaveBox _saveBox;
    int _totalReward = 0;
    bool _wasRewarded = false;
    engine::SubscriptionId _claimId = 0, _noThanksId = 0, _coinSpawnId = 0, _coinCollectId = 0;
};

}  // namespace Kelvane
