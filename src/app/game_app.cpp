/*
 * Carries one run of the game from start to shutdown. Start builds the World, installs the
 * content, makes a presenter when drawing is wanted, and only then locks and opens the profile.
 * Run loops over polling events, advancing the World through Frame and sleeping out the rest of
 * each frame, then calls Quit. The World is kept after Quit, so its outcome can still be read, but
 * Frame does nothing from then on.
 */
#include "app/game_app.h"

#include "engine/core/console.h"

#include <fmt/format.h>
#include <atomic>
#include <chrono>
#include <csignal>
#include <limits>
#include <thread>

#include "app/presenter.h"
#include "content/game_content.h"
#include "content/tables/table_file.h"
#include "engine/device/device.h"
#include "engine/input/input.h"

namespace app {

namespace fs = std::filesystem;

namespace {
// Process-wide and not reset, so a signal ends a later Run in the same process too. The handler
// only sets this flag; the loop in Run does the actual shutdown.
std::atomic<bool> signalled{false};
void OnSignal(int) {
    signalled = true;
}

// Seconds on the steady clock, which changes to the system time don't move. Only differences
// between two readings mean anything.
double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

constexpr double kReportSeconds = 5;
constexpr const char* kFonts[] = {"Dosis-ExtraBold.otf", "wqy-microhei.ttc", "NotoColorEmoji.ttf"};
}  // namespace

GameApp::GameApp() = default;

// Quit comes first because it still needs the World. The explicit resets destroy the World before
// the presenter; the members' declaration order alone would do the reverse.
GameApp::~GameApp() {
    Quit();
    _world.reset();
    _presenter.reset();
}

// Follows the link to the running binary, so the working directory doesn't matter. If the link
// can't be read, the path falls back to an "assets" folder relative to that directory.
fs::path GameApp::DefaultAssets() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path("assets") : exe.parent_path() / "assets";
}

std::optional<std::string> GameApp::Start(LaunchConfig config) {
    _config = std::move(config);
    const fs::path assets = _config.assets.empty() ? DefaultAssets() : _config.assets;
    for (const char* font : kFonts)
        if (!fs::exists(assets / "fonts" / font))
            return fmt::format("bedside: the asset {} is missing; rebuild or reinstall the game",
                               (assets / "fonts" / font).string());

    // A seed of 0 means one taken from the clock in microseconds: a reading of 12.5 s gives
    // 12500000.
    _world = std::make_unique<engine::World>(_config.options.seed ? _config.options.seed
                                                                  : static_cast<uint64_t>(Now() * 1e6));
    // The clock is moved out, so _config.clock is null from here on.
    if (_config.clock) _world->SetClock(std::move(_config.clock));
    // The game's debug lines show with --verbose; its warnings and errors always.
    engine::Console::ShowInfo(_config.options.verbose);

    // The assets are checked before the profile is touched.
    try {
        _content = {assets, _config.options.language.empty() ? "en" : _config.options.language,
                    _config.options.verbose};
        content::Install(*_world, _content);
    } catch (const std::exception& e) {
        _world.reset();
        return fmt::format("bedside: {}", e.what());
    }

    // A window needs a presenter, and so does a headless run that draws. Only headless with draw
    // off goes without one.
    if (!_config.headless || _config.draw) {
        PresenterConfig pc{_config.options.width, _config.options.height, !_config.headless};
        std::string error;
        _presenter = MakePresenter(pc, error);
        if (!_presenter) {
            _world.reset();
            return "bedside: " + error;
        }
        // The input gets the size really obtained, which matters when the options left it at 0 to
        // fit the display.
        _world->GetInput().SetScreenSize(glm::vec2(_presenter->Size()));
    } else {
        // Each dimension falls back on its own, so a width of 500 with no height gives 500 by 896.
        _world->GetInput().SetScreenSize(glm::vec2(_config.options.width ? _config.options.width : 414,
                                                   _config.options.height ? _config.options.height : 896));
    }

    // The profile is touched only once everything else is known to work.
    std::string error;
    if (!_lock.Acquire(_config.options.profile, error)) {
        _world.reset();
        _presenter.reset();
        return "bedside: " + error;
    }
    const engine::PrefsStore::OpenReport report = _world->Prefs().Open(_config.options.profile);
    if (!report.ok) {
        _world.reset();
        _presenter.reset();
        return "bedside: " + report.message;
    }
    // Opening can succeed and still have something to say; that is printed and the start goes on.
    if (!report.message.empty()) std::fprintf(stderr, "bedside: %s\n", report.message.c_str());
    engine::device::Device::Open(
        {.folder = _config.options.profile, .openedByNotification = _config.options.notification});

    content::BuildFirstScene(*_world, _content);
    return std::nullopt;
}

