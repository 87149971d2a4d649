#pragma once

namespace engine {
class World;
}

namespace content {

/// The permanent first scene: the bootstrapper with the level manager, the main camera and the screens.
void BuildShell(engine::World& world, bool verbose);

}  // namespace content
