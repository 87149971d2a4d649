#pragma once
// Walks a capsule through the world without physics pushing it around: each Move sweeps the capsule along the
// motion, stops a skin short of what it hits and slides along it, four times at most, then probes for ground.
// Doors swing away from a slightly wider capsule that touches nothing else.

#include <glm/vec3.hpp>

#include "engine/physics/collider.h"

namespace engine {

enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };
inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool Any(CollisionFlags f, CollisionFlags bits) {
    return (static_cast<int>(f) & static_cast<int>(bits)) != 0;
}

class CharacterController : public Collider {
public:
    static constexpr int kIterations = 4;

    // Set by the scene.
    float radius = 0.5f;
    float height = 2;
    float skinWidth = 0.02f;
    float groundProbe = 0.06f;
    /// Steepest ground, in degrees, that counts as floor.
    float slopeLimit = 45;
    /// What the capsule stops at.
    LayerMask collisionLayers = kAllLayers;
    /// How much wider than the capsule the door pusher is.
    float pushMargin = 0.05f;

    CharacterController() { center = {0, 1, 0}; }
    Kind GetKind() const override { return Kind::Controller; }
    bool WorldPrimitive(physics::WorldShape& out) const override;

    /// Moves by motion (world units), sliding along what is in the way; returns what it touched.
    CollisionFlags Move(const glm::vec3& motion);
    bool IsGrounded() const { return _grounded; }
    CollisionFlags LastFlags() const { return _flags; }
    /// The velocity of the last move.
    glm::vec3 Velocity() const { return _velocity; }
    void SetHeight(float h);

private:
    bool _grounded = false;
    CollisionFlags _flags = CollisionFlags::None;
    glm::vec3 _velocity{0};
};

}  // namespace engine
