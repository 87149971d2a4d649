#pragma once
// The game-over screen's controller: a skip by rewarded advert leads to the next level, a restart (offered
// after 2 s) plays the same level again; either loads behind the transition screen and returns to the lobby.

#include <memory>

#include "framework/core/systems.h"
#include "framework/inject/inject_members.h"
#include "shell/save/save_box.h"
#include "template/core/menu.h"
#include "template/core/screen_links.h"
#include "template/game_over/game_over_view.h"

class LevelManager;

namespace Kelvane {

class Game;

class GameOverController : public Zelmora::Core::ISystem, public IController, public IGameOverScreen {
public:
    static constexpr const char* kViewPath = "UI/GameOverView/GameOverView";

    engine::Ref<Game> game;
    engine::Ref<LevelManager> levelManager;
    static void Describe(Zelmora::Inject::InjectMembers<GameOverController>& inject);

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Show() override;
    void Hide() override;

    GameOverView* View() const { return _view.Get(); }

private:
    void AddHandlers();
    void RemoveHandlers();
    void OnRestart();
    void OnSkip();
    /// The skip button waits in its loading look until an advert is ready.
    void WaitForAdvert();
    void RestartLevel();
    void SkipLevel();

    engine::Ref<GameOverView> _view;
    bool _hasHandlers = false;
    engine::SubscriptionId _restartId{}, _skipId{};
    std::unique_ptr<SaveBox> _saveBox;
    bool _wasRewarded = false;
};

}  // namespace Kelvane
