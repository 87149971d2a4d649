#pragma once
// People as a hierarchy of parts, so that poses written in code can walk, carry, sit and lie them. Each
// part's pivot is its joint; at rest every part has no rotation, and the person faces its root's +Z.
//
//     root (BlobShadow)
//       Hips                      pivot between the hip joints
//         LeftLeg, RightLeg       pivots at the hip joints
//         Torso                   pivot at the waist
//           Head                  pivot at the neck
//           LeftArm, RightArm     pivots at the shoulders

#include <string_view>
#include "engine/animation/people_poses.h"
#include "engine/render/mesh_data.h"

#include "content/models/palette.h"

namespace engine {
class Object;
}

namespace content::models {

/// The parts a pose finds by name: the engine's people poses own the names.
namespace part {
using engine::people::kHead;
using engine::people::kHips;
using engine::people::kLeftArm;
using engine::people::kLeftLeg;
using engine::people::kRightArm;
using engine::people::kRightLeg;
using engine::people::kTorso;
}  // namespace part

enum class Role {
    Patient,
    /// Nurses and assistants: scrubs and a white cap with a cross.
    Nurse,
    /// A third larger, in a white coat and a teal cap with a cross, with a detailed face.
    Doctor,
};

enum class HairStyle { Short, Bob, Bun, Ponytail };

struct PersonLook {
    Role role = Role::Patient;
    Color skin = palette::kSkinLight;
    Color shirt = palette::kShirtRed;
    Color trousers = palette::kTrousersNavy;
    HairStyle hair = HairStyle::Short;
    Color hairColor = palette::kHairBrown;
    /// The doctor's coat, its seams and his cap: what a skin changes.
    Color coat = palette::kCoat;
    Color coatShade = palette::kCoatShade;
    Color cap = palette::kDoctorCap;
};

/// Height of a person of scale 1, from the soles to the top of the hair.
inline constexpr float kPersonHeight = 1.75f;
/// The doctor's scale.
inline constexpr float kDoctorScale = 4.f / 3.f;

/// Builds the parts under `root` and a blob shadow on it.
void BuildPerson(engine::Object& root, const PersonLook& look);

/// Radius of a person's head, before the person's scale.
inline constexpr float kHeadRadius = .40f;
/// Degrees the head is tilted back, so that the face shows to the camera above.
inline constexpr float kHeadTilt = 20;
/// A model made about the head's centre, its face towards +Z, placed where the head part carries the head:
/// above the neck and tilted back with it. Things worn on the head are made this way.
engine::render::Model OnHeadCentre(const engine::render::Model& aboutCentre);

}  // namespace content::models
