#include "content/scenes/reports.h"

#include "engine/scene/object.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/zones/room_buy_trigger_controller.h"
#include "hospital/zones/room_zone_buy_trigger_controller.h"
#include "services/ads/inter_controller.h"
#include "services/analytics/analytics_manager.h"
#include "shell/level/level_link_hub.h"

namespace content {

namespace {
template <class T>
void ListAll(engine::Object& stage, std::vector<engine::Ref<T>>& list) {
    for (T* item : stage.GetComponentsInChildren<T>(true)) list.emplace_back(*item);
}
}  // namespace

void AddLevelReporters(engine::Object& stage, LevelLinkHub& hub) {
    auto& scheduler = stage.CreateChild("InterController")->AddComponent<InterController>();
    auto& analytics = stage.CreateChild("Analytics")->AddComponent<AnalyticsManager>();
    analytics.gameSceneCounts = kGameSceneCounts;
    ListAll(stage, analytics.allBunks);
    ListAll(stage, analytics.allRooms);
    ListAll(stage, analytics.allRoomsZones);
    hub.modules.emplace_back(scheduler);
    hub.modules.emplace_back(analytics);
}

}  // namespace content
