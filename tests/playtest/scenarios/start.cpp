// From launch to play: the loading screen, the lobby, the first touch and the HUD.

#include <fmt/format.h>

#include "playtest/playtest.h"
#include "playtest/probe.h"

namespace {

void Start(playtest::Playtest& play) {
    playtest::Probe probe(play);
    play.Frames(1);
    play.Check("loading shows first", probe.IsShown("LoadingOverlay"));
    play.Shot("loading");

    const bool lobby = play.WaitFor([&] { return probe.IsShown("LobbyOverlay"); }, 5);
    play.Check("lobby after the level loads", lobby);
    play.Check("loading hidden with the lobby up", !probe.IsShown("LoadingOverlay"));
    play.Check("the doctor stands in the hall", probe.DoctorOnScreen());
    play.Frames(30);
    play.Shot("lobby");

    // The first touch anywhere on the stick's area starts play.
    const glm::vec2 screen = play.ScreenSize();
    play.Tap({screen.x * 0.5f, screen.y * 0.3f});
    play.Check("lobby hidden after the first touch",
               play.WaitFor([&] { return !probe.IsShown("LobbyOverlay"); }, 1));
    play.Check("HUD after the first touch", probe.IsShown("InGameScreen"));
    play.Check("the HUD shows the money", probe.HudText("cash") == "0", probe.HudText("cash"));
    play.Frames(30);
    play.Shot("hud");

    // A second touch changes nothing.
    play.Tap({screen.x * 0.5f, screen.y * 0.3f});
    play.Check("a later touch keeps the HUD",
               probe.IsShown("InGameScreen") && !probe.IsShown("LobbyOverlay"));

    // Pushing the stick counts as a touch too, and the game keeps running.
    play.Drag({screen.x * 0.5f, screen.y * 0.25f}, {screen.x * 0.5f, screen.y * 0.32f}, 0.5);
    play.Report("frames", fmt::format("{}", play.World().FrameCount()));
}

playtest::Register start("start", Start);

}  // namespace
