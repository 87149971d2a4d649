#pragma once
// How every level flow of the template interface changes the level: the transition screen covers the
// screen, the level loads behind it, and once it has loaded the screen clears over the lobby.

#include <functional>

class LevelManager;

namespace Kelvane {

struct SaveBox;

/// The lobby, the screen every level flow returns to.
class ILobbyScreen {
public:
    virtual ~ILobbyScreen() = default;
    virtual void Show() = 0;
};

/// Shows the transition screen after the delay and, once it is fully in, runs the load; the load's
/// completion hides the screen and shows the lobby. Without a transition screen the load runs at once.
void LoadBehindTransition(LevelManager& aLevels, float aShowDelay, std::function<void(LevelManager&)> aLoad);

/// Loads the box's level by its index while it is below the preset's last; from there on the box is clamped
/// to the last index, written, and a random level loads.
void LoadLevelOfBox(SaveBox& aBox, LevelManager& aLevels);

}  // namespace Kelvane
