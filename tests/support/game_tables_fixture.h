#pragma once
// The game's own tables, registered with a test's World as the game does at start, for tests that build the
// levels.

#include <memory>

#include "app/game_app.h"
#include "content/tables/game_tables.h"
#include "engine/scene/world.h"
#include "shell/level/levels_preset.h"

namespace testing_support {

inline void RegisterGameTables(engine::World& world) {
    content::RegisterGameTables(
        world.GetResources(),
        content::ReadGameTables(app::GameApp::DefaultAssets() / "tables", std::make_shared<LevelsPreset>()));
}

}  // namespace testing_support
