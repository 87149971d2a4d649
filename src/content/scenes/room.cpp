/*
 * Builds one room out of its layout: a turned root at the doorway, its hub, a buy pad if the room
 * is not open, then the shell, beds, staff and arrivals, and last the render chunk. The steps
 * share one RoomBuild and pass results on through the hub, so their order matters: arrivals look
 * there for the room's zone and staff manager, and the chunk needs both managers and the finished
 * meshes. The helpers turn plan coordinates into placed objects and a layout into its rectangle on
 * the ground.
 */
#include "content/scenes/room.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "content/scenes/buy_pad.h"
#include "content/scenes/room_parts.h"
#include "content/tables/game_tables.h"
#include "engine/canvas/canvas.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "framework/behaviours/bounce_enablers.h"
#include "hospital/chunks/chunk.h"
#include "hospital/config/costs_config.h"
#include "hospital/patients/patient_spawn_manager.h"
#include "hospital/rooms/model_container.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/staff/assistant_controller.h"
#include "hospital/staff/assistants_manager.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "hospital/zones/room_buy_trigger_controller.h"
#include "shell/level/level_link_hub.h"

namespace content {

namespace {
// The chunk's box stands on the floor: its centre is at half this height, so it reaches from 0 to
// 4.
constexpr float kChunkHeight = 4;
}  // namespace

// A room "A" and a group "Seats" give "A_Seats". BuildRoomArrivals uses this both for the waypoint
// rows and for the names the spawner is given, so the two agree only while both come from here.
std::string RoomBuild::GroupName(const char* group) const {
    return fmt::format("{}_{}", layout.name, group);
}

engine::Object& RoomBuild::Group(engine::Object& parent, const std::string& name) const {
    return *parent.CreateChild(name);
}

// Takes plan coordinates and a plan yaw and passes them through At and Yaw, then sets the result
// in the parent's space. An object made with a plain CreateChild skips that conversion.
engine::Object& RoomBuild::Place(engine::Object& parent, const std::string& name, glm::vec3 at,
                                 float yaw) const {
    engine::Object& object = *parent.CreateChild(name);
    object.SetLocalPosition(At(at));
    object.SetLocalEuler({0, Yaw(yaw), 0});
    return object;
}

// Finds the row by an exact match of the name and throws when there is none, so a layout whose
// name is not in the table stops the build.
const RoomModel& RoomRow(const std::string& name) {
    const auto world = engine::World::Current().GetResources().Load<ModelContainer>(kGameTables);
    for (const RoomModel* room : world->gameModel.Rooms())
        if (room->identifier == name) return *room;
    throw std::runtime_error(fmt::format("The world table has no room \"{}\"; add it to world.toml.", name));
}

models::Footprint RoomFootprint(const RoomLayout& layout) {
    // The room's corners, turned by its heading (which is a quarter turn).
    const float turn = glm::radians(layout.heading);
    // The y of these vectors holds world Z. At heading 0 the depth is (1, 0), along +X; at 90 it
    // is (0, -1), so a doorway at z = 5 gives a room that reaches to z = -10.2.
    const glm::vec2 depth{std::cos(turn), -std::sin(turn)}, across{std::sin(turn), std::cos(turn)};
    const glm::vec2 at{layout.doorway.x, layout.doorway.z};
    // Starts inside out, so that the first corner replaces both limits.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (float d : {0.f, room::kDepth})
        for (float w : {-plan::kHalfWidth, plan::kHalfWidth}) {
            const glm::vec2 corner = at + depth * d + across * w;
            lo = glm::min(lo, corner);
            hi = glm::max(hi, corner);
        }
    return {lo, hi};
}

namespace {

/// The room's render chunk: its fixed renderers and canvases, and the patients and staff who join it.
void AddChunk(const RoomBuild& room) {
    const models::Footprint area = RoomFootprint(room.layout);
    const glm::vec2 middle = (area.min + area.max) * .5f, size = area.max - area.min;
    engine::Object& object = *room.root.CreateChild("Chunk");
    object.SetPosition({middle.x, 0, middle.y});
    auto& chunk = object.AddComponent<Chunk>();
    chunk.bounds = {.center = {0, kChunkHeight * .5f, 0}, .size = {size.x, kChunkHeight, size.y}};
    // Staff are shown by their hire; the VIP assistant is always there.
    for (engine::MeshRenderer* renderer : room.root.GetComponentsInChildren<engine::MeshRenderer>(true))
        if (!renderer->GetObject().GetComponentInParent<AssistantController>(true))
            chunk.meshRenderers.emplace_back(renderer);
    for (engine::Canvas* canvas : room.root.GetComponentsInChildren<engine::Canvas>(true))
        chunk.canvasRenderers.emplace_back(canvas);
    // Both managers have to be in the hub by now, as they are used straight away. The link goes
    // both ways: each manager learns its chunk, and the chunk lists each manager.
    PatientSpawnManager* spawner = room.hub.patientSpawnManager.Get();
    AssistantsManager* staff = room.hub.coreAssistantManager.Get();
    spawner->relatedChunk = chunk;
    staff->relatedChunk = chunk;
    chunk.patientSpawnManagers = {spawner};
    chunk.assistantsManagers = {staff};
}

}  // namespace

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
    // An open room leaves sectorOpenZone unset, and BuildRoomArrivals takes that as the sign to
    // leave the spawner running from the start.
    if (!open) {
        const int* price = FindRow(costs->roomCost, layout.name);
        BuyableTriggerZone& zone = AddBuyPad(root, {.name = "RoomZone",
                                                    .icon = "🚪",
                                                    .price = price ? *price : 1,
                                                    .saveKey = RoomModel::kRoomKeyPrefix + layout.name});
        engine::Object& pad = zone.GetObject();
        pad.SetLocalPosition(plan::kRoomPad);
        // The identity rotation, in world space: it undoes the room's heading, so the pad faces
        // the same way in every room.
        pad.SetRotation(glm::quat(1, 0, 0, 0));
        pad.AddComponent<RoomBuyTriggerController>().roomName = layout.name;
        hub.sectorOpenZone = zone;
    }
    // Arrivals come after the staff, because they hand the spawner to the assistants' manager only
    // if the hub already has one. The chunk comes last, because it gathers the renderers and
    // canvases that exist at that moment.
    BuildRoomShell(room);
    BuildRoomBeds(room);
    BuildRoomStaff(room);
    BuildRoomArrivals(room);
    AddChunk(room);

    // Listed only once it is complete: an exception from an earlier step leaves no half-built room
    // in the level's list.
    level.multitons.emplace_back(hub);
    return hub;
}

}  // namespace content
