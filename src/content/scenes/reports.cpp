/*
 * Adds an InterController and an AnalyticsManager to a level and hands both to the hub as modules.
 * Analytics receives lists of the bunks, rooms, zones and assistants managers found under the
 * stage during the call, so the stage has to be filled first; later additions are not picked up.
 */
#include "content/scenes/reports.h"

#include <algorithm>
#include <memory>

#include "content/tables/game_tables.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/config/game_names_and_indexes_data.h"
#include "hospital/staff/assistants_manager.h"
#include "hospital/zones/room_buy_trigger_controller.h"
#include "hospital/zones/room_zone_buy_trigger_controller.h"
#include "services/ads/inter_controller.h"
#include "services/analytics/analytics_manager.h"
#include "shell/level/level_link_hub.h"

namespace content {

namespace {
template <class T>
void ListAll(engine::Object& stage, std::vector<engine::Ref<T>>& list) {
    // Appends without clearing, so filling the same list twice would repeat its entries.
    for (T* item : stage.GetComponentsInChildren<T>(true)) list.emplace_back(*item);
}
}  // namespace

void AddLevelReporters(engine::Object& stage, LevelLinkHub& hub) {
    auto& scheduler = stage.CreateChild("InterController")->AddComponent<InterController>();
    // The level's controller connects the analytics module found under it when the level starts.
    engine::Object* controller = stage.GetScene()->FindRoot("LevelController");
    // In a scene with no LevelController root, analytics hangs under the stage instead.
    engine::Object& analyticsParent = controller ? *controller : stage;
    auto& analytics = analyticsParent.CreateChild("Analytics")->AddComponent<AnalyticsManager>();
    analytics.gameSceneCounts = kGameSceneCounts;
    ListAll(stage, analytics.allBunks);
    ListAll(stage, analytics.allRooms);
    ListAll(stage, analytics.allRoomsZones);
    ListAll(stage, analytics.allAssistantsManagers);
    // Analytics numbers the rooms by the world table; a level that does not hand it the list gets it here.
    const bool listed = std::any_of(hub.parameters.begin(), hub.parameters.end(), [](const auto& asset) {
        // The cast tests the run-time type; a null entry or an asset of another type gives null
        // and does not count.
        return std::dynamic_pointer_cast<GameNamesAndIndexesData>(asset) != nullptr;
    });
    // An empty parameter list also counts as not listed, so the table is loaded then; a level that
    // brought its own keeps just that one.
    if (!listed)
        hub.parameters.push_back(
            engine::World::Current().GetResources().Load<GameNamesAndIndexesData>(kGameTables));
    // Nothing here looks for modules added earlier, so call this once for a level.
    hub.modules.emplace_back(scheduler);
    hub.modules.emplace_back(analytics);
}

}  // namespace content
