#pragma once
// The command line of the game.

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    std::string profile;  ///< empty: $XDG_DATA_HOME/bedside
    int width = 0;        ///< 0: fit the display
    int height = 0;
    std::string language;  ///< empty: the system's, else English
    uint64_t seed = 0;     ///< 0: from the clock
    bool verbose = false;
    /// The data of the notification that opened the game, as the phone would hand it over.
    std::optional<std::string> notification;
};

/// Parses argv. On --help or --version it prints and returns an exit code of 0; on a bad option it prints one
/// line to stderr and returns 2. Otherwise the options and no exit code.
struct ParseResult {
    Options options;
    std::optional<int> exitCode;
};
ParseResult ParseOptions(int argc, char** argv);

/// "414x896" → 414, 896. False for anything else, or sizes outside 64..16384.
bool ParseSize(const std::string& text, int& width, int& height);

/// The profile folder: the option when given, else $XDG_DATA_HOME/bedside, else ~/.local/share/bedside.
std::string DefaultProfileFolder();

}  // namespace app
