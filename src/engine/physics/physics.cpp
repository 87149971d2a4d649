/*
 * Answers scene queries by passing them to the one PhysicsWorld. Raycast runs Bullet's ray test
 * itself, over two collision worlds with one shared callback; the other calls convert their
 * arguments and forward them.
 */
#include "engine/physics/physics.h"

#include <glm/geometric.hpp>

#include "engine/physics/physics_world.h"

namespace engine {

using physics::PhysicsWorld;

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                      LayerMask layers) {
    const float length = glm::length(direction);
    // A zero direction cannot be normalised. On this and every other miss, hit keeps its former
    // contents.
    if (length < 1e-8f || maxDistance <= 0) return false;
    const btVector3 from = physics::ToBt(origin),
                    to = physics::ToBt(origin + direction / length * maxDistance);
    struct Callback : btCollisionWorld::ClosestRayResultCallback {
        LayerMask layers;
        Callback(const btVector3& a, const btVector3& b) : ClosestRayResultCallback(a, b) {}
        // Replaces Bullet's own group and mask test with the caller's layers. Objects without a
        // collider behind them are skipped, so the hit's user pointer can be used unchecked; the
        // clamp keeps the shift within the bits of kAllLayers.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* c = static_cast<Collider*>(
                static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
            return c && (LayerBit(std::clamp(c->GetObject().Layer(), 0, 30)) & layers) != 0;
        }
    } callback(from, to);
    callback.layers = layers;
    PhysicsWorld::Get().Flush();
    PhysicsWorld::Get().Dynamics().rayTest(from, to, callback);
    // The callback still holds the closest fraction of the first test, so this one replaces the
    // hit only with a nearer one.
    PhysicsWorld::Get().RestingApart().rayTest(from, to, callback);
    if (!callback.hasHit()) return false;
    hit.collider = static_cast<Collider*>(callback.m_collisionObject->getUserPointer());
    hit.point = physics::ToGlm(callback.m_hitPointWorld);
    hit.normal = glm::normalize(physics::ToGlm(callback.m_hitNormalWorld));
    // The ray is maxDistance long whatever the length of direction: fraction 0.25 of 20 is 5.
    hit.distance = callback.m_closestHitFraction * maxDistance;
    return true;
}

int Physics::OverlapSphere(const glm::vec3& centre, float radius, std::span<Collider*> results,
                           LayerMask layers, QueryTriggers triggers) {
    physics::WorldShape sphere;
    sphere.kind = physics::WorldShape::Kind::Sphere;
    sphere.center = centre;
    sphere.radius = radius;
    return PhysicsWorld::Get().Overlap(sphere, results, layers, triggers == QueryTriggers::Collide);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& centre, float radius, LayerMask layers,
                                              QueryTriggers triggers) {
    // Triggers are not bodies: a full buffer may have been cut short, so it grows until one is not.
    std::vector<Collider*> found(static_cast<size_t>(PhysicsWorld::Get().BodyCount()) + 64);
    for (;;) {
        const auto count = static_cast<size_t>(OverlapSphere(centre, radius, found, layers, triggers));
        // Only a count below the buffer's size proves that nothing was cut off. With 100 bodies
        // the buffer starts at 164; exactly 164 results lead to another try with 328.
        if (count < found.size()) {
            found.resize(count);
            return found;
        }
        found.resize(found.size() * 2);
    }
}

glm::vec3 Physics::Gravity() {
    return PhysicsWorld::Get().Gravity();
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    // The world stores whether layers collide, the caller says whether to ignore, hence the
    // negation.
    PhysicsWorld::Get().SetLayerCollision(a, b, !ignore);
}

int Physics::BodyCount() {
    return PhysicsWorld::Get().BodyCount();
}

}  // namespace engine
