// What a frame of the real game costs: the rules alone, and the rules with drawing on the software
// rasteriser.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/game_app.h"
#include "engine/core/time.h"

namespace {

std::unique_ptr<app::GameApp> StartGame(bool draw, const std::string& profile) {
    auto game = std::make_unique<app::GameApp>();
    app::LaunchConfig config;
    config.options.profile = profile;
    config.options.width = 414;
    config.options.height = 896;
    config.options.seed = 1;
    config.headless = true;
    config.draw = draw;
    config.clock = std::make_unique<engine::ManualClock>();
    if (auto error = game->Start(std::move(config))) return nullptr;
    for (int i = 0; i < 90; ++i) game->Frame(1.0 / 60);  // past the loading screen, into the lobby
    return game;
}

void Frame(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    char pattern[] = "/tmp/bedside-bench-XXXXXX";
    const std::string profile = mkdtemp(pattern);
    auto game = StartGame(draw, profile);
    if (!game) {
        state.SkipWithError("the game does not start");
        return;
    }
    for (auto _ : state) game->Frame(1.0 / 60);
    game.reset();
    std::filesystem::remove_all(profile);
}

BENCHMARK(Frame)->Arg(0)->Arg(1)->ArgName("drawn")->Unit(benchmark::kMillisecond);

}  // namespace
