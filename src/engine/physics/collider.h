#pragma once
// Colliders give an object a shape in the physics world. A collider alone is static (it follows its object
// when the object is moved); with a RigidBody on the same object it moves by physics. A trigger takes no part
// in collisions: it reports the capsules and spheres (the player's controller, agent-moved people) that
// enter, stay in and leave it to the behaviours of both objects.

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/physics/shape_math.h"
#include "engine/scene/behaviour.h"

namespace engine {

namespace physics {
class PhysicsWorld;
struct Body;
}  // namespace physics

class RigidBody;

/// One bit per object layer (Object::Layer, 0 to 30).
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = 0x7FFFFFFFu;
constexpr LayerMask LayerBit(int layer) {
    return 1u << layer;
}

class Collider : public Behaviour {
public:
    enum class Kind { Box, Sphere, Capsule, Controller };

    // Set by the scene.
    bool isTrigger = false;
    /// Offset of the shape from the object's origin, in its local space.
    glm::vec3 center{0};
    float friction = 0.5f;
    float bounciness = 0;

    Collider();
    ~Collider() override;
    virtual Kind GetKind() const = 0;

    /// The rigid body that moves this collider, if any.
    RigidBody* AttachedRigidBody() const;
    physics::Aabb Bounds() const;
    /// Applies changed settings (sizes, the trigger flag, the object's layer) to a collider in play.
    void Refresh();

    /// The collider in world space as a primitive.
    virtual bool WorldPrimitive(physics::WorldShape& out) const = 0;
    /// The collider's surface in world space, three points a triangle, for the navigation bake.
    virtual void WorldTriangles(std::vector<glm::vec3>& out) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    glm::vec3 WorldCenter() const;

private:
    friend class physics::PhysicsWorld;
    std::unique_ptr<physics::Body> _body;
    bool _dirty = false;
    uint32_t _epoch = 0;  // counts enables, so that a re-enabled collider is a new visitor for triggers
};

class BoxCollider : public Collider {
public:
    glm::vec3 size{1};
    Kind GetKind() const override { return Kind::Box; }
    bool WorldPrimitive(physics::WorldShape& out) const override;
    void WorldTriangles(std::vector<glm::vec3>& out) const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    Kind GetKind() const override { return Kind::Sphere; }
    bool WorldPrimitive(physics::WorldShape& out) const override;
};

/// Upright along the object's Y axis.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    /// The whole height, round ends included.
    float height = 2;
    Kind GetKind() const override { return Kind::Capsule; }
    bool WorldPrimitive(physics::WorldShape& out) const override;
};

}  // namespace engine
