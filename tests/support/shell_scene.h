#pragma once
// The first scene as a start needs it: the remote defaults that the bootstrapper reads strictly, the
// bootstrapper with its level loading over the given scenes, and the loading, lobby, HUD and stick screens.

#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene.h"
#include "engine/widgets/joystick.h"
#include "services/remote/remote_config.h"
#include "shell/game/game.h"
#include "shell/level/level_manager.h"
#include "ui/overlays/live_overlays.h"
#include "ui/screens/tkgui.h"

namespace testing_support {

/// The live HUD under the screen manager's object, its counters in place.
inline InGameScreen& BuildTestHud(engine::Object& ui) {
    engine::Object* hudObject = ui.CreateChild("Hud");
    auto& hud = hudObject->AddComponent<InGameScreen>();
    hud.uIEntity = Torvik::UI::UIEntity::Level;
    hud._cashText = &hudObject->CreateChild("Cash")->AddComponent<engine::Text>();
    hud._keysText = &hudObject->CreateChild("Keys")->AddComponent<engine::Text>();
    hud._ticketsText = &hudObject->CreateChild("Tickets")->AddComponent<engine::Text>();
    return hud;
}

/// Returns the HUD, its counters in place.
inline InGameScreen& BuildTestShell(engine::Scene& shell, const std::vector<std::string>& levelScenes) {
    using Torvik::UI::UIEntity;
    auto& remote = shell.CreateRoot("RemoteConfig")->AddComponent<Kelvane::RemoteConfig>();
    using Kind = Kelvane::RemoteConfig::Kind;
    remote.configs = {{Kind::Config, "BonusRS", "60|45|15"},
                      {Kind::Config, "BonusVipDay", "9060150515"},
                      {Kind::Config, "Balance", "10|0|20|40"},
                      {Kind::Config, "DailyRewards", "112"}};
    engine::Object* game = shell.CreateRoot("Game");
    game->AddComponent<Kelvane::Game>();
    game->AddComponent<LevelLoader>();
    auto& levels = game->AddComponent<LevelManager>();
    levels.levelsPreset = std::make_shared<LevelsPreset>();
    for (const auto& scene : levelScenes) levels.levelsPreset->levels.push_back({scene});
    engine::Object* ui = shell.CreateRoot("UI");
    ui->AddComponent<engine::Canvas>();
    ui->AddComponent<Torvik::UI::TKGUI>();
    ui->CreateChild("Loading")->AddComponent<LoadingOverlay>().uIEntity = UIEntity::Loading;
    ui->CreateChild("Lobby")->AddComponent<LobbyOverlay>().uIEntity = UIEntity::MainMenu;
    InGameScreen& hud = BuildTestHud(*ui);
    engine::Object* stickObject = ui->CreateChild("Stick");
    auto& stick = stickObject->AddComponent<JoystickOverlay>();
    stick.uIEntity = UIEntity::Other;
    stick.immunityToHiding = true;
    stickObject->AddComponent<engine::RectTransform>().Stretch();
    stick.joystick = &stickObject->AddComponent<engine::Joystick>();
    return hud;
}

}  // namespace testing_support
