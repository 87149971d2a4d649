/*
 * Turns argv into Options, or into an exit code when the program should stop at once. CLI11 does
 * the parsing; the size text is checked afterwards, and an empty profile is filled in last.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <regex>

namespace app {

// The pattern allows at most five digits, so stoi can't overflow. The outputs are written before
// the range check: "50x100" returns false yet leaves 50 and 100 in them.
bool ParseSize(const std::string& text, int& width, int& height) {
    static const std::regex pattern(R"(^(\d{2,5})[xX](\d{2,5})$)");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) return false;
    width = std::stoi(m[1]);
    height = std::stoi(m[2]);
    return width >= 64 && height >= 64 && width <= 16384 && height <= 16384;
}

std::string DefaultProfileFolder() {
    // A variable that is set but empty counts as unset, here and for HOME. With neither, the
    // folder is relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/bedside";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/bedside";
    return "bedside-profile";
}

ParseResult ParseOptions(int argc, char** argv) {
    ParseResult result;
    Options& o = result.options;
    CLI::App cli("Bedside: a hospital to grow, one patient at a time.", "bedside");
    std::string size;
    bool version = false;
    cli.add_option("--profile", o.profile, "Folder of the saved game (default $XDG_DATA_HOME/bedside)");
    cli.add_option("--size", size, "Window size in pixels, as WxH (default: fits the display)");
    cli.add_option("--language", o.language, "Language of the texts")->check(CLI::IsMember({"en", "zh"}));
    cli.add_option("--seed", o.seed, "Seed of the rules' random numbers");
    cli.add_flag("--verbose", o.verbose, "Print the game's log lines");
    cli.add_option("--notification", o.notification, "Start as if opened by the notification of this data");
    cli.add_flag("--version", version, "Print the version and exit");
    // CLI11 reports --help by throwing. CallForHelp derives from ParseError, so it has to be
    // caught first, or help would end as an error with code 2.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", cli.help().c_str());
        result.exitCode = 0;
        return result;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "bedside: %s (see --help)\n", e.what());
        result.exitCode = 2;
        return result;
    }
    // Tested before the size, so --version succeeds even beside a malformed --size.
    if (version) {
        std::printf("bedside %s\n", BEDSIDE_VERSION);
        result.exitCode = 0;
        return result;
    }
    if (!size.empty() && !ParseSize(size, o.width, o.height)) {
        std::fprintf(stderr, "bedside: --size takes WIDTHxHEIGHT in pixels, such as 414x896; got '%s'\n",
                     size.c_str());
        result.exitCode = 2;
        return result;
    }
    if (o.profile.empty()) o.profile = DefaultProfileFolder();
    return result;
}

}  // namespace app
