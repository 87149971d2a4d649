/*
 * Turns the level table into a checked list of scenes, registers a builder for each scene with the
 * world, and adds the parts that level scenes share. ReadLevels and RegisterLevels look names up
 * in the same map, so the check in the first is what lets the second use at().
 */
#include "content/scenes/levels.h"

#include <fmt/format.h>

#include <functional>
#include <map>

#include "content/tables/table_file.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "hospital/chunks/chunk_system.h"
#include "hospital/props/chill_zone_manager.h"
#include "hospital/rooms/level_controller.h"
#include "shell/level/level_link_hub.h"

namespace content {

namespace {
// Made on the first call and kept for good, so the reference stays valid. A new level needs an
// entry here as well as a row in the table.
const std::map<std::string, std::function<void(engine::Scene&)>>& Builders() {
    static const std::map<std::string, std::function<void(engine::Scene&)>> builders{
        {"Level_0", BuildLevel0},
        {"Level_1", BuildLevel1},
        {"Level_2", BuildLevel2},
        {"Level_3", BuildLevel3}};
    return builders;
}
}  // namespace

std::shared_ptr<LevelsPreset> ReadLevels(const TableFile& table) {
    auto preset = std::make_shared<LevelsPreset>();
    const int count = table.Count("level");
    if (count == 0) table.Fail("level", "at least one [[level]]");
    for (int i = 0; i < count; ++i) {
        const std::string key = fmt::format("level[{}]", i);
        LevelsPreset::LevelItem item{table.String(key + ".scene"), table.Bool(key + ".random")};
        // A name without a builder is reported against its own key, such as level[2].scene, rather
        // than surfacing later in RegisterLevels, where at() would throw without naming the row.
        if (!Builders().contains(item.sceneName))
            table.Fail(key + ".scene", fmt::format("the name of a level scene, such as \"Level_0\""));
        preset->levels.push_back(item);
    }
    return preset;
}

ChunkSystem& AddChunkSystem(engine::Object& hubObject) {
    constexpr int kViewCorners = 4;
    auto& chunks = hubObject.AddComponent<ChunkSystem>();
    for (int i = 0; i < kViewCorners; ++i) chunks.camPoints.emplace_back(hubObject.CreateChild("CamPoint"));
    return chunks;
}

ChillZoneManager& AddChillZone(LevelLinkHub& hub, engine::MeshRenderer& tvPicture) {
    constexpr float kPictureSpeed = .25f;  // bands a second
    auto& chill = tvPicture.GetObject().AddComponent<ChillZoneManager>();
    chill.tvScreen = tvPicture;
    chill.tvScreenMoveOffsetSpeed = kPictureSpeed;
    // The component sits on the TV picture's object; the hub only lists it.
    hub.modules.emplace_back(&chill);
    return chill;
}

void AddLevelController(engine::Scene& scene) {
    scene.CreateRoot("LevelController")->AddComponent<LevelController>();
}

void RegisterLevels(engine::World& world, const LevelsPreset& levels) {
    for (const auto& level : levels.levels)
        world.Scenes().Register(level.sceneName, Builders().at(level.sceneName));
}

}  // namespace content
