#pragma once
// The host of the game's second interface, as test support of the playtest: over a game whose first scene
// has not yet run a frame it puts three runner levels in place of the hospital's level list, sets the
// bootstrapper's UI root and offers it for injection, creates the menu scenario with every controller, and
// shows the menu's lobby in place of the game's own once the first level has loaded. A player's game never
// runs it.

#include <memory>

#include "engine/scene/behaviour.h"

namespace Kelvane {
class Menu;
}

namespace playtest {

class Playtest;

class TemplateHost : public engine::Behaviour {
public:
    /// The menu scenario, from the host's first frame on.
    Kelvane::Menu& GetMenu() const { return *_menu; }
    /// True once the first level has loaded and the lobby was shown.
    bool LobbyShown() const { return _lobbyShown; }

private:
    void Start() override;
    void CreateControllers();
    void ShowLobby();

    std::shared_ptr<Kelvane::Menu> _menu;
    bool _lobbyShown = false;
};

/// Puts the host into the first scene of a game that has not run a frame.
TemplateHost& HostTemplate(Playtest& play);

}  // namespace playtest
