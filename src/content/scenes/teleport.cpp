/*
 * Builds teleport gates and the priced pad that opens the way to the next level. AddTeleportGate
 * makes one gate from a model, two solid pillars and a trigger field that carries the
 * LevelSwitcher. AddOnwardTeleport looks up the price, adds the pad and a hidden gate, and lists
 * both with the room hub, through which a purchase reaches the gate.
 */
#include "content/scenes/teleport.h"

#include <fmt/format.h>
#include <array>

#include "content/models/arrivals.h"
#include "content/models/shapes.h"
#include "content/scenes/buy_pad.h"
#include "content/tables/game_tables.h"
#include "engine/core/console.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "hospital/zones/level_switcher.h"
#include "shell/level/level_manager.h"

namespace content {

namespace {
constexpr std::array kGlows = {engine::Color::Hex("2FC7CF"), engine::Color::Hex("9B6BFF"),
                               engine::Color::Hex("FF9F3D"), engine::Color::Hex("3D9BFF")};
// The gate's measures, as its model has them.
constexpr float kPillarSpan = 1.9f, kPillarWidth = .36f, kPillarHeight = 1.45f;
constexpr glm::vec3 kField{1.3f, 2, .5f};
constexpr float kShadow = 1.1f;
constexpr const char* kPadIcon = "🌀";
}  // namespace

// The glows repeat after four levels: index 5 gives 5 % 4 = 1, the second colour.
engine::Color LevelGlow(int levelIndex) {
    return kGlows[static_cast<size_t>(levelIndex) % kGlows.size()];
}

engine::Object& AddTeleportGate(engine::Object& parent, glm::vec3 at, float yaw, int levelIndex) {
    engine::Object& gate = *parent.CreateChild(fmt::format("Teleport To Level {}", levelIndex));
    gate.SetPosition(at);
    gate.SetEuler({0, yaw, 0});
    models::AddMesh(gate, "Model", models::TeleportGate(LevelGlow(levelIndex)))
        .AddComponent<engine::BlobShadow>()
        .radius = kShadow;
    // Side is -1, then 1, which puts the pillars at x -.95 and .95. With a width of .36 their
    // inner faces are at .77 either way, so the field, reaching .65, stays clear of them.
    for (int side = -1; side <= 1; side += 2) {
        engine::Object* pillar = gate.CreateChild(side < 0 ? "PillarLeft" : "PillarRight");
        pillar->SetLocalPosition({static_cast<float>(side) * kPillarSpan * .5f, 0, 0});
        auto& solid = pillar->AddComponent<engine::BoxCollider>();
        solid.size = {kPillarWidth, kPillarHeight, kPillarWidth};
        solid.center = {0, kPillarHeight * .5f, 0};
    }
    engine::Object& field = *gate.CreateChild("Field");
    auto& trigger = field.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = kField;
    trigger.center = {0, kField.y * .5f, 0};
    // On the same object as the trigger collider, since triggers tell only the behaviours of their
    // own object.
    field.AddComponent<LevelSwitcher>().levelIndex = levelIndex;
    return gate;
}

// Level 1 gives "Teleport_Level_1_To_2". Purchases are saved under this text, so a changed format
// would no longer find the old ones.
std::string OnwardTeleportKey(int level) {
    return fmt::format("Teleport_Level_{}_To_{}", level, level + 1);
}

OnwardTeleport AddOnwardTeleport(engine::Object& parent, RoomLinkHub& hub, int level, glm::vec3 padAt,
                                 glm::vec3 gateAt, float yaw) {
    const auto prices = engine::World::Current().GetResources().Load<TeleportPrices>(kGameTables);
    // Tables that fail to load count as a price of 0, and so take the same path as a level without
    // one.
    int price = prices ? prices->Onward(level) : 0;
    // Without a price from the tables the pad is shown locked, so that it never sells for nothing, and the
    // rest of the level is still built.
    const bool priced = price > 0;
    if (!priced) {
        engine::Console::Error(
            fmt::format("level {} has no keys price for its teleport onward in the tables", level));
        // Merely a positive number for the pad to hold; the locked flag below is what keeps it
        // from selling.
        price = 1;
    }
    OnwardTeleport onward;
    onward.pad = &AddBuyPad(parent, {.name = fmt::format("TeleportZone To Level {}", level + 1),
                                     .at = padAt,
                                     .icon = kPadIcon,
                                     .currency = MoneyType::Key,
                                     .price = price,
                                     .saveKey = OnwardTeleportKey(level),
                                     .locked = !priced});
    onward.gate = &AddTeleportGate(parent, gateAt, yaw, level + 1);
    onward.gate->SetActive(false);
    // The pad and its gate are appended together so that the hub's two lists stay in step. Adding
    // to one list alone would shift the pairs that come after it.
    hub.sectorOnAnotherSceneOpenZones.emplace_back(onward.pad);
    hub.teleportToAnotherScenes.emplace_back(onward.gate);
    return onward;
}

}  // namespace content
