/*
 * Builds the Shell scene in one callback: the bootstrapper and level objects, the services, the
 * economy and player shops, then the camera, the interface and the rewards. The bootstrapper is
 * created early and its references are filled in as their owners appear, so the order of the steps
 * follows who needs whom.
 */
#include "content/scenes/first_scene.h"

#include "content/scenes/camera_rig.h"
#include "content/scenes/player_shops.h"
#include "content/scenes/rewards.h"
#include "content/scenes/services.h"
#include "content/screens/screens.h"
#include "content/tables/game_tables.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/camera.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "engine/widgets/ui_root.h"
#include "framework/screen/resize_screen_handler.h"
#include "hospital/config/costs_config.h"
#include "hospital/config/game_configs.h"
#include "hospital/config/game_level_config.h"
#include "hospital/economy/economic_fixer_for_slow_players.h"
#include "hospital/economy/economic_manager.h"
#include "hospital/rooms/model_container.h"
#include "hospital/wallet/player_keys.h"
#include "hospital/wallet/player_money.h"
#include "progression/shops/player_shops_manager.h"
#include "shell/game/game.h"
#include "shell/level/level_manager.h"
#include "ui/screens/tkgui.h"

namespace content {

namespace {
/// Both wallets, the economy and the shell's tuning holder, which the bootstrapper registers.
GameConfigs& AddEconomy(engine::Scene& shell, const engine::Resources& resources) {
    engine::Object* economy = shell.CreateRoot("Economy");
    economy->AddComponent<PlayerMoney>();
    economy->AddComponent<PlayerKeys>();
    economy->AddComponent<EconomicManager>();
    economy->AddComponent<EconomicFixerForSlowPlayers>();
    auto& configs = economy->AddComponent<GameConfigs>();
    // All three tables are loaded from the same path; the type in the call tells them apart.
    configs.costsConfig = resources.Load<CostsConfig>(kGameTables);
    configs.gameConfig = resources.Load<GameLevelConfig>(kGameTables);
    configs.gameModel = resources.Load<ModelContainer>(kGameTables);
    return configs;
}
}  // namespace

void BuildShell(engine::World& world, bool verbose) {
    // The callback holds the world by reference and the flag by value, so the world must be alive
    // whenever the callback runs.
    world.Scenes().CreateScene("Shell", [&world, verbose](engine::Scene& shell) {
        // The retained-mode UI root, of the interface's height; the game's own screens are canvases, so it
        // stays empty until a second interface is hosted over it. It comes first, so that the screen-size
        // watcher finds it as it wakes.
        shell.CreateRoot("UI Root")->AddComponent<engine::widgets::UiRoot>();
        engine::Object* game = shell.CreateRoot("Game");
        auto& bootstrapper = game->AddComponent<Kelvane::Game>();
        bootstrapper.verbosity = verbose ? Verbosity::Verbose : Verbosity::None;
        bootstrapper.stripHtmlTags = true;  // the console shows plain text
        game->AddComponent<LevelLoader>();
        auto& levels = game->AddComponent<LevelManager>();
        game->AddComponent<Kelvane::ResizeScreenHandler>();
        levels.levelsPreset = world.GetResources().Load<LevelsPreset>("Levels");
        // The result is dereferenced at once, so the settings must be registered under this path
        // before the shell is built.
        BuildServices(shell, *world.GetResources().Load<ServiceSettings>(kServiceSettings));
        // The bootstrapper keeps plain addresses of components that live on other objects of this
        // scene.
        bootstrapper.gameConfigs = &AddEconomy(shell, world.GetResources());
        bootstrapper.playerShops = &AddPlayerShops(shell, world.GetResources());

        engine::Object* cameraObject = shell.CreateRoot("Main Camera");
        engine::Camera& camera = cameraObject->AddComponent<engine::Camera>();
        // This comes after the Camera component is added: PlaceCamera sets the field of view and
        // clip planes only on an object that already has one.
        PlaceCamera(*cameraObject, kHallCentre);
        camera.MakeMain();

        engine::Object* ui = shell.CreateRoot("UI");
        auto& manager = ui->AddComponent<Torvik::UI::TKGUI>();
        // This takes the camera's object, not its component, which is one reason the camera is
        // built before the interface.
        manager.mainCamera = cameraObject;
        screens::BuildScreens(*ui);
        // The rewards come last because they are given the bootstrapper, the level manager and the
        // UI object with its screens already built.
        BuildRewards(shell, bootstrapper, levels, *ui);
    });
}

}  // namespace content
