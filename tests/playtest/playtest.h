#pragma once
// The whole game, played. The player may look at anything but acts only through the pointer: it drags the
// stick and taps what is on the screen. A scenario ends with `name: value` lines and passes only when all it
// checks holds.

#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "engine/core/time.h"

namespace playtest {

struct Settings {
    std::string scenario;
    uint64_t seed = 1;
    std::string profile;  ///< empty: a temporary one
    std::string shots;    ///< empty: no pictures
    int width = 414;
    int height = 896;
    std::string language = "en";
    /// Cash piles to lay down, for a scenario that asks for them.
    int piles = 500;
    /// A drawing surface even without pictures; frames are drawn only when the scenario draws them.
    bool draw = false;
    /// How long a scenario that plays for a while plays, in game minutes; 0: its own default.
    double minutes = 0;
    double hours = 24;  ///< how long the soak plays, in game hours
    int kills = 200;    ///< how many times the kill test kills the game
};

class Playtest {
public:
    explicit Playtest(Settings settings);
    ~Playtest();

    /// Starts the game; false (with a check failed) when it does not start.
    bool Launch();
    /// Quits the game as a player would (saving), and starts it again on the same profile; the wall clock
    /// reads on from where it stood.
    bool Restart();
    /// Quits, and starts again once the wall clock has moved on by that many seconds.
    bool RestartAfter(double seconds);
    /// Quits the game, lets prepare write into a new, empty profile folder, and starts the game on it.
    bool LaunchPrepared(const std::function<void(const std::string& profile)>& prepare);
    const std::string& ProfileFolder() const { return _profile; }

    void Frames(int n);
    /// Runs after every frame from now on, to count what happens; it only looks.
    void Watch(std::function<void()> afterFrame) { _watchers.push_back(std::move(afterFrame)); }
    /// Runs frames until the condition holds or the game time runs out; true when it held.
    bool WaitFor(const std::function<bool()>& condition, double maxSeconds);

    // The pointer, in screen pixels from the bottom left.
    void Tap(glm::vec2 at);
    void Drag(glm::vec2 from, glm::vec2 to, double seconds);
    void Press(glm::vec2 at);
    void MoveTo(glm::vec2 at);
    void Release();
    glm::vec2 ScreenSize() const;

    /// Records a check; the scenario fails when any check fails.
    bool Check(const std::string& name, bool holds, const std::string& detail = "");
    void Report(const std::string& name, const std::string& value);
    /// A picture numbered in the order taken, NN-NAME.png; Picture writes NAME.png as it stands.
    void Shot(const std::string& name);
    void Picture(const std::string& name);

    /// Prints the report; the exit code of the scenario.
    int Finish();

    app::GameApp& App() { return *_app; }
    engine::World& World() { return _app->World(); }
    /// The world's wall clock, which stands still unless moved.
    engine::ManualClock& Clock() { return static_cast<engine::ManualClock&>(World().Clock()); }
    const Settings& Config() const { return _settings; }

private:
    Settings _settings;
    std::string _profile;
    bool _temporaryProfile = false;
    std::vector<std::string> _earlierProfiles;
    std::vector<std::function<void()>> _watchers;
    std::unique_ptr<app::GameApp> _app;
    std::vector<std::pair<std::string, std::string>> _report;
    std::vector<std::string> _failures;
    int _errorsBefore = 0;
    int _errors = 0;
    int _shots = 0;
    bool _pressed = false;
    double _clockAt = engine::ManualClock().NowUtc();
    glm::vec2 _pointer{0};
};

using Scenario = std::function<void(Playtest&)>;
struct ScenarioEntry {
    Scenario play;
    /// It draws frames itself, so the game starts with a drawing surface.
    bool draws = false;
};
std::map<std::string, ScenarioEntry>& Scenarios();

struct Register {
    Register(const std::string& name, Scenario scenario, bool draws = false) {
        Scenarios()[name] = {std::move(scenario), draws};
    }
};

}  // namespace playtest
