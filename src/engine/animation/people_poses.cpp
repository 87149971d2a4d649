#include "engine/animation/people_poses.h"

#include <algorithm>
#include <cmath>

namespace engine::people {

namespace {

constexpr float kStride = 32;    // degrees of leg swing at full pace
constexpr float kArmSwing = 26;  // degrees of arm swing at full pace
constexpr float kBob = 0.035f;   // hips rise and fall per step at full pace
constexpr float kBreath = 1.5f;  // degrees of the torso's breathing at rest
constexpr float kSeatHeight = 0.48f;
constexpr float kLyingHeight = 0.18f;  // of the hips above the lie point: half a body's depth

void Legs(PoseContext& pose) {
    const float s = std::sin(pose.cycle) * kStride * pose.pace;
    pose.Rotate(kLeftLeg, {-s, 0, 0});
    pose.Rotate(kRightLeg, {s, 0, 0});
    pose.Move(kHips, {0, kBob * pose.pace * std::abs(std::cos(pose.cycle)), 0});
}

void Breathe(PoseContext& pose, float lean) {
    pose.Rotate(kTorso, {lean + kBreath * std::sin(pose.time * 2.2f) * (1 - pose.pace), 0, 0});
}

}  // namespace

std::vector<std::string> Parts() {
    return {std::string(kHips),     std::string(kTorso),   std::string(kHead),    std::string(kLeftArm),
            std::string(kRightArm), std::string(kLeftLeg), std::string(kRightLeg)};
}

void Walk(PoseContext& pose) {
    Legs(pose);
    const float a = std::sin(pose.cycle) * kArmSwing * pose.pace;
    pose.Rotate(kLeftArm, {a, 0, -4});
    pose.Rotate(kRightArm, {-a, 0, 4});
    Breathe(pose, 4 * pose.pace);
    pose.Rotate(kHips, {0, 5 * pose.pace * std::sin(pose.cycle), 0});
}

void Carry(PoseContext& pose) {
    Legs(pose);
    const float sway = 3 * pose.pace * std::sin(pose.cycle);
    pose.Rotate(kLeftArm, {-80 + sway, 0, 8});
    pose.Rotate(kRightArm, {-80 - sway, 0, -8});
    Breathe(pose, -4);
}

void Sit(PoseContext& pose) {
    // The hips come down to about a chair's height, the legs point forwards.
    const float hipsHeight = pose.Rest(kHips).y;
    pose.Move(kHips, {0, std::min(0.f, kSeatHeight - hipsHeight), -0.06f});
    pose.Rotate(kLeftLeg, {-88, 0, 4});
    pose.Rotate(kRightLeg, {-88, 0, -4});
    pose.Rotate(kLeftArm, {-22, 0, -6});
    pose.Rotate(kRightArm, {-22, 0, 6});
    Breathe(pose, -4);
}

void Lie(PoseContext& pose) {
    const float hipsHeight = pose.Rest(kHips).y;
    pose.Rotate(kHips, {-90, 0, 0});
    pose.Move(kHips, {0, kLyingHeight - hipsHeight, 0.3f});
    pose.Rotate(kLeftArm, {0, 0, -8});
    pose.Rotate(kRightArm, {0, 0, 8});
    pose.Rotate(kHead, {-12 + std::sin(pose.time * 1.6f) * 2, 0, 0});
}

void Skate(PoseContext& pose) {
    const float push = std::sin(pose.cycle * 0.5f);
    pose.Rotate(kLeftLeg, {-8, 0, -14 * std::max(0.f, push) * pose.pace - 3});
    pose.Rotate(kRightLeg, {-8, 0, 14 * std::max(0.f, -push) * pose.pace + 3});
    pose.Move(kHips, {0.06f * push * pose.pace, -0.04f, 0});
    pose.Rotate(kHips, {0, 10 * push * pose.pace, 0});
    Breathe(pose, 14);
    pose.Rotate(kLeftArm, {-10 - 20 * push * pose.pace, 0, -18});
    pose.Rotate(kRightArm, {-10 + 20 * push * pose.pace, 0, 18});
}

}  // namespace engine::people
