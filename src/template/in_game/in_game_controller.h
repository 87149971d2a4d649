#pragma once
// The template HUD's controller: the level flow sets the cash shown, the progress and the level numbers
// through it, and its restart bar reloads the level behind the transition screen.

#include <map>
#include <string>

#include "framework/core/systems.h"
#include "framework/inject/inject_members.h"
#include "template/core/menu.h"
#include "template/in_game/in_game_view.h"

class LevelManager;

namespace Kelvane {

class Game;

class InGameController : public Zelmora::Core::ISystem, public IController {
public:
    static constexpr const char* kViewPath = "UI/InGameView/InGameView";

    engine::Ref<Game> game;
    engine::Ref<LevelManager> levelManager;
    static void Describe(Zelmora::Inject::InjectMembers<InGameController>& inject);

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Show() override;
    void Hide() override;

    float Cash() const;
    /// Shows the value at once, cut to a whole number towards zero.
    void SetCash(float aValue);
    /// The progress the bar moves to.
    float GetLevelProgress() const;
    /// Puts the bar at the value at once.
    void SetLevelProgress(float aValue);
    int CurrentLevel() const;
    void SetCurrentLevel(int aLevel);
    int NextLevel() const;
    void SetNextLevel(int aLevel);

    engine::Object* DropButton() const { return _view->dropButton.Get(); }
    engine::Object* AssistanceMenu() const { return _view->assistanceMenu.Get(); }
    engine::Object* VIPCaseMenu() const { return _view->vipCaseMenu.Get(); }
    engine::Object* IdlePointsMenu() const { return _view->idlePointsMenu.Get(); }
    engine::Object* TakeBreakAd() const { return _view->takeBreakAd.Get(); }
    engine::Object* UpgradesShopMenu() const { return _view->upgradesShopMenu.Get(); }
    engine::Object* SkinShopMenu() const { return _view->skinShopMenu.Get(); }

    InGameController& SetCashValue(int aValue);
    InGameController& ShowCashBar(bool aVisible);
    InGameController& ShowProgressBar(bool aVisible);
    /// Hides the reward-video button; showing it is left to the button itself.
    InGameController& ShowRewardButton(bool aVisible);
    /// Shows the restart bar and listens to it, or hides it and stops listening.
    InGameController& ShowRestartButton(bool aVisible);
    /// Moves the bar to the value smoothly.
    InGameController& SetProgress(float aValue);

    /// Where the flying coins land: just right of the cash bar's centre, in the space of the UI root.
    glm::vec3 GetCashBarPosition() const;
    /// The booster button of that name; a name no button carries is an error.
    engine::Object& GetInGameBonusController(const std::string& name) const;

    InGameView* View() const { return _view.Get(); }

private:
    void RestartHandler();

    engine::Ref<InGameView> _view;
    std::map<std::string, engine::Ref<engine::Object>> _bonusControllers;
    engine::SubscriptionId _restartId = 0;
};

}  // namespace Kelvane
