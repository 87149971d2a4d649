// What a frame of the real game costs: the rules alone, and the rules with drawing on the software
// rasteriser.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

#include "app/game_app.h"
#include "content/scenes/room.h"
#include "content/tables/game_tables.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs_store.h"
#include "hospital/rooms/model_container.h"
#include "hospital/rooms/room_model.h"
#include "shell/level/levels_preset.h"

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

/// The rules of the first level at work with everything bought: every room, area, bunk and staff desk, and
/// every assistant hired, patients coming, curing and paying. The figure that counts is how many times faster
/// than real time the game runs when it is not drawn.
void StaffedLevel(benchmark::State& state) {
    char pattern[] = "/tmp/bedside-bench-XXXXXX";
    const std::string profile = mkdtemp(pattern);
    {
        engine::PrefsStore prefs;
        prefs.Open(profile);
        const content::GameTables tables = content::ReadGameTables(app::GameApp::DefaultAssets() / "tables",
                                                                   std::make_shared<LevelsPreset>());
        for (const RoomModel* room : tables.world->gameModel.levels.front().Rooms()) {
            const std::string& name = room->identifier;
            prefs.SetInt(RoomModel::kRoomKeyPrefix + name, 0);
            for (int area = 0; area < room->LinesCount() - 1; ++area)
                prefs.SetInt(fmt::format(content::room::kAreaKeyFormat, name, area), 0);
            for (const BunkModel* bunk : room->Bunks()) prefs.SetInt(bunk->identificator, 0);
            prefs.SetInt(content::room::kStaffDeskKeyPrefix + name, 0);
            prefs.SetInt(RoomModel::kHiredAssistantsKeyPrefix + name, 4);
        }
        prefs.Flush();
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
