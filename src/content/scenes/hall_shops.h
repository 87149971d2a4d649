#pragma once
// The two shops of a level's hall: the upgrade stall, shut while the roller skates run, and the skin stall.
// Standing on a stall's ring for a moment opens its shop; step off and on again to open it again.

#include <glm/vec3.hpp>

namespace engine {
class Object;
}
class PlayerUpgradesShopTrigger;

namespace content {

struct HallShops {
    PlayerUpgradesShopTrigger& upgrades;
    PlayerUpgradesShopTrigger& skins;
};

/// Both stalls under `stage`, at those points of the hall, facing the camera; their rings lie in front.
HallShops AddHallShops(engine::Object& stage, glm::vec3 upgradesAt, glm::vec3 skinsAt);

/// Where level 0's hall has room for them: the near corners, clear of the doors and the starting cash.
inline constexpr glm::vec3 kUpgradeStall{-5.6f, 0, 4.6f};
inline constexpr glm::vec3 kSkinStall{-5.6f, 0, -2.0f};

}  // namespace content
