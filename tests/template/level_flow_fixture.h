#pragma once
// The template interface as a host runs it over runner levels: three level scenes behind a level manager,
// the remote keys of the interstitials, advertising on the house adverts, and the menu's controllers in the
// order the host makes them. The leaderboard, the transition and game-over screens, the HUD's cash and
// restart bars and the needle are made elsewhere; here small stand-ins of the screens with their operations
// take their places and write down how they were used; the HUD's and the debriefing's widgets are the real
// ones.

#include <memory>
#include <string>
#include <vector>

#include "engine/device/device.h"
#include "engine/device/local_adverts.h"
#include "engine/scene/resources.h"
#include "framework/delayed/zel_delayed.h"
#include "services/ads/ad_settings.h"
#include "services/ads/ad_wrapper.h"
#include "services/remote/remote_config.h"
#include "shell/level/level_loader.h"
#include "shell/save/save_box_loader.h"
#include "template/core/screen_links.h"
#include "template/debriefing/debriefing_controller.h"
#include "template/flying/flying_coins_controller.h"
#include "template/health_bars/health_bar_controller.h"
#include "template/hud_widgets/hud_bars.h"
#include "template/hud_widgets/hud_pieces.h"
#include "template/in_game/in_game_controller.h"
#include "template/lobby/lobby_controller.h"
#include "template/template_fixture.h"
#include "template/touch_stick/touch_stick_controller.h"

namespace testing_support {

/// A screen of the menu with nothing to make.
struct FakeScreen : Zelmora::Core::ISystem, Kelvane::IController {
    void AddedToEngine() override {}
    void RemovedFromEngine() override {}
    void Hide() override {}
};

struct FakeLeadboard : FakeScreen, Kelvane::ILeadboardScreen {
    std::vector<std::pair<int, int>> ranges;
    int shows = 0;
    std::function<void()> next;
    FakeLeadboard& SetRange(int aFrom, int aTo) override {
        ranges.emplace_back(aFrom, aTo);
        return *this;
    }
    FakeLeadboard& OnNext(std::function<void()> aCallback) override {
        next = std::move(aCallback);
        return *this;
    }
    void Show() override { ++shows; }
    /// The player taps Next.
    void Next() {
        auto run = std::move(next);
        next = nullptr;
        if (run) run();
    }
};

/// Fades in over 0.25 s after the delay, like the real screen.
struct FakeTransition : FakeScreen, Kelvane::ITransitionScreen {
    static constexpr float kFade = 0.25f;
    int shows = 0, hides = 0;
    std::vector<float> delays;
    std::function<void()> shown;
    FakeTransition& Show(float aDelay) override {
        ++shows;
        delays.push_back(aDelay);
        Zelmora::Core::ZelDelayed::Call(aDelay + kFade, [this] {
            auto run = std::move(shown);
            shown = nullptr;
            if (run) run();
        });
        return *this;
    }
    void Show() override { Show(0); }
    void Hide() override { ++hides; }
    FakeTransition& OnShowComplete(std::function<void()> aCallback) override {
        shown = std::move(aCallback);
        return *this;
    }
};

struct FakeGameOver : FakeScreen, Kelvane::IGameOverScreen {
    int shows = 0;
    void Show() override { ++shows; }
};

class LevelFlowTest : public TemplateTest {
protected:
    static constexpr const char* kLevels[] = {"Run_1", "Run_2", "Run_3"};

    void SetUp() override {
        TemplateTest::SetUp();
        for (const char* name : kLevels)
            world->Scenes().Register(name, [](engine::Scene& level) { level.CreateRoot("Stage"); });
        engine::Object* levelsObject = scene->CreateRoot("Levels");
        levelsObject->AddComponent<LevelLoader>();
        levels = &levelsObject->AddComponent<LevelManager>();
        levels->levelsPreset = std::make_shared<LevelsPreset>();
        // The last level is never drawn at random, so that a random load shows.
        for (const char* name : kLevels) levels->levelsPreset->levels.push_back({name, name != kLevels[2]});
        container->RegisterSingleton<LevelManager>(*levels);

        remote = &scene->CreateRoot("RemoteConfig")->AddComponent<Kelvane::RemoteConfig>();
        using Kind = Kelvane::RemoteConfig::Kind;
        remote->configs = {{Kind::Config, "InterDebrief", "after"}, {Kind::Config, "InterFromLvl", "3"}};
        auto adverts = std::make_shared<Kelvane::AdSettings>();
        adverts->android = {"rewarded", "interstitial", "banner"};
        world->GetResources().Register<Kelvane::AdSettings>("Kelvane/AdSettings", adverts);
        scene->CreateRoot("AdWrapper")->AddComponent<Kelvane::AdWrapper>();

        stick = menu->Create<Kelvane::TouchStickController>();
        healthBars = menu->Create<Kelvane::HealthBarController>();
        coins = menu->Create<Kelvane::FlyingCoinsController>();
        hud = menu->Create<Kelvane::InGameController>();
        leadboard = menu->Create<FakeLeadboard>();
        transition = menu->Create<FakeTransition>();
        gameOver = menu->Create<FakeGameOver>();
        lobby = menu->Create<Kelvane::LobbyController>();
        debriefing = menu->Create<Kelvane::DebriefingController>();
        cashBar = Kelvane::Link<Kelvane::CashBar>(hud->View()->cashBar);
        restartBar = Kelvane::Link<Kelvane::ButtonsBar>(hud->View()->buttonsBar);
        roller = Kelvane::Link<Kelvane::RollerEnlarger>(debriefing->View()->roller);
        levels->LoadLevel(0);
        Seconds(1);  // loaded, and the adverts too
    }

    Kelvane::SaveBox Profile() const { return Kelvane::SaveBoxLoader::Load(); }
    void SetProfile(int levelIndex, int coinsHeld = 0) {
        Kelvane::SaveBox box = Kelvane::SaveBoxLoader::Load();
        box.levelIndex = levelIndex;
        box.displayLevelIndex = levelIndex + 1;
        box.coins = coinsHeld;
        Kelvane::SaveBoxLoader::Write(box);
    }
    void SetRemote(const std::string& debrief, const std::string& fromLevel) {
        remote->configs[0].defaultValue = debrief;
        remote->configs[1].defaultValue = fromLevel;
    }
    std::string LoadedLevel() const { return levels->LastScene(); }
    /// The advert on the screen is closed after that long; a rewarded one pays from 5 s on.
    void CloseAdvert(double afterSeconds) {
        Seconds(afterSeconds);
        engine::device::Device::Adverts().CloseShowing();
        Frames(2);
    }

    LevelManager* levels = nullptr;
    Kelvane::RemoteConfig* remote = nullptr;
    std::shared_ptr<Kelvane::TouchStickController> stick;
    std::shared_ptr<Kelvane::HealthBarController> healthBars;
    std::shared_ptr<Kelvane::FlyingCoinsController> coins;
    std::shared_ptr<Kelvane::InGameController> hud;
    std::shared_ptr<FakeLeadboard> leadboard;
    std::shared_ptr<FakeTransition> transition;
    std::shared_ptr<FakeGameOver> gameOver;
    std::shared_ptr<Kelvane::LobbyController> lobby;
    std::shared_ptr<Kelvane::DebriefingController> debriefing;
    Kelvane::CashBar* cashBar = nullptr;
    Kelvane::ButtonsBar* restartBar = nullptr;
    Kelvane::RollerEnlarger* roller = nullptr;
};

}  // namespace testing_support
