/*
 * Moves a capsule by sweeps instead of forces. Move flushes the physics world, steps the capsule
 * out of overlaps, slides it along what it hits, probes for ground and only then writes the
 * object's position. The loops work on the capsule's centre; the offset taken at the start turns
 * it back into an object position.
 */
#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

// With radius 0.5, height 2 and scale 1 the half segment is 2 * 0.5 - 0.5 = 0.5. A capsule wider
// than it is tall gets 0 and so becomes a sphere.
bool CharacterController::WorldPrimitive(physics::WorldShape& out) const {
    const Object& o = GetObject();
    const glm::vec3 s = glm::abs(o.LossyScale());
    out.kind = physics::WorldShape::Kind::Capsule;
    // The capsule stays upright whichever way its object turns.
    out.center = o.Position() + o.Rotation() * (center * o.LossyScale());
    out.rotation = glm::quat(1, 0, 0, 0);
    out.radius = radius * std::max(s.x, s.z);
    out.halfSegment = std::max(0.f, height * s.y * 0.5f - out.radius);
    return true;
}

void CharacterController::SetHeight(float h) {
    height = h;
    Refresh();
}

CollisionFlags CharacterController::Move(const glm::vec3& motion) {
    Object& o = GetObject();
    const glm::vec3 start = o.Position();
    if (!IsActiveAndEnabled()) {
        o.SetPosition(start + motion);
        return CollisionFlags::None;
    }
    auto& world = physics::PhysicsWorld::Get();
    world.Flush();
    physics::WorldShape capsule;
    WorldPrimitive(capsule);
    const glm::vec3 offset = capsule.center - start;
    glm::vec3 at = capsule.center;

    // Something may have moved into the capsule since the last move: step out of it first.
    for (int i = 0; i < kIterations; ++i) {
        const glm::vec3 push = world.Penetration(*this, at);
        if (glm::length(push) < 1e-5f) break;
        at += push + (glm::length(push) > 0 ? glm::normalize(push) * (skinWidth * 0.5f) : glm::vec3(0));
    }

    const float floorCos = std::cos(glm::radians(slopeLimit));
    CollisionFlags flags = CollisionFlags::None;
    // At a slope limit of 45 degrees floorCos is about 0.707: a normal with y 0.8 is floor, 0.5 a
    // side, -0.9 a ceiling.
    auto classify = [&](const glm::vec3& n) {
        if (n.y >= floorCos) return CollisionFlags::Below;
        if (n.y <= -floorCos) return CollisionFlags::Above;
        return CollisionFlags::Sides;
    };
    glm::vec3 remaining = motion;
    glm::vec3 firstNormal(0);
    for (int i = 0; i < kIterations; ++i) {
        const float length = glm::length(remaining);
        if (length < 1e-6f) break;
        physics::PhysicsWorld::SweepHit hit;
        if (!world.Sweep(*this, at, remaining, hit)) {
            at += remaining;
            break;
        }
        // Stop a skin short along the way we came: every point up to the hit is free, so this one is.
        const float safe = std::max(0.f, hit.fraction - skinWidth / length);
        // With 0.5 to go, a hit at fraction 0.6 and a skin of 0.02, safe is 0.6 - 0.04 = 0.56: the
        // capsule advances 0.28 and 0.22 is left to slide.
        at += remaining * safe;
        flags = flags | classify(hit.normal);
        remaining *= 1 - safe;
        remaining -= hit.normal * glm::dot(remaining, hit.normal);
        if (i == 0) {
            firstNormal = hit.normal;
        } else if (glm::dot(remaining, firstNormal) < 0) {
            // In a crease between two surfaces: slide along it only.
            const glm::vec3 crease = glm::cross(firstNormal, hit.normal);
            // The cross product is not of unit length, hence the division by its square below.
            // Nearly parallel normals give no usable direction, so the motion ends there.
            const float creaseLength = glm::length(crease);
            remaining = creaseLength > 1e-4f
                            ? crease * (glm::dot(remaining, crease) / (creaseLength * creaseLength))
                            : glm::vec3(0);
        }
    }

    physics::PhysicsWorld::SweepHit ground;
    const float probe = groundProbe + skinWidth;
    _grounded = world.Sweep(*this, at, glm::vec3(0, -probe, 0), ground) && ground.normal.y >= floorCos;
    if (_grounded) {
        flags = flags | CollisionFlags::Below;
        // A probe of 0.08 that hits at fraction 0.5 leaves 0.04 of air, so the capsule drops 0.02
        // and keeps its skin. Upward motion is exempt, or the start of a jump would be pulled back
        // down.
        const float drop = probe * ground.fraction - skinWidth;
        if (drop > 0 && motion.y <= 0) at.y -= drop;
    }

    o.SetPosition(at - offset);
    const double dt = World::Current().GetTime().Delta();
    // Taken from the real displacement, so blocked motion does not count, while a push out of an
    // overlap does.
    _velocity = dt > 0 ? (o.Position() - start) / static_cast<float>(dt) : glm::vec3(0);
    _flags = flags;
    if (physics::Body* body = physics::PhysicsWorld::BodyOf(*this)) world.SyncStatic(*body, *this);
    return flags;
}

}  // namespace engine
