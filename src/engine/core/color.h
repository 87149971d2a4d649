/*
 * A small colour value with parsing, blending and conversion to and from glm vectors. Components
 * are not clamped, so results outside 0-1 are kept, and most of it can run at compile time.
 */
#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <string_view>

namespace engine {

/// Linear RGBA in 0-1, straight (not premultiplied) alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    /// From "RRGGBB" or "RRGGBBAA", with or without a leading "#". Bad digits read as 0.
    static constexpr Color Hex(std::string_view hex, float alpha = 1) {
        if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
        auto digit = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return 0;
        };
        auto byte = [&](size_t i) -> float {
            return i + 1 < hex.size() ? static_cast<float>(digit(hex[i]) * 16 + digit(hex[i + 1])) / 255.f
                                      : 0.f;
        };
        // Eight digits bring their own alpha and override the argument. Missing pairs read as 0:
        // "FF80" gives r 1, g 128/255 and b 0.
        return Color(byte(0), byte(2), byte(4), hex.size() >= 8 ? byte(6) : alpha);
    }

    constexpr Color WithAlpha(float alpha) const { return Color(r, g, b, alpha); }
    // Alpha stays as it is, so this darkens or brightens without fading.
    constexpr Color Scaled(float k) const { return Color(r * k, g * k, b * k, a); }
    glm::vec4 Vec4() const { return {r, g, b, a}; }
    static Color FromVec4(const glm::vec4& v) { return Color(v.x, v.y, v.z, v.w); }
    // t is not limited: 0 gives x, 1 gives y, and values beyond extrapolate.
    static Color Lerp(const Color& x, const Color& y, float t) {
        return Color(x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                     x.a + (y.a - x.a) * t);
    }
    // Compares floats exactly, so computed colours may differ by rounding.
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
