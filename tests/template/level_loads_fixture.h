/*
 * Prepares a running menu for tests that load levels and watch adverts. SetUp builds from the
 * bottom up: scenes and level manager, advert settings and wrapper, then the controllers, and last
 * it loads level 0 and waits. A test then acts on the transition controller and reads the loaded
 * scene's name and the lobby's count of showings.
 */
#pragma once
// The template interface over three small levels with house adverts: the level manager in the injection
// container, the transition screen, and a lobby that counts its showings.

#include <memory>
#include <string>

#include "engine/device/device.h"
#include "engine/device/local_adverts.h"
#include "engine/scene/resources.h"
#include "services/ads/ad_rewarded.h"
#include "services/ads/ad_settings.h"
#include "services/ads/ad_wrapper.h"
#include "shell/level/level_loader.h"
#include "shell/level/level_manager.h"
#include "shell/save/save_box_loader.h"
#include "template/template_fixture.h"
#include "template/transition/level_flow.h"
#include "template/transition/transition_controller.h"

namespace testing_support {

/// The screen every flow returns to.
class LobbyCounter : public Zelmora::Core::ISystem,
                     public Kelvane::IController,
                     public Kelvane::ILobbyScreen {
public:
    void AddedToEngine() override {}
    void RemovedFromEngine() override {}
    void Show() override { ++shows; }
    void Hide() override {}
    int shows = 0;
};

class LevelLoadsTest : public TemplateTest {
protected:
    static constexpr const char* kLevels[] = {"Run_A", "Run_B", "Run_C"};

    void SetUp() override {
        TemplateTest::SetUp();
        for (const char* name : kLevels)
            world->Scenes().Register(name, [](engine::Scene& s) { s.CreateRoot("Track"); });
        engine::Object* holder = scene->CreateRoot("Levels");
        // The holder stays off until the list of levels is filled, so its components come alive
        // with the list in place.
        holder->SetActive(false);
        holder->AddComponent<LevelLoader>();
        levels = &holder->AddComponent<LevelManager>();
        levels->levelsPreset = std::make_shared<LevelsPreset>();
        // This compares pointers, which works because name is taken from the same array. Run_A and
        // Run_B get true, Run_C false.
        for (const char* name : kLevels) levels->levelsPreset->levels.push_back({name, name != kLevels[2]});
        holder->SetActive(true);
        Zelmora::Inject::ZelInject::Container().RegisterSingleton<LevelManager>(*levels);

        auto settings = std::make_shared<Kelvane::AdSettings>();
        settings->android = {"rewarded-unit", "interstitial-unit", "banner-unit"};
        // Registered before the wrapper is added below, so the settings can be found from its
        // start.
        world->GetResources().Register<Kelvane::AdSettings>("Kelvane/AdSettings", settings);
        scene->CreateRoot("Adverts")->AddComponent<Kelvane::AdWrapper>();

        lobby = menu->Create<LobbyCounter>();
        transition = menu->Create<Kelvane::TransitionController>();
        levels->LoadLevel(0);
        Seconds(1);  // the level is in and an advert loaded
    }

    std::string Loaded() const { return levels->LastScene(); }
    // Needs the wrapper made in SetUp; the flag stays set for the rest of the test.
    void AdvertGone() { Kelvane::AdWrapper::Current()->hideRewarded = true; }
    // Time runs first, then the advert is closed. No frame follows, so a test has to step on
    // before it checks what the closing leads to.
    void WatchAdvert(double seconds) {
        Seconds(seconds);
        engine::device::Device::Adverts().CloseShowing();
    }

    LevelManager* levels = nullptr;
    std::shared_ptr<LobbyCounter> lobby;
    std::shared_ptr<Kelvane::TransitionController> transition;
};

}  // namespace testing_support
