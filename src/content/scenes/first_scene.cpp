#include "content/scenes/first_scene.h"

#include "content/scenes/camera_rig.h"
#include "content/scenes/services.h"
#include "content/screens/screens.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/camera.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "shell/game/game.h"
#include "shell/level/level_manager.h"
#include "ui/screens/tkgui.h"

namespace content {

void BuildShell(engine::World& world, bool verbose) {
    world.Scenes().CreateScene("Shell", [&world, verbose](engine::Scene& shell) {
        engine::Object* game = shell.CreateRoot("Game");
        auto& bootstrapper = game->AddComponent<Kelvane::Game>();
        bootstrapper.verbosity = verbose ? Verbosity::Verbose : Verbosity::None;
        bootstrapper.stripHtmlTags = true;  // the console shows plain text
        game->AddComponent<LevelLoader>();
        auto& levels = game->AddComponent<LevelManager>();
        levels.levelsPreset = world.GetResources().Load<LevelsPreset>("Levels");
        BuildServices(shell, *world.GetResources().Load<ServiceSettings>(kServiceSettings));

        engine::Object* cameraObject = shell.CreateRoot("Main Camera");
        engine::Camera& camera = cameraObject->AddComponent<engine::Camera>();
        PlaceCamera(*cameraObject, kHallCentre);
        camera.MakeMain();

        engine::Object* ui = shell.CreateRoot("UI");
        auto& manager = ui->AddComponent<Torvik::UI::TKGUI>();
        manager.mainCamera = cameraObject;
        screens::BuildScreens(*ui);
    });
}

}  // namespace content
