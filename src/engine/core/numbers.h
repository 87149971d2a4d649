#pragma once
// Floats become integers in one place: saturating, with NaN as 0.

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

template <class Int = int>
Int SaturatingCast(double value) {
    if (std::isnan(value)) return 0;
    constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
    if (value <= lo) return std::numeric_limits<Int>::min();
    if (value >= hi) return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);  // toward zero
}

/// a + b, held at the ends of the range instead of wrapping.
template <class Int>
Int SaturatingAdd(Int a, Int b) {
    Int result;
    if (__builtin_add_overflow(a, b, &result))
        return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
    return result;
}

}  // namespace engine
