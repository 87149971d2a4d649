/*
 * Gives each test a new profile directory and gathers log lines into vectors before the game
 * exists. A test may write profile files first, then calls Start, and only after that may it use
 * Seconds or the touch helper, which use the game without a check. TearDown destroys the game
 * first, while the sinks and the profile it uses are still there.
 */
#pragma once
// The whole game on a temporary profile, with no window: frames of 1/60 s, the console's warnings and the
// errors that escaped callbacks.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "engine/core/console.h"
#include "engine/core/errors.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "support/headless_launch.h"

namespace testing_support {

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/bedside-app-XXXXXX";
        // mkdtemp fills in the X characters in place, which is why the pattern is a writable array
        // and not a literal.
        profile = mkdtemp(pattern);
        engine::ErrorLog::SetSink([this](const std::string& line) { errors.push_back(line); });
        engine::Console::SetSink(
            [this](engine::ConsoleLevel level, const std::string& line, const engine::Tracked*) {
                // Everything above Info lands in warnings, console errors included; the errors
                // vector is fed by the other sink.
                if (level != engine::ConsoleLevel::Info) warnings.push_back(line);
            });
    }
    void TearDown() override {
        game.reset();
        // Both sinks capture this fixture, so they must be cleared before it is destroyed.
        engine::ErrorLog::SetSink(nullptr);
        engine::Console::SetSink(nullptr);
        std::filesystem::remove_all(profile);
    }

    void WriteProfileFile(const std::string& name, const std::string& contents) {
        // The temporary stream closes at the end of the statement, so the contents are written out
        // before Start can look for them.
        std::ofstream(profile / name, std::ios::binary) << contents;
    }
    void Start() {
        game = std::make_unique<app::GameApp>();
        ASSERT_FALSE(game->Start(HeadlessLaunch(profile)).has_value());
    }
    void Seconds(double s) {
        // The small margin absorbs rounding: .1 s is six frames, and a sum a hair short of .1
        // would otherwise run a seventh.
        for (double t = 0; t < s - 1e-9; t += 1.0 / 60) game->Frame(1.0 / 60);
    }
    /// The first touch, which takes the lobby away and starts play.
    void TouchPastTheLobby() {
        engine::Input& input = game->World().GetInput();
        const glm::vec2 middle = input.ScreenSize() * glm::vec2(.5f, .3f);
        input.PointerDown(1, middle);
        Seconds(.1);
        input.PointerUp(1, middle);
    }
    /// The lines of the events file that hold every fragment.
    int CountLogged(const std::vector<std::string>& fragments) const {
        std::ifstream in(profile / "events.jsonl");
        int count = 0;
        for (std::string line; std::getline(in, line);) {
            bool all = true;
            // All fragments must be in the same line. A missing file has no lines and gives 0.
            for (const auto& f : fragments) all = all && line.find(f) != std::string::npos;
            count += all ? 1 : 0;
        }
        return count;
    }
    int WarningsNaming(const std::string& text) const {
        int n = 0;
        for (const auto& w : warnings) n += w.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    std::filesystem::path profile;
    std::unique_ptr<app::GameApp> game;
    std::vector<std::string> errors, warnings;
};

}  // namespace testing_support
