#include "content/scenes/room.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "content/scenes/buy_pad.h"
#include "content/scenes/room_parts.h"
#include "content/tables/game_tables.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "framework/behaviours/bounce_enablers.h"
#include "hospital/config/costs_config.h"
#include "hospital/rooms/model_container.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "hospital/zones/room_buy_trigger_controller.h"
#include "shell/level/level_link_hub.h"

namespace content {

std::string RoomBuild::GroupName(const char* group) const {
    return fmt::format("{}_{}", layout.name, group);
}

engine::Object& RoomBuild::Place(engine::Object& parent, const std::string& name, glm::vec3 at,
                                 float yaw) const {
    engine::Object& object = *parent.CreateChild(name);
    object.SetLocalPosition(at);
    object.SetLocalEuler({0, yaw, 0});
    return object;
}

const RoomModel& RoomRow(const std::string& name) {
    const auto world = engine::World::Current().GetResources().Load<ModelContainer>(kGameTables);
    for (const RoomModel* room : world->gameModel.Rooms())
        if (room->identifier == name) return *room;
    throw std::runtime_error(fmt::format("The world table has no room \"{}\"; add it to world.toml.", name));
}

models::Footprint RoomFootprint(const RoomLayout& layout) {
    // The room's corners, turned by its heading (which is a quarter turn).
    const float turn = glm::radians(layout.heading);
    const glm::vec2 depth{std::cos(turn), -std::sin(turn)}, across{std::sin(turn), std::cos(turn)};
    const glm::vec2 at{layout.doorway.x, layout.doorway.z};
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (float d : {0.f, room::kDepth})
        for (float w : {-plan::kHalfWidth, plan::kHalfWidth}) {
            const glm::vec2 corner = at + depth * d + across * w;
            lo = glm::min(lo, corner);
            hi = glm::max(hi, corner);
        }
    return {lo, hi};
}

RoomLinkHub& BuildRoom(engine::Object& parent, LevelLinkHub& level, MovementManagement& points,
                       const RoomLayout& layout, bool open) {
    const auto costs = engine::World::Current().GetResources().Load<CostsConfig>(kGameTables);
    engine::Object& root = *parent.CreateChild(fmt::format("Room {}", layout.name));
    root.SetPosition(layout.doorway);
    root.SetEuler({0, layout.heading, 0});
    auto& hub = root.AddComponent<RoomLinkHub>();
    hub.roomName = layout.name;
    // What the room's purchase brings into view; the hub finds it on its own object.
    root.AddComponent<BounceEnablersManager>();

    const RoomBuild room{.layout = layout,
                         .model = RoomRow(layout.name),
                         .costs = *costs,
                         .root = root,
                         .hub = hub,
                         .level = level,
                         .points = points,
                         .open = open};
    if (!open) {
        const int* price = FindRow(costs->roomCost, layout.name);
        BuyableTriggerZone& zone = AddBuyPad(root, {.name = "RoomZone",
                                                    .icon = "🚪",
                                                    .price = price ? *price : 1,
                                                    .saveKey = RoomModel::kRoomKeyPrefix + layout.name});
        engine::Object& pad = zone.GetObject();
        pad.SetLocalPosition(plan::kRoomPad);
        pad.SetRotation(glm::quat(1, 0, 0, 0));
        pad.AddComponent<RoomBuyTriggerController>().roomName = layout.name;
        hub.sectorOpenZone = zone;
    }
    BuildRoomShell(room);
    BuildRoomBeds(room);
    BuildRoomStaff(room);
    BuildRoomArrivals(room);

    level.multitons.emplace_back(hub);
    return hub;
}

}  // namespace content
