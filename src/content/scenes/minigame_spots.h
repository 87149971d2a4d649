#pragma once
// The minigames' spots of a level: the wheel of fortune in the hall, and the treatment minigames in the
// rooms whose world row names them (syringe, seams). Each stands where it is placed, lined up with the
// world's axes so that the game's camera looks at it as at the rest of the level, and starts from a ring on
// the floor in front of it that the doctor fills once a visit.

#include <glm/vec3.hpp>
#include <string>

namespace engine {
class Object;
}
class FortuneWheelMinigame;
class LevelLinkHub;
class SeamsMinigame;
class SyringeMinigame;

namespace content {

/// The wheel on its stand at `at` (world), its face to the camera; its ring lies on the camera's side.
FortuneWheelMinigame& AddWheelOfFortune(engine::Object& parent, LevelLinkHub& hub, glm::vec3 at);
/// A patient on the surgery table at `at` (world), with a wound to sew; paid as the room `roomName`.
SeamsMinigame& AddSeamsSpot(engine::Object& parent, LevelLinkHub& hub, const std::string& roomName,
                            glm::vec3 at);
/// A patient on a couch at `at` (world), with the syringe beside; paid as the room `roomName`.
SyringeMinigame& AddSyringeSpot(engine::Object& parent, LevelLinkHub& hub, const std::string& roomName,
                                glm::vec3 at);

}  // namespace content
