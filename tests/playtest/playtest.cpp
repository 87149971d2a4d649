/*
 * Runs the whole game headless and steps it by hand, so that a scenario decides when each frame
 * and pointer event happens. Launch starts a game on the profile folder with a manual clock; every
 * later start goes through it too, after the running game has quit and its error count and clock
 * time were carried over. Press, MoveTo and Release only feed the input, while Frames moves the
 * game on and then calls the watchers. Checks and reports pile up across restarts until Finish
 * prints them and turns them into an exit code.
 */
#include "playtest/playtest.h"

#include <fmt/format.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/errors.h"
#include "engine/input/input.h"
#include "engine/scene/state_hash.h"

namespace playtest {

namespace fs = std::filesystem;

namespace {
constexpr double kFrame = 1.0 / 60;
constexpr int kPointerId = 0;
}  // namespace

std::map<std::string, ScenarioEntry>& Scenarios() {
    // Built on the first call, so a Register object in any source file can add to it before main
    // starts. A name registered twice keeps the later entry.
    static std::map<std::string, ScenarioEntry> scenarios;
    return scenarios;
}

namespace {
std::string TemporaryFolder() {
    // mkdtemp writes the folder's name over the six X's, so the pattern has to be a writable
    // array.
    char pattern[] = "/tmp/bedside-playtest-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? made : "/tmp/bedside-playtest";
}
}  // namespace

Playtest::Playtest(Settings settings) : _settings(std::move(settings)) {
    if (_settings.profile.empty()) {
        _profile = TemporaryFolder();
        _temporaryProfile = true;
    } else {
        _profile = _settings.profile;
    }
    if (!_settings.shots.empty()) fs::create_directories(_settings.shots);
}

Playtest::~Playtest() {
    // Quitting saves into the profile, so the game has to go before the folders do.
    if (_app) {
        _app->Quit();
        _app.reset();
    }
    // With an error code a failed removal does not throw, which in a destructor would end the
    // program.
    std::error_code ec;
    if (_temporaryProfile) fs::remove_all(_profile, ec);
    for (const std::string& folder : _earlierProfiles) fs::remove_all(folder, ec);
}

bool Playtest::Launch() {
    _app = std::make_unique<app::GameApp>();
    app::LaunchConfig config;
    config.options.profile = _profile;
    config.options.width = _settings.width;
    config.options.height = _settings.height;
    config.options.language = _settings.language;
    config.options.seed = _settings.seed;
    config.headless = true;
    // Pictures are drawn when taken: drawing every frame on the software renderer made a long run with
    // pictures take half an hour.
    config.draw = _settings.draw || !_settings.shots.empty();
    config.drawFrames = false;
    config.clock = std::make_unique<engine::ManualClock>(_clockAt);
    if (auto error = _app->Start(std::move(config))) {
        Check("game starts", false, *error);
        _app.reset();
        return false;
    }
    _errorsBefore = engine::ErrorLog::Count();
    return true;
}

bool Playtest::Restart() {
    return RestartAfter(0);
}

bool Playtest::RestartAfter(double seconds) {
    _errors += engine::ErrorLog::Count() - _errorsBefore;
    // Read while the game still lives, since the clock belongs to its world. The seconds are added
    // to this copy only: with RestartAfter(3600) the old game quits at its own time and the new
    // one starts an hour later.
    _clockAt = Clock().NowUtc();
    _app->Quit();
    _app.reset();
    _clockAt += seconds;
    return Launch();
}

bool Playtest::LaunchPrepared(const std::function<void(const std::string& profile)>& prepare) {
    if (_app) {
        _errors += engine::ErrorLog::Count() - _errorsBefore;
        _clockAt = Clock().NowUtc();
        _app->Quit();
        _app.reset();
    }
    // A kept profile stays where it was asked for; the prepared one goes beside it.
    if (_temporaryProfile) _earlierProfiles.push_back(_profile);
    // Built from the settings and not from _profile, so a second prepared launch of a kept profile
    // "run" uses "run-prepared" again; that is why the folder is emptied first.
    _profile = _temporaryProfile ? TemporaryFolder() : _settings.profile + "-prepared";
    if (!_temporaryProfile) {
        std::error_code ec;
        fs::remove_all(_profile, ec);
        fs::create_directories(_profile);
    }
    prepare(_profile);
    return Launch();
}

void Playtest::Frames(int n) {
    for (int i = 0; i < n && _app; ++i) {
        _app->Frame(kFrame);
        for (const auto& watch : _watchers) watch();
    }
}

bool Playtest::WaitFor(const std::function<bool()>& condition, double maxSeconds) {
    // The condition is tested before the first frame and once more after the last, so with
    // maxSeconds 0 it is tested once and no frame runs.
    for (double t = 0; t < maxSeconds; t += kFrame) {
        if (condition()) return true;
        Frames(1);
    }
    return condition();
}

glm::vec2 Playtest::ScreenSize() const {
    return _app->World().GetInput().ScreenSize();
}

void Playtest::Press(glm::vec2 at) {
    _pointer = at;
    _pressed = true;
    World().GetInput().PointerDown(kPointerId, at);
}

void Playtest::MoveTo(glm::vec2 at) {
    _pointer = at;
    if (_pressed) World().GetInput().PointerMove(kPointerId, at);
}

void Playtest::Release() {
    if (!_pressed) return;
    _pressed = false;
    World().GetInput().PointerUp(kPointerId, _pointer);
}

void Playtest::Tap(glm::vec2 at) {
    Press(at);
    Frames(2);
    Release();
    Frames(2);
}

void Playtest::Drag(glm::vec2 from, glm::vec2 to, double seconds) {
    Press(from);
    Frames(1);
    // At least one step, so a drag of 0 seconds still moves. A drag of 0.51 seconds gives 30.6,
    // cut to 30 steps, and the last one, 30/30, lands on `to`.
    const int steps = std::max(1, static_cast<int>(seconds / kFrame));
    for (int i = 1; i <= steps; ++i) {
        MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
        Frames(1);
    }
    Release();
    Frames(1);
}

bool Playtest::Check(const std::string& name, bool holds, const std::string& detail) {
    Report("check " + name, holds ? "ok" : "FAILED" + (detail.empty() ? "" : " (" + detail + ")"));
    if (!holds) _failures.push_back(name);
    return holds;
}

void Playtest::Report(const std::string& name, const std::string& value) {
    _report.emplace_back(name, value);
}

void Playtest::Shot(const std::string& name) {
    if (!_settings.shots.empty()) Picture(fmt::format("{:02d}-{}", ++_shots, name));
}

void Playtest::Picture(const std::string& name) {
    if (_settings.shots.empty() || !_app) return;
    // A file name without spaces, as the pictures are handed to shell tools.
    std::string file = name;
    std::replace(file.begin(), file.end(), ' ', '-');
    if (!_app->WritePicture(fs::path(_settings.shots) / (file + ".png")))
        Check("picture " + name, false, "no drawing surface");
}

int Playtest::Finish() {
    if (_app) _errors += engine::ErrorLog::Count() - _errorsBefore;
    Check("no unexpected errors", _errors == 0, fmt::format("{} error lines above", _errors));
    for (const auto& [name, value] : _report) std::printf("%s: %s\n", name.c_str(), value.c_str());
    std::printf("errors: %d\n", _errors);
    std::printf("state_hash: %016llx\n",
                _app ? static_cast<unsigned long long>(engine::StateHash(_app->World())) : 0ull);
    std::printf("result: %s\n", _failures.empty() ? "pass" : "FAIL");
    return _failures.empty() ? 0 : 1;
}

}  // namespace playtest
