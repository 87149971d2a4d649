#pragma once
// The first level as a player past the tutorial finds it, for tests that look into its rooms.

#include "content/scenes/levels.h"
#include "content/scenes/treatment.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "progression/tutorial/tutorial_scenario_controller.h"
#include "support/game_tables_fixture.h"
#include "support/prepared_profile.h"

namespace testing_support {

inline engine::Scene& FirstLevelPastTheTutorial(engine::World& world) {
    world.Prefs().SetInt(TutorialScenarioController::kStageKey, kTutorialFinished);
    RegisterGameTables(world);
    content::RegisterTreatmentTemplates(world.GetResources());
    return world.Scenes().CreateScene("Level0", content::BuildLevel0);
}

}  // namespace testing_support
