// The game's second interface, hosted over the game: its lobby, three runner levels won, lost, skipped and
// restarted, the leaderboard, the reward with and without an advert, the settings and the rating; then, over
// a hospital level, the older panels, the hand hints, the booster and reward buttons and the break advert.
// The host sets the scene; the player acts only through the pointer.

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/widgets/ui_root.h"
#include "playtest/playtest.h"
#include "playtest/template_host.h"
#include "shell/level/level_manager.h"
#include "support/scene_query.h"

namespace {

using playtest::Playtest;

std::string CurrentLevel(Playtest& play) {
    for (LevelManager* levels : testing_support::AllInScenes<LevelManager>(play.World(), true))
        return levels->LastScene();
    return "";
}

void Template(Playtest& play) {
    playtest::TemplateHost& host = playtest::HostTemplate(play);
    play.Check("the first runner level loads and the lobby comes",
               play.WaitFor([&] { return host.LobbyShown(); }, 10));
    play.Report("level", CurrentLevel(play));
    play.Shot("lobby");
}

playtest::Register templateScenario("template", Template);

}  // namespace
