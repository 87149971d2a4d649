#pragma once
// The whole game on a profile that outlives restarts, with the wall clock set by the test: start at a local
// date and time, move the clock, restart later.

#include <optional>
#include <string>

#include "engine/canvas/button.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs_store.h"
#include "hospital/wallet/player_money.h"
#include "progression/calendar/player_static_data.h"
#include "shell/parameters/game_parameters_hub.h"
#include "support/app_fixture.h"
#include "ui/overlays/flying_items_overlay.h"
#include "ui/overlays/live_overlays.h"
#include "ui/screens/tkgui.h"

namespace testing_support {

class ProgressionTest : public AppTest {
protected:
    /// Seconds since the epoch of a UTC date and time.
    static double Utc(int year, int month, int day, int hour = 12, int minute = 0) {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        return static_cast<double>(timegm(&t));
    }
    /// Starts the game at that moment, and plays until the calendar's start-up sequence begins (the level is
    /// in, a touch has taken the lobby away and the remote settings have come); the local clock runs offset
    /// seconds ahead of UTC. Without the touch it plays on the lobby for that many seconds.
    void StartAt(double utc, std::optional<std::string> notification = std::nullopt, bool touch = true) {
        game = std::make_unique<app::GameApp>();
        app::LaunchConfig config;
        config.options.profile = profile.string();
        config.options.seed = 5;
        config.options.notification = std::move(notification);
        config.headless = true;
        config.draw = false;
        config.clock = std::make_unique<engine::ManualClock>(utc, offset);
        ASSERT_FALSE(game->Start(std::move(config)).has_value());
        if (!touch) return;
        bool touched = false;
        for (int frame = 0; frame < 600; ++frame) {
            if (PlayerStaticData* calendar = PlayerStaticData::i())
                if (calendar->IsInitialized()) return;
            if (!touched && Torvik::UI::TKGUI::i() && Shown<LobbyOverlay>()) {
                touched = true;
                TouchTheStick();
            }
            game->Frame(1.0 / 60);
        }
        FAIL() << "the start-up sequence never began";
    }
    /// Quits, and starts again that many seconds later.
    void RestartAfter(double seconds, std::optional<std::string> notification = std::nullopt) {
        const double now = Clock().NowUtc();
        game->Quit();
        game.reset();
        StartAt(now + seconds, std::move(notification));
    }
    /// A touch where the stick rests, as a player begins.
    void TouchTheStick() {
        engine::Input& input = game->World().GetInput();
        const glm::vec2 middle = input.ScreenSize() * glm::vec2(.5f, .3f);
        input.PointerDown(1, middle);
        game->Frame(1.0 / 60);
        input.PointerUp(1, middle);
    }
    engine::ManualClock& Clock() { return static_cast<engine::ManualClock&>(game->World().Clock()); }
    engine::PrefsStore& Prefs() { return game->World().Prefs(); }
    Torvik::UI::TKGUI& Gui() { return *Torvik::UI::TKGUI::i(); }
    template <class T>
    bool Shown() {
        T& screen = Gui().Get<T>();
        return screen.GetObject().ActiveSelf() && !screen.IsHiding();
    }
    /// Lands the icons in flight, with their rewards.
    void LandIcons() {
        Gui().Get<FlyingItemsOverlay>().ForceCompleteAll(true);
        Seconds(0.1);
    }
    static void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->interactable);
        button->onClick.Raise();
    }

    int64_t offset = 0;
};

}  // namespace testing_support
