#pragma once

#include <glm/vec2.hpp>

namespace Zelmora::Extensions {

class Vector2Extension {
public:
    static glm::vec2 SetX(glm::vec2 v, float x) { return {x, v.y}; }
    static glm::vec2 SetY(glm::vec2 v, float y) { return {v.x, y}; }
    /// Each component to the nearest integer, halves to the even one.
    static glm::ivec2 Round(const glm::vec2& v);
    /// Each component toward zero. Infinities and huge values hold at the ends of the integers, NaN is 0.
    static glm::ivec2 Floor(const glm::vec2& v);
};

}  // namespace Zelmora::Extensions
