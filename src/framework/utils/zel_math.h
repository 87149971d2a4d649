#pragma once
// Small stateless helpers of the framework: random numbers from the rules' generator, plain maths, angles and
// enumeration names.

#include <algorithm>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"

namespace Zelmora::Utils {

/// Draws from the rules' generator of the running World.
class ZelRandom {
public:
    /// lower + round-half-even(value × (upper − lower)): both bounds can occur, each half as often as an
    /// inner integer.
    static int Range(int lower, int upper);
    static float Range(float lower, float upper);
    /// Between v.x and v.y.
    static float Range(const glm::vec2& v);
};

/// No clamping anywhere.
class ZelMath {
public:
    static bool Equal(float a, float b, float tolerance);
    static float Remap(float value, float fromLower, float fromUpper, float toLower, float toUpper);
    static float Lerp(float a, float b, float t);
    static glm::vec2 Lerp(const glm::vec2& a, const glm::vec2& b, float t);
    static float Distance(const glm::vec2& v);
    static float Distance(const glm::vec2& a, const glm::vec2& b);
};

class ZelAngle {
public:
    /// Degrees, the shorter way round, folded into [−180, 180].
    static float LerpDeg(float lower, float upper, float t);
    static float BetweenRad(const glm::vec2& a, const glm::vec2& b);
    static float BetweenRad(const glm::vec2& v);
    static float BetweenDeg(const glm::vec2& v);
};

class ZelEnum {
public:
    /// The names of every value, in the order of the values.
    template <class T>
    static std::vector<std::string> GetStringValues() {
        auto values = engine::EnumNames<T>::values;
        std::stable_sort(values.begin(), values.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::string> names;
        for (const auto& [value, name] : values) names.emplace_back(name);
        return names;
    }
    template <class T>
    static T Parse(std::string_view text, T fallback) {
        return engine::EnumParse<T>(text).value_or(fallback);
    }
};

}  // namespace Zelmora::Utils
