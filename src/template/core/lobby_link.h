#pragma once
// The lobby as the level flows know it: the screen every one of them returns to.

namespace Kelvane {

/// The lobby (LobbyController).
class ILobbyScreen {
public:
    virtual ~ILobbyScreen() = default;
    virtual void Show() = 0;
};

}  // namespace Kelvane
