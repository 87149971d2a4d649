#include "playtest/template_host.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/widgets/ui_root.h"
#include "framework/core/zel_engine.h"
#include "framework/inject/zel_inject.h"
#include "playtest/playtest.h"
#include "playtest/runner_levels.h"
#include "shell/game/game.h"
#include "shell/level/level_manager.h"
#include "support/scene_query.h"
#include "template/core/menu.h"
#include "template/debriefing/debriefing_controller.h"
#include "template/flying/flying_coins_controller.h"
#include "template/flying/flying_labels_controller.h"
#include "template/game_over/game_over_controller.h"
#include "template/health_bars/health_bar_controller.h"
#include "template/hud_widgets/popup_notify.h"
#include "template/in_game/in_game_controller.h"
#include "template/leaderboard/leadboard_controller.h"
#include "template/lobby/lobby_controller.h"
#include "template/looks/views.h"
#include "template/minigames/minigames_controller.h"
#include "template/rate_us/rate_us_controller.h"
#include "template/settings/settings_controller.h"
#include "template/touch_stick/touch_stick_controller.h"
#include "template/transition/transition_controller.h"
#include "ui/overlays/live_overlays.h"
#include "ui/screens/tkgui.h"

namespace playtest {

namespace {
constexpr const char* kShellScene = "Shell";

template <class T>
T* InShell() {
    engine::Scene* shell = engine::World::Current().Scenes().Find(kShellScene);
    if (!shell) return nullptr;
    for (int i = 0; i < shell->RootCount(); ++i)
        if (T* found = shell->Root(i)->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}
}  // namespace

TemplateHost& HostTemplate(Playtest& play) {
    engine::World& world = play.World();
    Kelvane::looks::RegisterTemplates(world.GetResources());
    // The runner levels stand in for the hospital's: the bootstrapper loads the first of them as it starts.
    std::shared_ptr<LevelsPreset> runners = runner::RegisterLevels(world);
    LevelManager* levels = InShell<LevelManager>();
    levels->levelsPreset = runners;
    engine::Scene* shell = world.Scenes().Find(kShellScene);
    return shell->CreateRoot("Template Host")->AddComponent<TemplateHost>();
}

void TemplateHost::Start() {
    // After the bootstrapper's start, which has begun loading the first level.
    Kelvane::Game* game = InShell<Kelvane::Game>();
    engine::widgets::UiRoot* root = InShell<engine::widgets::UiRoot>();
    game->SetUiRoot(root);
    // The menu's screens draw over the game's HUD and windows, and under its toast, its flying icons, the
    // advert card and the loading screen, which take the pointer where they show.
    Torvik::UI::TKGUI& screens = *Torvik::UI::TKGUI::i();
    root->sortingOrder =
        screens.Get<NotifyOverlay>().GetObject().GetComponent<engine::Canvas>()->sortingOrder - 1;
    Zelmora::Inject::ZelInject::Container().RegisterSingleton<engine::widgets::UiRoot>(*root);
    // The menu's floating stick stands in for the game's.
    screens.Get<JoystickOverlay>().GetObject().SetActive(false);
    _menu = Zelmora::Core::ZelEngine::Add(std::make_shared<Kelvane::Menu>());
    CreateControllers();
    // The menu's lobby replaces the game's own: this callback takes the place of the bootstrapper's.
    engine::Ref<TemplateHost> self(this);
    game->GetLevelManager()->OnLoaded([self] {
        if (self) self->ShowLobby();
    });
}

void TemplateHost::CreateControllers() {
    // The level-complete screen finds the coins and the HUD as it joins, so they come before it.
    Kelvane::Menu& menu = *_menu;
    menu.Create<Kelvane::TouchStickController>();
    menu.Create<Kelvane::HealthBarController>();
    menu.Create<Kelvane::PopupNotifyController>();
    menu.Create<Kelvane::FlyingCoinsController>();
    menu.Create<Kelvane::FlyingLabelsController>();
    menu.Create<Kelvane::InGameController>();
    menu.Create<Kelvane::TransitionController>();
    menu.Create<Kelvane::LeadboardController>();
    menu.Create<Kelvane::GameOverController>();
    menu.Create<Kelvane::DebriefingController>();
    menu.Create<Kelvane::RateUsController>();
    menu.Create<Kelvane::SettingsController>();
    menu.Create<Kelvane::MinigamesConroller>();
    auto lobby = menu.Create<Kelvane::LobbyController>();
    // The lobby's settings button leaves the lobby; the host opens the settings there, and their close
    // brings the lobby back.
    lobby->View()->EventSettings.Subscribe(this, [] {
        if (auto settings = Kelvane::FindController<Kelvane::SettingsController>())
            settings
                ->OnNext([] {
                    if (auto back = Kelvane::FindController<Kelvane::LobbyController>()) back->Show();
                })
                .Show();
    });
}

void TemplateHost::ShowLobby() {
    if (Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i()) screens->Get<LoadingOverlay>().Hide();
    Kelvane::FindController<Kelvane::LobbyController>()->Show();
    _lobbyShown = true;
}

}  // namespace playtest
