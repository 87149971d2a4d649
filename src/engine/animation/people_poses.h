#pragma once
// The poses of people, written over the names of their parts (a hierarchy: Hips holds the legs and the
// Torso, the Torso holds the Head and the arms; each part's pivot is its joint and a person faces +Z).
// Rotations about X swing a limb: negative is forwards.

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"

namespace engine::people {

inline constexpr std::string_view kHips = "Hips";
inline constexpr std::string_view kTorso = "Torso";
inline constexpr std::string_view kHead = "Head";
inline constexpr std::string_view kLeftArm = "LeftArm";
inline constexpr std::string_view kRightArm = "RightArm";
inline constexpr std::string_view kLeftLeg = "LeftLeg";
inline constexpr std::string_view kRightLeg = "RightLeg";

std::vector<std::string> Parts();

/// Standing, breathing; walking with swinging arms as the pace rises.
void Walk(PoseContext& pose);
/// Walking with both arms held forward, as if carrying.
void Carry(PoseContext& pose);
/// Seated on something about knee high, legs forward.
void Sit(PoseContext& pose);
/// Flat on the back, face up, head towards -Z, the body centred over the object's origin.
void Lie(PoseContext& pose);
/// Gliding on roller skates: leaning in, legs pushing out to the sides in turn.
void Skate(PoseContext& pose);

}  // namespace engine::people
