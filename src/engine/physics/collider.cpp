/*
 * Ties colliders to the physics world and works out their shapes in world space. Enabling or
 * refreshing a collider only marks it dirty there; disabling or destroying it removes it. Each
 * shape turns its local sizes and its object's transform into a WorldShape, from which the bounds
 * and, for boxes, the triangles are derived.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <glm/mat3x3.hpp>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace engine {

namespace {

// The twelve triangles of a box, as corner indices (bit 0: +x, bit 1: +y, bit 2: +z), wound outwards.
constexpr int kBoxTriangles[36] = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                   2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};

// Corner 5 has bits 0 and 2 set, so it lies at +x, -y, +z. The 36 points are appended; what out
// already holds stays.
void BoxTriangles(const physics::WorldShape& box, std::vector<glm::vec3>& out) {
    glm::vec3 corners[8];
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 local((i & 1) ? box.halfExtents.x : -box.halfExtents.x,
                              (i & 2) ? box.halfExtents.y : -box.halfExtents.y,
                              (i & 4) ? box.halfExtents.z : -box.halfExtents.z);
        corners[i] = box.center + box.rotation * local;
    }
    for (int index : kBoxTriangles) out.push_back(corners[index]);
}

glm::vec3 AbsScale(const Object& o) {
    return glm::abs(o.LossyScale());
}

}  // namespace

Collider::Collider() = default;

// The derived shape is already gone here, so nothing on this path may call WorldPrimitive or
// GetKind.
Collider::~Collider() {
    if (_body && _body->world) _body->world->Remove(*this);
}

void Collider::OnEnable() {
    ++_epoch;
    physics::PhysicsWorld::Get().MarkDirty(*this);
}

void Collider::OnDisable() {
    // Drops a pending mark, so that a collider switched off before its update does not still count
    // as waiting for it.
    _dirty = false;
    physics::PhysicsWorld::Get().Remove(*this);
}

void Collider::Refresh() {
    // An inactive collider needs no mark: OnEnable sets one when it comes back.
    if (IsActiveAndEnabled()) physics::PhysicsWorld::Get().MarkDirty(*this);
}

RigidBody* Collider::AttachedRigidBody() const {
    return GetObject().GetComponentInParent<RigidBody>();
}

glm::vec3 Collider::WorldCenter() const {
    return GetObject().TransformPoint(center);
}

physics::Aabb Collider::Bounds() const {
    physics::WorldShape shape;
    if (WorldPrimitive(shape)) return shape.Bounds();
    std::vector<glm::vec3> points;
    WorldTriangles(points);
    // A shape with neither primitive nor triangles gets a box of no size at its centre.
    if (points.empty()) return {WorldCenter(), WorldCenter()};
    physics::Aabb box{points[0], points[0]};
    for (const auto& p : points) {
        box.min = glm::min(box.min, p);
        box.max = glm::max(box.max, p);
    }
    return box;
}

// Spheres and capsules add nothing here, so they give the navigation bake no surface.
void Collider::WorldTriangles(std::vector<glm::vec3>& out) const {
    physics::WorldShape shape;
    if (WorldPrimitive(shape) && shape.kind == physics::WorldShape::Kind::Box) BoxTriangles(shape, out);
}

bool BoxCollider::WorldPrimitive(physics::WorldShape& out) const {
    out.kind = physics::WorldShape::Kind::Box;
    out.center = WorldCenter();
    out.rotation = GetObject().Rotation();
    // The absolute scale keeps the extents positive on a mirrored object: size 2 at scale -3 gives
    // 3.
    out.halfExtents = size * 0.5f * AbsScale(GetObject());
    return true;
}

void BoxCollider::WorldTriangles(std::vector<glm::vec3>& out) const {
    physics::WorldShape shape;
    WorldPrimitive(shape);
    BoxTriangles(shape, out);
}

bool SphereCollider::WorldPrimitive(physics::WorldShape& out) const {
    const glm::vec3 s = AbsScale(GetObject());
    out.kind = physics::WorldShape::Kind::Sphere;
    out.center = WorldCenter();
    out.rotation = GetObject().Rotation();
    // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1, 2, 1)
    // becomes 1.
    out.radius = radius * std::max({s.x, s.y, s.z});
    out.halfSegment = 0;
    return true;
}

bool CapsuleCollider::WorldPrimitive(physics::WorldShape& out) const {
    const glm::vec3 s = AbsScale(GetObject());
    out.kind = physics::WorldShape::Kind::Capsule;
    out.center = WorldCenter();
    out.rotation = GetObject().Rotation();
    out.radius = radius * std::max(s.x, s.z);
    // Half the scaled height less one round end: height 2 at y scale 1.5 with radius 0.5 gives 1,
    // and 2 * (1 + 0.5) is the full 3 again.
    out.halfSegment = std::max(0.f, height * s.y * 0.5f - out.radius);
    return true;
}

}  // namespace engine
