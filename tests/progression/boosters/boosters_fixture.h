#pragma once
// The whole game with level 0 as it is built, its boosters and its minigames among it, for a player past the
// tutorial, on remote timings short enough to watch: each booster is first offered 5 s after the level
// starts and runs 3 s.

#include <string>

#include "engine/device/device.h"
#include "progression/boosters/in_game_bonuses.h"
#include "shell/level/level_link_hub.h"
#include "shell/parameters/game_parameters_hub.h"
#include "support/app_fixture.h"
#include "support/prepared_profile.h"
#include "ui/overlays/in_game_bonuses_overlay.h"
#include "ui/screens/tkgui.h"

namespace testing_support {

class BoostersTest : public AppTest {
protected:
    static constexpr double kDelay = 5, kDuration = 3;

    void SetUp() override {
        AppTest::SetUp();
        WriteProfileFile("remote-config.json", R"({"BonusRS": "2|3|15", "BonusVipDay": "0203201520"})");
        WriteTutorialFinished(profile);
        StartDrawn(Drawn());
        ASSERT_TRUE(Within(5, [this] { return Module() != nullptr; })) << "the level has its boosters";
        levelStart = Now();
    }

    /// Pictures are drawn when BEDSIDE_SCREEN_SHOTS names a folder for them.
    virtual bool Drawn() const { return false; }
    void StartDrawn(bool draw) {
        game = std::make_unique<app::GameApp>();
        app::LaunchConfig config;
        config.options.profile = profile.string();
        config.options.seed = 5;
        config.options.width = 414;
        config.options.height = 896;
        config.headless = true;
        config.draw = draw;
        config.clock = std::make_unique<engine::ManualClock>();
        ASSERT_FALSE(game->Start(std::move(config)).has_value());
    }

    InGameBonuses* Module() {
        LevelLinkHub* hub = LevelLinkHub::i();
        return hub ? hub->GetModule<InGameBonuses>() : nullptr;
    }
    InGameBonus& Record(const std::string& name) { return *Module()->GetBonus(name); }
    UniversalIGBonus& Button(const std::string& name) {
        return *Torvik::UI::TKGUI::i()->Get<InGameBonusesOverlay>().GetUIBonus(name);
    }
    double Now() { return game->World().GetTime().time; }

    template <class F>
    bool Within(double seconds, F condition) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (condition()) return true;
            game->Frame(1.0 / 60);
        }
        return condition();
    }
    /// Seconds of game time until the condition holds, or -1.
    template <class F>
    double TimeUntil(double limit, F condition) {
        const double from = Now();
        return Within(limit, condition) ? Now() - from : -1;
    }

    double levelStart = 0;
};

}  // namespace testing_support
