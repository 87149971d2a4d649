#pragma once
// Exact tests between world-space primitives: boxes, spheres and capsules. Triggers and overlap queries use
// these instead of contact generation, which is both cheaper and exact for the shapes the game uses.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine::physics {

struct Aabb {
    glm::vec3 min{0};
    glm::vec3 max{0};
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
};

struct WorldShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    glm::vec3 center{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 halfExtents{0.5f};  ///< box
    float radius = 0.5f;          ///< sphere and capsule
    float halfSegment = 0;        ///< capsule: half the length of its inner segment, along its local Y

    Aabb Bounds() const;
    /// The ends of a capsule's inner segment (a sphere's are both its centre).
    void Segment(glm::vec3& a, glm::vec3& b) const;
    /// The point of the shape nearest to p; p itself when inside.
    glm::vec3 ClosestPoint(const glm::vec3& p) const;
};

/// Distance from the shape's surface to a point, 0 inside.
float DistanceToPoint(const WorldShape& shape, const glm::vec3& p);
/// Distance from the shape's surface to the segment ab, 0 when they touch.
float DistanceToSegment(const WorldShape& shape, const glm::vec3& a, const glm::vec3& b);
bool Overlaps(const WorldShape& a, const WorldShape& b);

}  // namespace engine::physics
