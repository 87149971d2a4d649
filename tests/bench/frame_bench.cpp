// What a frame of the real game costs: the rules alone, and the rules with drawing on the software
// rasteriser.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

#include "app/game_app.h"
#include "engine/core/time.h"
#include "support/prepared_profile.h"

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

/// The rules of a level at work: everything bought, all the staff hired, patients coming, curing and paying.
/// The figure that counts is how many times faster than real time the game runs when it is not drawn.
void StaffedLevel(benchmark::State& state) {
    char pattern[] = "/tmp/bedside-bench-XXXXXX";
    const std::string profile = mkdtemp(pattern);
    {
        // The level names its own keys: a first run reads them, and the profile is written before the next.
        char scratchPattern[] = "/tmp/bedside-bench-XXXXXX";
        const std::string scratch = mkdtemp(scratchPattern);
        auto probe = StartGame(false, scratch);
        if (!probe) {
            state.SkipWithError("the game does not start");
            return;
        }
        const testing_support::Purchases all = testing_support::ReadPurchases(probe->World());
        probe.reset();
        std::filesystem::remove_all(scratch);
        testing_support::WritePurchases(profile, all, 0);
        state.counters["zones"] = static_cast<double>(all.zoneKeys.size());
        int hired = 0;
        for (const auto& [key, count] : all.hires) hired += count;
        state.counters["staff"] = hired;
    }
    auto game = StartGame(false, profile);
    if (!game) {
        state.SkipWithError("the game does not start");
        return;
    }
    for (int i = 0; i < 60 * 60; ++i) game->Frame(1.0 / 60);  // a minute in: the staff at work
    for (auto _ : state) game->Frame(1.0 / 60);
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
    game.reset();
    std::filesystem::remove_all(profile);
}

BENCHMARK(StaffedLevel)->Unit(benchmark::kMillisecond);

}  // namespace
