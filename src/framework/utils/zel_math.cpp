/*
 * Random draws, interpolation and angle maths that keep no state here. Every Range overload takes
 * exactly one value from the World's generator through Value(), so adding or reordering calls
 * shifts what later draws receive.
 */
#include "framework/utils/zel_math.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/scene/world.h"

namespace Zelmora::Utils {

namespace {

float Value() {
    return engine::World::Current().Rules().Value();
}

}  // namespace

int ZelRandom::Range(int lower, int upper) {
    const double span = static_cast<double>(upper) - static_cast<double>(lower);
    // For Range(0, 2), values up to 0.25 give 0, those from 0.75 give 2, and those between give 1.
    return lower + static_cast<int>(std::nearbyint(static_cast<double>(Value()) * span));  // ties to even
}

float ZelRandom::Range(float lower, float upper) {
    return lower + (upper - lower) * Value();
}

float ZelRandom::Range(const glm::vec2& v) {
    return v.x + (v.y - v.x) * Value();
}

bool ZelMath::Equal(float a, float b, float tolerance) {
    return std::abs(a - b) <= tolerance;
}

float ZelMath::Remap(float value, float fromLower, float fromUpper, float toLower, float toUpper) {
    // The source bounds must differ, or this divides by zero.
    const float t = (value - fromLower) / (fromUpper - fromLower);
    return (1 - t) * toLower + t * toUpper;
}

float ZelMath::Lerp(float a, float b, float t) {
    return (1 - t) * a + t * b;
}

glm::vec2 ZelMath::Lerp(const glm::vec2& a, const glm::vec2& b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}

float ZelMath::Distance(const glm::vec2& v) {
    return glm::length(v);
}

float ZelMath::Distance(const glm::vec2& a, const glm::vec2& b) {
    return glm::length(b - a);
}

float ZelAngle::LerpDeg(float lower, float upper, float t) {
    // From 350 to 10 the target becomes 370, so a quarter of the way is 355, which the folding
    // below turns into −5.
    if (std::abs(lower - upper) > 180) upper += lower > upper ? 360.f : -360.f;
    const float r = lower + (upper - lower) * t;
    // Folds the magnitude and restores the sign at the end: −190 becomes 190, then −170, then 170.
    float m = std::fmod(std::abs(r), 360.f);
    if (m > 180) m -= 360;
    return r < 0 ? -m : m;
}

float ZelAngle::BetweenRad(const glm::vec2& a, const glm::vec2& b) {
    return std::atan2(b.y - a.y, b.x - a.x);
}

float ZelAngle::BetweenRad(const glm::vec2& v) {
    return std::atan2(v.y, v.x);
}

float ZelAngle::BetweenDeg(const glm::vec2& v) {
    return std::atan2(v.y, v.x) * 57.2958f;
}

}  // namespace Zelmora::Utils
