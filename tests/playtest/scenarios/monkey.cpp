// A monkey at the phone: random taps, double taps, drags, screen turns and resizes, the app sent to the
// background and back, quits and starts again on the same profile, the device clock jumped forward and back,
// and adverts that fail to load or to show. Half the time from an empty profile, half from one with every
// room bought. After each half the game must still play: nothing stays open in front of the stick, no advert
// is thought to be showing, time runs at its pace, the camera follows the doctor, and the doctor walks to a
// patient and cures it.

#include <fmt/format.h>

#include <cstdio>
#include <glm/geometric.hpp>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/type_name.h"
#include "engine/device/device.h"
#include "engine/device/local_adverts.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/widgets/joystick.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/cash/cash_controller.h"
#include "hospital/patients/patient_controller.h"
#include "hospital/player/camera_motion.h"
#include "playtest/finger.h"
#include "playtest/player.h"
#include "playtest/playtest.h"
#include "playtest/probe.h"
#include "shell/parameters/game_parameters_hub.h"
#include "support/prepared_profile.h"
#include "support/scene_query.h"
#include "ui/screens/tkgui.h"
#include "ui/screens/ui_controller.h"

namespace {

using playtest::Player;
using playtest::Playtest;
using testing_support::AllInScenes;

constexpr double kFrame = 1.0 / 60;
constexpr double kDefaultMinutes = 30;
/// Money in the late profile's wallet.
constexpr int kLateMoney = 5000;
/// After the monkey, a player has this long to close what is open and get back to play.
constexpr double kSettleSeconds = 30;
/// Play is back once no window has come for this long.
constexpr double kQuietSeconds = 5;
/// And this long to cure a patient.
constexpr double kCureSeconds = 300;
/// Where the doctor shows, standing, may differ this much between two places, as a share of the screen's
/// height.
constexpr float kCameraSlack = .05f;
/// The walk between the two looks at the camera is at least this long.
constexpr float kCameraWalk = 1.5f;

/// Screen sizes a phone or a window takes: upright, turned, small and large.
const glm::vec2 kSizes[] = {{414, 896}, {896, 414}, {320, 568}, {768, 1024}, {1080, 1920}, {600, 600}};

/// The buttons that take a player on from a window that has no close button, without an advert.
constexpr const char* kWaysOut[] = {"DailyClaimButton", "OfflineNoThanksButton", "ClaimButton", "Star 5",
                                    "RateButton",       "MaybeLaterButton"};

enum class Act { Tap, DoubleTap, Drag, Idle, Resize, Pause, Restart, ClockJump, FailAdverts };

struct Weighted {
    Act act;
    int weight;
};
/// How often each act comes, out of the sum.
constexpr Weighted kActs[] = {{Act::Tap, 36},    {Act::DoubleTap, 10}, {Act::Drag, 26},
                              {Act::Idle, 12},   {Act::Resize, 3},     {Act::Pause, 4},
                              {Act::Restart, 2}, {Act::ClockJump, 4},  {Act::FailAdverts, 3}};

float Flat(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

const char* Name(Act act) {
    switch (act) {
        case Act::Tap:
            return "taps";
        case Act::DoubleTap:
            return "double_taps";
        case Act::Drag:
            return "drags";
        case Act::Idle:
            return "idles";
        case Act::Resize:
            return "resizes";
        case Act::Pause:
            return "pauses";
        case Act::Restart:
            return "restarts";
        case Act::ClockJump:
            return "clock_jumps";
        case Act::FailAdverts:
            return "failing_adverts";
    }
    return "?";
}

class Monkey {
public:
    Monkey(Playtest& play, uint64_t seed) : _play(play), _player(play), _random(seed) {
        // The device clock runs with the game, and jumps only when the monkey jumps it.
        _play.Watch([this] {
            _play.Clock().Advance(kFrame);
            ++_frames;
        });
    }

    /// Plays that many game minutes on the profile that is open, then checks that the game still plays.
    void Run(const std::string& half, double minutes);

private:
    double Uniform(double from, double to) {
        return std::uniform_real_distribution<double>(from, to)(_random);
    }
    int Between(int from, int to) { return std::uniform_int_distribution<int>(from, to)(_random); }
    glm::vec2 AnyPoint() {
        const glm::vec2 size = _play.ScreenSize();
        return {Uniform(0, size.x), Uniform(0, size.y)};
    }
    Act Next();
    void Do(Act act);
    void Relaunch(double seconds);

    /// Back to play as a player would: the lobby tapped through, windows and advert cards closed.
    void Settle();
    bool TapWayOut();
    void CheckStillPlays(const std::string& half);
    /// Where the doctor shows on the screen once he and the camera have stood still a while.
    glm::vec2 DoctorOnScreen();
    bool CurePatient(const std::string& half);

    Playtest& _play;
    Player _player;
    std::mt19937_64 _random;
    int64_t _frames = 0;
    bool _started = true;
    std::vector<int> _counts = std::vector<int>(std::size(kActs), 0);
};

Act Monkey::Next() {
    int total = 0;
    for (const Weighted& w : kActs) total += w.weight;
    int pick = Between(0, total - 1);
    for (const Weighted& w : kActs) {
        if (pick < w.weight) return w.act;
        pick -= w.weight;
    }
    return Act::Idle;
}

void Monkey::Relaunch(double seconds) {
    _started = _play.RestartAfter(seconds);
    _player.Forget();
}

void Monkey::Do(Act act) {
    ++_counts[static_cast<size_t>(act)];
    using engine::device::AdFormat;
    switch (act) {
        case Act::Tap:
            _play.Tap(AnyPoint());
            break;
        case Act::DoubleTap: {
            const glm::vec2 at = AnyPoint();
            _play.Tap(at);
            _play.Tap(at + glm::vec2(Uniform(-4, 4), Uniform(-4, 4)));
            break;
        }
        case Act::Drag:
            _play.Drag(AnyPoint(), AnyPoint(), Uniform(.05, 3));
            break;
        case Act::Idle:
            _play.Frames(Between(1, 600));
            break;
        case Act::Resize:
            _play.World().GetInput().SetScreenSize(kSizes[Between(0, std::size(kSizes) - 1)]);
            _play.Frames(Between(1, 30));
            break;
        case Act::Pause:
            // Sent to the background: no frames run while the device clock moves on.
            _play.App().SetPaused(true);
            _play.Clock().Advance(Uniform(0, 4 * 3600));
            _play.App().SetPaused(false);
            _play.Frames(Between(1, 60));
            break;
        case Act::Restart:
            Relaunch(Uniform(0, 2 * 3600));
            break;
        case Act::ClockJump:
            // Forward by up to two days, or back by up to one: the player set the clock, or the zone changed.
            _play.Clock().Advance(Between(0, 2) ? Uniform(0, 2 * 86400) : -Uniform(0, 86400));
            _play.Frames(Between(1, 60));
            break;
        case Act::FailAdverts: {
            engine::device::LocalAdverts* house = engine::device::Device::House();
            if (!house) break;
            const auto format = static_cast<AdFormat>(Between(0, 2));
            if (Between(0, 1))
                house->FailLoads(format, Between(1, 4));
            else
                house->FailDisplays(format, Between(1, 3));
            break;
        }
    }
}

void Monkey::Run(const std::string& half, double minutes) {
    const int64_t end = _frames + static_cast<int64_t>(minutes * 60 * 60);
    while (_started && _frames < end) Do(Next());
    if (!_started) return;
    std::string acts;
    for (size_t i = 0; i < std::size(kActs); ++i)
        acts += fmt::format("{}{} {}", acts.empty() ? "" : ", ", _counts[i], Name(kActs[i].act));
    _play.Report(half + "_acts", acts);
    std::fill(_counts.begin(), _counts.end(), 0);
    CheckStillPlays(half);
}

void Monkey::Settle() {
    _play.Release();
    // Turned back upright, as the phone is held to play.
    _play.World().GetInput().SetScreenSize(glm::vec2(_play.Config().width, _play.Config().height));
    playtest::Probe probe(_play);
    // Windows come one after another (the daily reward, then what was earned away): play is back once none
    // has come for a while.
    double quiet = 0;
    for (double t = 0; t < kSettleSeconds && quiet < kQuietSeconds; t += .5) {
        quiet += .5;
        if (engine::device::Device::Adverts().Showing()) {
            if (!playtest::CloseInterstitial(_play))
                playtest::TapOn(_play, "AdvertCardOverlay", "CloseButton");
        } else if (probe.IsShown("LobbyOverlay")) {
            _play.Tap({_play.ScreenSize().x * .5f, _play.ScreenSize().y * .3f});
        } else if (_player.CloseWindow() || TapWayOut()) {
        } else if (probe.IsShown("InGameScreen")) {
            _play.Frames(30);
            continue;
        }
        quiet = 0;
        _play.Frames(30);
    }
}

bool Monkey::TapWayOut() {
    // A window with no close button has a plain way on that costs no advert.
    Torvik::UI::TKGUI* ui = Torvik::UI::TKGUI::i();
    if (!ui) return false;
    for (const char* name : kWaysOut)
        if (engine::Object* button = playtest::ShownUnder(ui->GetObject(), name))
            if (playtest::TapElement(_play, *button)) return true;
    return false;
}

glm::vec2 Monkey::DoctorOnScreen() {
    _play.Frames(180);
    return playtest::Probe(_play).DoctorOnScreenAt();
}

bool Monkey::CurePatient(const std::string& half) {
    // The patients he lifted; one of them cured is one that gets up from its bunk to go home.
    std::vector<engine::Ref<PatientController>> lifted;
    const auto cured = [&] {
        for (const auto& patient : lifted)
            if (patient && patient->State() == PatientState::GoAway) return true;
        return false;
    };
    const double deadline = _play.World().GetTime().time + kCureSeconds;
    int steps = 0;
    _play.Shot(half + "-settled");
    while (!cured() && _play.World().GetTime().time < deadline) {
        ++steps;
        if (_player.FirstThings() || TapWayOut()) continue;
        if (BunkController* bunk = _player.BunkToTreat()) {
            _player.Treat(*bunk);
            _play.Frames(30);
        } else if (PatientController* patient = _player.WaitingPatient()) {
            engine::Ref<PatientController> ref(*patient);
            if (_player.LiftPatient(*patient)) lifted.push_back(ref);
        } else if (CashController* pile = _player.NearestPile()) {
            _player.Collect(*pile);
        } else {
            _play.Frames(30);
        }
    }
    _play.Report(half + "_cure_steps", fmt::format("{} steps, {} lifted", steps, lifted.size()));
    return cured();
}

/// The screens that show, by class.
std::string ShownScreens() {
    std::string shown;
    Torvik::UI::TKGUI* ui = Torvik::UI::TKGUI::i();
    for (int i = 0; ui && i < ui->GetObject().ChildCount(); ++i) {
        engine::Object& child = *ui->GetObject().Child(i);
        auto* controller = child.GetComponent<Torvik::UI::UIController>();
        if (controller && child.ActiveSelf())
            shown += (shown.empty() ? "" : " ") + engine::TypeName(typeid(*controller));
    }
    return shown;
}

void Monkey::CheckStillPlays(const std::string& half) {
    Settle();
    playtest::Probe probe(_play);
    _play.Check(half + ": back in play", probe.IsShown("InGameScreen"));
    _play.Check(half + ": no advert is thought to be showing", !GameParametersHub::IsWatchingAd());
    _play.Check(half + ": time runs at its pace", _play.World().GetTime().timeScale == 1.0,
                fmt::format("time scale {}", _play.World().GetTime().timeScale));

    // The stick takes a finger: nothing open lies over it.
    const std::vector<engine::Joystick*> sticks = AllInScenes<engine::Joystick>(_play.World());
    bool held = false;
    if (!sticks.empty()) {
        const glm::vec2 finger{_play.ScreenSize().x * .5f, _play.ScreenSize().y * .22f};
        _play.Press(finger);
        _play.Frames(2);
        _play.MoveTo(finger + glm::vec2(0, 40));
        _play.Frames(2);
        held = sticks.front()->IsHeld();
        _play.Release();
        _play.Frames(2);
    }
    _play.Check(half + ": the stick takes a finger", held, "shown: " + ShownScreens());

    const glm::vec2 shownBefore = DoctorOnScreen();
    const glm::vec3 standBefore = _player.Position();
    const bool cured = CurePatient(half);
    _play.Check(half + ": the doctor walks to a patient and cures it", cured);
    // Where he ends up may lie near where he began; then a walk away shows whether the camera comes along.
    if (Flat(_player.Position(), standBefore) < kCameraWalk) {
        _player.WalkTo(standBefore + glm::vec3(3, 0, 0), .5f, 10);
        _player.WalkTo(standBefore + glm::vec3(0, 0, 3), .5f, 10);
    }
    const glm::vec2 shownAfter = DoctorOnScreen();
    const float walked = Flat(_player.Position(), standBefore);
    const float drift = glm::length(shownAfter - shownBefore) / _play.ScreenSize().y;
    _play.Check(half + ": the camera follows the doctor", walked >= kCameraWalk && drift < kCameraSlack,
                fmt::format("walked {:.1f} m, he shows {:.0f}% of the screen away from where he did", walked,
                            100 * drift));
    _play.Shot(half);
}

/// Error lines on the engine console, shown as they come and kept: the game writes one only for what
/// should not happen.
class ConsoleErrors {
public:
    ConsoleErrors() {
        engine::Console::SetSink(
            [this](engine::ConsoleLevel level, const std::string& line, const engine::Tracked*) {
                if (level == engine::ConsoleLevel::Info) return;
                const bool error = level == engine::ConsoleLevel::Error;
                std::fprintf(stderr, "%s%s\n", error ? "error: " : "warning: ", line.c_str());
                if (error) _lines.push_back(line);
            });
    }
    ~ConsoleErrors() { engine::Console::SetSink(nullptr); }
    const std::vector<std::string>& Lines() const { return _lines; }

private:
    std::vector<std::string> _lines;
};

void MonkeyScenario(Playtest& play) {
    ConsoleErrors console;
    const double minutes = play.Config().minutes > 0 ? play.Config().minutes : kDefaultMinutes;
    Monkey monkey(play, play.Config().seed);
    Player player(play);
    play.Check("early: in play", player.EnterPlay());
    monkey.Run("early", minutes / 2);

    // A late player: every room of the level bought, the tutorial long over, money in the wallet.
    // No staff, so that the patients wait for the doctor.
    testing_support::Purchases purchases = testing_support::ReadPurchases(play.World());
    purchases.hires.clear();
    play.Check("late: rooms to prepare", !purchases.zoneKeys.empty());
    if (!play.LaunchPrepared([&](const std::string& profile) {
            testing_support::WritePurchases(profile, purchases, kLateMoney);
            testing_support::WriteTutorialFinished(profile);
        }))
        return;
    play.Check("late: in play", Player(play).EnterPlay());
    monkey.Run("late", minutes / 2);
    play.Check("no error lines on the console", console.Lines().empty(),
               console.Lines().empty()
                   ? ""
                   : fmt::format("{}, the first: {}", console.Lines().size(), console.Lines().front()));
}

playtest::Register monkey("monkey", MonkeyScenario);

}  // namespace
