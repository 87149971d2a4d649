/*
 * Parses the command line, starts the game and runs it; an early parse result, a failed start or
 * the run's outcome becomes the exit code.
 */
#include <cstdio>

#include "app/game_app.h"
#include "app/options.h"

int main(int argc, char** argv) {
    app::ParseResult parsed = app::ParseOptions(argc, argv);
    if (parsed.exitCode) return *parsed.exitCode;
    app::GameApp game;
    app::LaunchConfig config;
    config.options = parsed.options;
    if (auto error = game.Start(std::move(config))) {
        std::fprintf(stderr, "%s\n", error->c_str());
        return 1;
    }
    return game.Run();
}
