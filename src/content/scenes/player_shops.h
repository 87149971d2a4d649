#pragma once
// The player's shops in the first scene: the registry with its four upgrades and six skins, and what each
// upgrade does when bought.

namespace engine {
class Resources;
class Scene;
}  // namespace engine
class PlayerShopsManager;

namespace content {

/// The registry and its actions; built before the screens, which find it when they start.
PlayerShopsManager& AddPlayerShops(engine::Scene& shell, const engine::Resources& resources);

}  // namespace content
