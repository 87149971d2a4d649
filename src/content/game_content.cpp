/*
 * Loads the game's texts and tables from the assets folder and registers them with the World's
 * resources, where scenes can find them by key. Install must run before BuildFirstScene, and any
 * exception it throws leaves the World partly filled, so the caller should discard that World.
 */
#include "content/game_content.h"

#include <fmt/format.h>

#include "content/scenes/doctor.h"
#include "content/scenes/first_scene.h"
#include "content/scenes/levels.h"
#include "content/scenes/services.h"
#include "content/scenes/treatment.h"
#include "content/tables/game_tables.h"
#include "content/tables/minigame_tables.h"
#include "content/tables/table_file.h"
#include "engine/canvas/localization.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"

namespace content {

namespace {
constexpr const char* kLanguages[] = {"en", "zh"};
}  // namespace

void Install(engine::World& world, const ContentConfig& config) {
    // Both languages are checked, not just the chosen one, so a broken translation stops the start
    // whichever language is played.
    for (const char* language : kLanguages) {
        const auto file = config.assets / "lang" / fmt::format("{}.toml", language);
        if (!std::filesystem::exists(file))
            throw TableError(
                fmt::format("{}: the file is missing; rebuild or reinstall the game", file.string()));
        TableFile check(file);  // the same reader the tables use, for its line numbers
        (void)check;
    }
    engine::Localization::SetLanguage(config.language);

    // Read first because the game tables are built against the levels. The same shared object
    // serves the registry, the level scenes and the tables.
    auto levels = ReadLevels(TableFile(config.assets / "tables" / "levels.toml"));
    world.GetResources().Register<LevelsPreset>("Levels", levels);
    RegisterLevels(world, *levels);
    RegisterGameTables(world.GetResources(), ReadGameTables(config.assets / "tables", levels));
    RegisterMinigameTables(world.GetResources(),
                           ReadMinigameTables(TableFile(config.assets / "tables" / "minigames.toml")));

    auto services = std::make_shared<ServiceSettings>(
        ReadServiceSettings(TableFile(config.assets / "settings" / "services.toml")));
    // The adverts part gets a key of its own besides the whole settings, so code that asks for it
    // needn't know ServiceSettings.
    world.GetResources().Register<Kelvane::AdSettings>("Kelvane/AdSettings", services->adverts);
    world.GetResources().Register<ServiceSettings>(kServiceSettings, services);
    RegisterDoctorTemplates(world.GetResources());
    RegisterTreatmentTemplates(world.GetResources());
}

void BuildFirstScene(engine::World& world, const ContentConfig& config) {
    BuildShell(world, config.verbose);
}

}  // namespace content
