#pragma once
// The level scenes: the list read from its table, and the code that builds each scene.

#include <glm/vec3.hpp>
#include <memory>

#include "shell/level/levels_preset.h"

namespace engine {
class Object;
class World;
class Scene;
}  // namespace engine

class ChillZoneManager;
class ChunkSystem;
class LevelLinkHub;

namespace engine {
class MeshRenderer;
}

namespace content {

class TableFile;

/// The level list; a level without a builder in this build is an error of the table.
std::shared_ptr<LevelsPreset> ReadLevels(const TableFile& table);
/// Registers a builder for every scene of the list.
void RegisterLevels(engine::World& world, const LevelsPreset& levels);

void BuildLevel0(engine::Scene& scene);
void BuildLevel1(engine::Scene& scene);
void BuildLevel2(engine::Scene& scene);
void BuildLevel3(engine::Scene& scene);
/// Where every hall's gate onward comes up: before the street doors, off the ways between the doorways and
/// the shops, which a step into the gate would cut short.
inline constexpr glm::vec3 kOnwardTeleportSpot{-8.6f, 0, -.6f};

/// The chunk system on the level's hub, with the four points where the camera's view meets the ground.
ChunkSystem& AddChunkSystem(engine::Object& hubObject);

/// The chill zone's module on the level's hub, scrolling the picture of its TV.
ChillZoneManager& AddChillZone(LevelLinkHub& hub, engine::MeshRenderer& tvPicture);

/// The level's start: the controller that records it, binds the HUD to the wallets and hides the loading
/// overlay. It comes right after the level's hub.
void AddLevelController(engine::Scene& scene);

}  // namespace content
