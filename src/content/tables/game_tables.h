#pragma once
// The tuning tables of assets/tables: the world (levels, rooms, medicines), how the hospital plays, and what
// everything costs and pays. Each reader checks its rows as it goes, so a missing room, a short list or a
// price of 0 stops the game at start with the file, the line and what was expected.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"

class CostsConfig;
class GameLevelConfig;
class GameNamesAndIndexesData;
class ModelContainer;
class LevelsPreset;
namespace engine {
class Resources;
}

namespace content {

class TableFile;

/// Every table whose rows are counted by opened rooms holds this many (0 to 13 rooms).
constexpr int kOpenedRoomsRows = 14;
/// The shop items of the player's upgrades, in the order of their level lists in tuning.toml (magnet, cash,
/// speed, pickup); each has a price row.
inline const std::vector<std::string> kPlayerUpgrades = {"MagnetUpgrade", "CashUpgrade", "SpeedUpgrade",
                                                         "PickupUpgrade"};

/// The minigames that a room of the world table may have, played at a spot in its last line.
inline const std::vector<std::string> kRoomMinigames = {"syringe", "seams"};

struct GameTables {
    std::shared_ptr<ModelContainer> world;
    std::shared_ptr<GameNamesAndIndexesData> names;
    std::shared_ptr<GameLevelConfig> level;
    std::shared_ptr<CostsConfig> costs;
    /// Keys the teleport onward of each level costs; 0 for the last level.
    std::vector<int> teleportKeys;
    int linesPerRoom = 0;
    int bunksPerLine = 0;
};

/// world.toml: the levels and their rooms, in the order the player opens them.
void ReadWorld(const TableFile& table, std::shared_ptr<LevelsPreset> levels, GameTables& into);
/// tuning.toml, for the rooms of the world.
std::shared_ptr<GameLevelConfig> ReadGameLevelConfig(const TableFile& table,
                                                     const std::vector<std::string>& rooms);
/// costs.toml, for the rooms of the world.
std::shared_ptr<CostsConfig> ReadCostsConfig(const TableFile& table, const std::vector<std::string>& rooms,
                                             int bunksPerRoom, const GameLevelConfig& level);
/// The keys that the teleport onward of each level costs, as the level scenes find them among the resources.
struct TeleportPrices : engine::Asset {
    std::vector<int> keys;
    /// 0 for a level without a teleport onward.
    int Onward(int level) const {
        return level >= 0 && static_cast<size_t>(level) < keys.size() ? keys[static_cast<size_t>(level)] : 0;
    }
};

/// All of them from a tables folder.
GameTables ReadGameTables(const std::filesystem::path& folder, std::shared_ptr<LevelsPreset> levels);

/// Where the tables lie among the resources, by their type.
inline constexpr const char* kGameTables = "GameTables";

/// Registers each table under kGameTables, so that the scenes hand the same assets to the shell and the
/// levels.
void RegisterGameTables(engine::Resources& resources, const GameTables& tables);

/// The room names of the world, in order.
std::vector<std::string> RoomNames(const ModelContainer& world);

}  // namespace content