void GameApp::Frame(double seconds) {
    if (!_world || _quit) return;
    _world->Frame(seconds);
    if (_presenter && _config.drawFrames) _presenter->Draw(*_world);
}

// Draws afresh, so it works with drawFrames off as well. It needs the World from a successful
// Start.
bool GameApp::WritePicture(const fs::path& file) {
    if (!_presenter) return false;
    _presenter->Draw(*_world);
    return _presenter->WritePng(file);
}

void GameApp::SetPaused(bool paused) {
    if (_world) _world->SetPaused(paused);
}

// Safe to repeat: Run calls it and the destructor calls it again, and the second call returns at
// once. The lock is released last, so the profile stays held while the World saves.
void GameApp::Quit() {
    if (_quit || !_world) return;
    _quit = true;
    _world->Quit();
    engine::device::Device::Close();
    _lock.Release();
}

// Needs a successful Start that made a presenter, because the loop polls it without a check.
int GameApp::Run(double maxSeconds) {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    double last = Now();
    const double endAt = maxSeconds > 0 ? last + maxSeconds : std::numeric_limits<double>::infinity();
    bool minimized = false;
    // With --verbose, the frame rate is reported now and then.
    double reportAt = last + kReportSeconds;
    int framesSinceReport = 0;
    double busySinceReport = 0;
    while (!_quitRequested && !signalled && Now() < endAt) {
        const Presenter::Events events = _presenter->Poll(_world->GetInput());
        if (events.quit) break;
        // An empty value means no change was reported. Comparing with the known state keeps
        // SetPaused to real changes.
        if (events.minimized && *events.minimized != minimized) {
            minimized = *events.minimized;
            SetPaused(minimized);
        }
        const double now = Now();
        if (minimized) {
            // Real time goes on while the game sleeps; the next frame counts it (game time is capped).
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        Frame(now - last);
        last = now;
        ++framesSinceReport;
        // Measured before the sleep below, so it counts work alone: 300 frames with 1.5 s of work
        // report as 5.0 ms each.
        busySinceReport += Now() - now;
        if (_config.options.verbose && now >= reportAt) {
            std::fprintf(stderr, "[GameApp] %d frames in %.0f s, %.1f ms of work each\n", framesSinceReport,
                         kReportSeconds, 1000 * busySinceReport / std::max(1, framesSinceReport));
            reportAt = now + kReportSeconds;
            framesSinceReport = 0;
            busySinceReport = 0;
        }
        // Neither the offscreen driver nor Xvfb has vsync: hold the frame rate here.
        const double budget = 1.0 / std::max(1, _world->TargetFrameRate());
        // At a target of 60 the budget is about 16.7 ms, so 5 ms of work leaves a sleep of about
        // 11.7 ms. A frame over budget doesn't sleep, and the next one gets the longer delta.
        const double spent = Now() - now;
        if (spent < budget) std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent));
    }
    Quit();
    // Read after Quit, so that changes lost in the final save also turn the exit code to 1.
    return _world->LostLastChanges() ? 1 : 0;
}

}  // namespace app
