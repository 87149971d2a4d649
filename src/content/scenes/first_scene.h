#pragma once

namespace engine {
class World;
}

namespace content {

/// Where the content keeps the services' settings among the resources.
inline constexpr const char* kServiceSettings = "ServiceSettings";

/// The permanent first scene: the bootstrapper with the level manager, the main camera and the screens.
void BuildShell(engine::World& world, bool verbose);

}  // namespace content
