#pragma once
// The doctor as the player steers him, and the camera rig that follows him.

#include <glm/vec3.hpp>
#include <string>

namespace engine {
class Object;
class Resources;
}  // namespace engine
class LevelLinkHub;

namespace content {

namespace models {
struct PersonLook;
}

/// A body the doctor can wear: the person with his animator, skates, item stack and carry points.
void BuildDoctorBody(engine::Object& body, const models::PersonLook& look);

/// Resource path of the doctor's body in the first skin.
inline const std::string kDoctorBody = "Skins/Doctor";

/// Registers the doctor's body templates, one per skin, and their preview models.
void RegisterDoctorTemplates(engine::Resources& resources);
/// The doctor at `at` under `stage`, tagged "Player", with his movement, carry stack and cash magnet, listed
/// as the level's modules.
engine::Object& AddDoctor(engine::Object& stage, glm::vec3 at, LevelLinkHub& hub);
/// The level's camera rig on the doctor.
void AddCameraRig(engine::Object& stage, glm::vec3 at, LevelLinkHub& hub);

}  // namespace content
