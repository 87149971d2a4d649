#pragma once
// The lobby's controller: it shows the level to be played and starts it on the first touch of the stick,
// handing the screen over to the HUD.

#include "engine/core/event.h"
#include "framework/core/systems.h"
#include "framework/inject/inject_members.h"
#include "shell/save/save_box.h"
#include "template/core/menu.h"
#include "template/lobby/lobby_view.h"
#include "template/transition/level_flow.h"

namespace Kelvane {

class Game;

class LobbyController : public Zelmora::Core::ISystem, public IController, public ILobbyScreen {
public:
    static constexpr const char* kViewPath = "UI/LobbyView/LobbyView";

    engine::Ref<Game> game;
    static void Describe(Zelmora::Inject::InjectMembers<LobbyController>& inject);

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Show() override;
    void Hide() override;

    LobbyView* View() const { return _view.Get(); }

private:
    void AddHandlers();
    void RemoveHandlers();
    void StartGameHandler();
    void SettingsHandler();

    engine::Ref<LobbyView> _view;
    SaveBox _saveBox;
    bool _isHasHandlers = false;
    engine::SubscriptionId _settingsId = 0;
};

}  // namespace Kelvane
