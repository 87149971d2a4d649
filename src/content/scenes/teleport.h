#pragma once
// Teleport gates between the levels, and the keys price pad of the gate onward: the pad lies in the hall from
// the start, and buying it shows the gate (the room hub chains the two); the gate back is free and stands
// from the start.

#include <glm/vec3.hpp>
#include <string>

#include "engine/core/color.h"

namespace engine {
class Object;
}
class BuyableTriggerZone;
class RoomLinkHub;

namespace content {

/// The colour a gate glows in: the colour of the level it leads to.
engine::Color LevelGlow(int levelIndex);

/// A gate at `at` turned by `yaw` (its front, where one walks in, towards its +Z), leading to level
/// `levelIndex`: the model, solid pillars, and inside the arch a trigger with the LevelSwitcher. The doctor
/// must start outside every gate's trigger.
engine::Object& AddTeleportGate(engine::Object& parent, glm::vec3 at, float yaw, int levelIndex);

struct OnwardTeleport {
    BuyableTriggerZone* pad = nullptr;
    engine::Object* gate = nullptr;
};

/// The save key of the pad of level `level`'s gate onward.
std::string OnwardTeleportKey(int level);

/// Level `level`'s way onward: a keys price pad at `padAt` (its price the level's teleportKeys from the
/// tables) and the gate to the next level at `gateAt`, hidden until the pad is bought. Both are appended to
/// the room hub's teleport zone and teleport object lists, which chain them when the level wakes.
OnwardTeleport AddOnwardTeleport(engine::Object& parent, RoomLinkHub& hub, int level, glm::vec3 padAt,
                                 glm::vec3 gateAt, float yaw);

}  // namespace content
