/*
 * Reads the command line into Settings, looks the scenario up by name in Scenarios and plays it on
 * a Playtest built from those settings. Bad arguments end the run before a Playtest exists; from
 * then on the exit code is whatever Finish returns.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/options.h"
#include "playtest/playtest.h"

// An error that escapes a scenario ends the run loudly, which is what a playtest is for.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    playtest::Settings settings;
    CLI::App cli("Plays the game with no window, through the pointer only.", "playtest");
    std::string size;
    cli.add_option("scenario", settings.scenario, "What to play")->required();
    cli.add_option("--seed", settings.seed, "Seed of the rules");
    cli.add_option("--profile", settings.profile,
                   "Keep the profile in this folder (default: a temporary one)");
    cli.add_option("--shots", settings.shots, "Draw, and write pictures to this folder");
    cli.add_option("--size", size, "Screen size as WxH (default 414x896)");
    cli.add_option("--minutes", settings.minutes, "Game minutes, for a scenario that plays for a while")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--language", settings.language, "en or zh")->check(CLI::IsMember({"en", "zh"}));
    cli.add_option("--piles", settings.piles, "Cash piles to lay down (bench)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--hours", settings.hours, "soak: game hours to play (default 24)");
    cli.add_option("--kills", settings.kills, "kill: how many times to kill the game (default 200)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 throws for --help as well as for mistakes; exit prints the fitting text and gives
        // the code to return, which is 0 for help.
        return cli.exit(e);
    }
    // Without --size the width and height already in Settings stay as they are.
    if (!size.empty() && !app::ParseSize(size, settings.width, settings.height)) {
        std::fprintf(stderr, "playtest: --size takes WIDTHxHEIGHT, such as 414x896\n");
        return 2;
    }
    auto& scenarios = playtest::Scenarios();
    auto it = scenarios.find(settings.scenario);
    if (it == scenarios.end()) {
        std::fprintf(stderr, "playtest: no scenario '%s'; there are:", settings.scenario.c_str());
        for (const auto& [name, s] : scenarios) std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    // The scenario decides whether drawing is on, and this has to be set before the Playtest is
    // built from the settings.
    settings.draw = it->second.draws;
    playtest::Playtest play(settings);
    // A failed launch skips the scenario but still goes through Finish.
    if (play.Launch()) it->second.play(play);
    return play.Finish();
}
