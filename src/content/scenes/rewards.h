#pragma once
// The first scene's calendar, daily quests and local notifications.

namespace engine {
class Object;
class Scene;
}  // namespace engine

class LevelManager;
namespace Kelvane {
class Game;
}

namespace content {

/// The calendar starts its reward windows once the first level is played (the lobby has gone) and the remote
/// settings have come in; the HUD's quest button opens the quests. Build after the screens.
void BuildRewards(engine::Scene& shell, Kelvane::Game& game, LevelManager& levels, engine::Object& screens);

}  // namespace content
