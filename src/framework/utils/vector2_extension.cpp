/*
 * Turns float vectors into integer ones through engine::SaturatingCast, because a plain cast of an
 * out-of-range float is undefined.
 */
#include "framework/utils/vector2_extension.h"

#include <cmath>

#include "engine/core/numbers.h"

namespace Zelmora::Extensions {

glm::ivec2 Vector2Extension::Round(const glm::vec2& v) {
    return {engine::SaturatingCast(std::nearbyint(v.x)), engine::SaturatingCast(std::nearbyint(v.y))};
}

glm::ivec2 Vector2Extension::Floor(const glm::vec2& v) {
    return {engine::SaturatingCast(v.x), engine::SaturatingCast(v.y)};
}

}  // namespace Zelmora::Extensions
