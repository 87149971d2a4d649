#pragma once
// What an editor would hold: the scenes, templates, tables and texts of the game, installed into a World.

#include <filesystem>
#include <string>

namespace engine {
class World;
}

namespace content {

struct ContentConfig {
    std::filesystem::path assets;
    std::string language = "en";
    bool verbose = false;
};

/// Reads and checks the tables and texts, and registers the scenes and templates. A missing or malformed
/// asset throws content::TableError naming the file, the line and what was expected.
void Install(engine::World& world, const ContentConfig& config);

/// Builds the first scene, whose bootstrapper starts the game.
void BuildFirstScene(engine::World& world, const ContentConfig& config);

}  // namespace content
