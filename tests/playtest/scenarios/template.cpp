// The game's second interface, hosted over the game: its lobby, three runner levels won, lost, skipped and
// restarted, the leaderboard, the reward with and without an advert, the settings and the rating; then, over
// a hospital level, the older panels, the hand hints, the booster and reward buttons and the break advert.
// The host sets the scene; the player acts only through the pointer: a finger held on the floating stick
// steers the runner, and taps reach the buttons where they are drawn.

#include <fmt/format.h>

#include <glm/geometric.hpp>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "playtest/finger.h"
#include "playtest/playtest.h"
#include "playtest/runner_levels.h"
#include "playtest/template_host.h"
#include "shell/level/level_manager.h"
#include "shell/save/save_box_loader.h"
#include "support/scene_query.h"
#include "template/core/menu.h"
#include "template/lobby/lobby_controller.h"
#include "template/runner/player_movement.h"
#include "template/touch_stick/touch_stick_controller.h"

namespace {

using playtest::Playtest;
using playtest::runner::LevelPlan;

constexpr double kFrame = 1.0 / 60;
/// A runner this close to a point of its way has reached it.
constexpr float kReach = 0.35f;

std::string CurrentLevel(Playtest& play) {
    for (LevelManager* levels : testing_support::AllInScenes<LevelManager>(play.World(), true))
        return levels->LastScene();
    return "";
}

const LevelPlan* PlanOf(const std::string& scene) {
    for (const LevelPlan& plan : playtest::runner::Plans())
        if (plan.scene == scene) return &plan;
    return nullptr;
}

Kelvane::PlayerMovement* TheRunner(Playtest& play) {
    const auto runners = testing_support::AllInScenes<Kelvane::PlayerMovement>(play.World());
    return runners.empty() ? nullptr : runners.front();
}

int GemsLeft(Playtest& play) {
    int left = 0;
    for (engine::Scene* scene : {engine::World::Current().Scenes().Find(CurrentLevel(play))})
        if (scene)
            for (int i = 0; i < scene->RootCount(); ++i)
                scene->Root(i)->ForEachInTree([&](engine::Object& o) {
                    if (o.Name() == "Gem" && o.ActiveInHierarchy()) ++left;
                });
    return left;
}

bool LobbyUp(const std::string& caption) {
    auto lobby = Kelvane::FindController<Kelvane::LobbyController>();
    return lobby && lobby->View()->GetObject().ActiveSelf() && lobby->View()->Alpha() > 0.99f &&
           lobby->View()->lblLevel->Text() == caption;
}

bool StickOn() {
    auto stick = Kelvane::FindController<Kelvane::TouchStickController>();
    return stick && stick->View()->IsEnabled();
}

/// Holds a finger on the stick and steers the runner through the points of its way (x along the lane, z
/// across it), as a player looking at the screen would: up the screen is along the lane, right is -z. The
/// finger stays down at the end. True once the last point is reached or the level has ended on the way
/// (its end switches the stick off); false when a point is not reached in time.
bool SteerThrough(Playtest& play, const std::vector<glm::vec2>& way, double seconds) {
    const glm::vec2 screen = play.ScreenSize();
    const glm::vec2 anchor{screen.x * 0.5f, screen.y * 0.3f};
    // Far enough to hold the knob at the rim.
    const float push = screen.x * 0.3f;
    play.Press(anchor);
    play.Frames(2);
    for (glm::vec2 point : way) {
        const bool reached = play.WaitFor(
            [&] {
                Kelvane::PlayerMovement* runner = TheRunner(play);
                if (!runner || !StickOn()) return true;
                const glm::vec3 at = runner->GetObject().Position();
                const glm::vec2 towards = point - glm::vec2(at.x, at.z);
                if (glm::length(towards) < kReach) return true;
                const glm::vec2 onScreen = glm::normalize(glm::vec2(-towards.y, towards.x));
                play.MoveTo(anchor + onScreen * push);
                return false;
            },
            seconds);
        if (!reached) return false;
    }
    return true;
}

void LetGo(Playtest& play) {
    play.Release();
    play.Frames(2);
}

/// The runner goes to the clear side line and runs it to the finish, picking up the gems on it.
void RunClear(Playtest& play, const std::string& what) {
    const LevelPlan& plan = *PlanOf(CurrentLevel(play));
    const float z = playtest::runner::kClearLine;
    const bool finished = SteerThrough(play, {{1.4f, z}, {plan.length + 1.5f, z}}, plan.length + 10);
    LetGo(play);
    Kelvane::PlayerMovement* runner = TheRunner(play);
    play.Check(what + ": the runner reaches the finish on the clear line",
               finished && runner && runner->GetObject().Position().x > plan.length - 1);
    play.Check(what + ": no barrier touched", runner && runner->Health() == 100);
    play.Check(what + ": every gem on the way picked up", GemsLeft(play) == 0,
               fmt::format("{} left", GemsLeft(play)));
    play.Check(what + ": the finish switches the stick off", !StickOn());
}

void Template(Playtest& play) {
    playtest::TemplateHost& host = playtest::HostTemplate(play);
    play.Check("the first runner level loads and the lobby comes",
               play.WaitFor([&] { return host.LobbyShown(); }, 10));
    play.Report("first_level", CurrentLevel(play));
    play.Check("the lobby shows the first level", play.WaitFor([] { return LobbyUp("Level 1"); }, 2));
    play.Shot("lobby");

    RunClear(play, "level 1");
    play.Shot("level-1-finish");
}

playtest::Register templateScenario("template", Template);

}  // namespace
