#pragma once
// The visible ailments of patients, one for each medicine of each room, and the few shapes they share. Each
// is made about the part of the body that it rides with: the head's centre (face towards +Z, placed with
// OnHeadCentre), the waist for the torso, the shoulder for an arm.

#include <glm/vec3.hpp>
#include <span>
#include <string_view>

#include "content/models/people.h"
#include "engine/render/mesh_data.h"
#include "hospital/medicine/medicine_type.h"

namespace content::models {

using engine::render::Model;

/// Where an ailment sits on the body, and how it looks.
struct Ailment {
    std::string_view part;
    Model model;
};

/// A room's ailment that the medicine cures: the part that it rides with, and how it is made for a patient
/// of the look. An ailment of the head is made about the head's centre.
struct AilmentRow {
    std::string_view room;
    MedicineType cure;
    std::string_view part;
    Model (*make)(const PersonLook& look);
};

/// Each level's rooms, in their own files.
std::span<const AilmentRow> Level0Ailments();
std::span<const AilmentRow> Level1Ailments();
std::span<const AilmentRow> Level2Ailments();
std::span<const AilmentRow> Level3Ailments();

/// The ailment of the room that the medicine cures, placed on its part; throws when the room has none for it.
Ailment AilmentOf(std::string_view room, MedicineType cure, const PersonLook& look);

namespace ailment {

/// How finely ailments are made: a patient is seen small, and most of them wear none.
inline constexpr float kFine = .5f;
/// Dots and features a few pixels across.
inline constexpr float kSmall = .35f;
/// The torso's front, from its axis, a little above the waist.
inline constexpr float kChestFront = .215f;

glm::vec3 Direction(float yaw, float pitch);

/// A feature on the head's surface (`lift` above it), about the head's centre, its z axis along the normal.
engine::render::Shape OnFace(float yaw, float pitch, float lift, glm::vec3 size, Color color,
                             float detail = kSmall);

/// A skin of another colour over the face and the sides of the head, below the hair's rim, so that it
/// tucks in under the hair: it hides the face beneath, which the caller draws again.
Model SkinShell(Color skin, float lift);

}  // namespace ailment

}  // namespace content::models
