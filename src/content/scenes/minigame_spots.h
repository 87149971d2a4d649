#pragma once
// The minigames' spots of a level: the wheel of fortune in the hall, and the treatment minigames in the
// rooms whose world row names them (syringe, seams). Each stands where it is placed, lined up with the
// world's axes so that the game's camera looks at it as at the rest of the level (the wheel may be turned),
// and starts from a ring on the floor by it that the doctor fills once a visit.

#include <glm/vec3.hpp>
#include <optional>
#include <string>

namespace engine {
class Object;
}
class FortuneWheelMinigame;
class LevelLinkHub;
class SeamsMinigame;
class SyringeMinigame;

namespace content {

/// The wheel on its stand at `at` (world). Its close-up looks along the heading `facing` (the game's camera
/// looks along 90), and its face looks back that way; its ring lies at `ring` (world), or in front of it.
FortuneWheelMinigame& AddWheelOfFortune(engine::Object& parent, LevelLinkHub& hub, glm::vec3 at,
                                        float facing = 90, std::optional<glm::vec3> ring = std::nullopt);
/// A patient on the surgery table at `at` (world), with a wound to sew; paid as the room `roomName`.
SeamsMinigame& AddSeamsSpot(engine::Object& parent, LevelLinkHub& hub, const std::string& roomName,
                            glm::vec3 at);
/// A patient on a couch at `at` (world), with the syringe beside; paid as the room `roomName`.
SyringeMinigame& AddSyringeSpot(engine::Object& parent, LevelLinkHub& hub, const std::string& roomName,
                                glm::vec3 at);

}  // namespace content
