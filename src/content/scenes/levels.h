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

class ChunkSystem;

namespace content {

class TableFile;

/// The level list; a level without a builder in this build is an error of the table.
std::shared_ptr<LevelsPreset> ReadLevels(const TableFile& table);
/// Registers a builder for every scene of the list.
void RegisterLevels(engine::World& world, const LevelsPreset& levels);

void BuildLevel0(engine::Scene& scene);
void BuildLevel1(engine::Scene& scene);
/// The floor that level 0's hall keeps clear for the teleport onward, between the street doors and the
/// reception's queue.
inline constexpr glm::vec3 kLevel0TeleportSpot{-6.8f, 0, .8f};

/// The chunk system on the level's hub, with the four points where the camera's view meets the ground.
ChunkSystem& AddChunkSystem(engine::Object& hubObject);

/// The level's start: the controller that records it, binds the HUD to the wallets and hides the loading
/// overlay. It comes right after the level's hub.
void AddLevelController(engine::Scene& scene);

}  // namespace content
