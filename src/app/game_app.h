#pragma once
// The app object: one run of the game. It holds the profile, the World and, when there is one, the window.
// main() and the playtest drive the same object, so a playtest plays the real game.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/options.h"
#include "content/game_content.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/world.h"

namespace app {

class Presenter;

struct LaunchConfig {
    Options options;
    /// Where the game's assets lie; default: beside the executable.
    std::filesystem::path assets;
    /// No window: frames run as fast as asked. With drawing, an offscreen surface is drawn to (pictures).
    bool headless = false;
    bool draw = true;
    /// Every frame is drawn; off, only the pictures asked for are (a long headless run that keeps a few).
    bool drawFrames = true;
    std::unique_ptr<engine::WallClock> clock;
};

class GameApp {
public:
    GameApp();
    ~GameApp();

    /// Opens the profile, checks the assets, makes the window and the first scene. On failure, one line that
    /// says what is wrong and what to do; the profile is left as it was.
    std::optional<std::string> Start(LaunchConfig config);

    /// One frame of the game, then drawing when there is a presenter and frames are drawn.
    void Frame(double seconds);
    /// The window's main loop: events, frames limited to the target rate, until the window closes or a
    /// signal, or, when maxSeconds is above 0, that much real time has passed.
    int Run(double maxSeconds = 0);

    void SetPaused(bool paused);
    /// Tells the game it quits, saves, and tears the scenes down.
    void Quit();
    bool QuitRequested() const { return _quitRequested; }
    void RequestQuit() { _quitRequested = true; }

    engine::World& World() { return *_world; }
    Presenter* GetPresenter() { return _presenter.get(); }
    /// Draws the current frame and writes it as a PNG. False with no drawing surface.
    bool WritePicture(const std::filesystem::path& file);

    /// Where the assets of an installed game lie: beside the executable.
    static std::filesystem::path DefaultAssets();

private:
    std::unique_ptr<engine::World> _world;
    engine::ProfileLock _lock;
    std::unique_ptr<Presenter> _presenter;
    LaunchConfig _config;
    content::ContentConfig _content;
    bool _quitRequested = false;
    bool _quit = false;
};

}  // namespace app
