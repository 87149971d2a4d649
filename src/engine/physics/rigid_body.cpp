/*
 * Passes forces, velocity, sleep and mode changes on to the Bullet body of the collider on the
 * same object. No body pointer is kept between calls: each looks the body up again through the
 * collider, because a rebuild may replace it. Calls that act on motion go through MovingBody, and
 * without a moving body they do nothing or return a neutral value. The setters store their field
 * first, so the setting is kept even when there is no body to apply it to.
 */
#include "engine/physics/rigid_body.h"

#include <glm/geometric.hpp>

#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"

namespace engine {

namespace {

// Flush has to come before BodyOf, since it carries out pending rebuilds and a pointer fetched
// earlier could be out of date. A body held as static counts as not moving, so forces and
// velocities never reach it.
physics::Body* MovingBody(const RigidBody& rb) {
    Collider* c = rb.GetCollider();
    physics::PhysicsWorld::Get().Flush();
    physics::Body* body = c ? physics::PhysicsWorld::BodyOf(*c) : nullptr;
    return body && body->rigid && !body->heldStatic ? body : nullptr;
}

btRigidBody* Moving(const RigidBody& rb) {
    physics::Body* body = MovingBody(rb);
    return body ? body->rigid : nullptr;
}

}  // namespace

Collider* RigidBody::GetCollider() const {
    return GetObject().GetComponent<Collider>();
}

void RigidBody::OnEnable() {
    if (Collider* c = GetCollider()) c->Refresh();
}

void RigidBody::OnDisable() {
    // An object that is being destroyed gets no refresh of its collider.
    if (Collider* c = GetCollider(); c && !c->GetObject().IsDestroyed()) c->Refresh();
}

void RigidBody::AddForce(const glm::vec3& force, ForceMode mode) {
    physics::Body* moving = MovingBody(*this);
    if (!moving) return;
    btRigidBody* body = moving->rigid;
    // Bullet divides a force by the mass, so multiplying first cancels that out: with mass 4, an
    // acceleration of 3 becomes a force of 12 and still gives 3.
    const btVector3 steady = physics::ToBt(mode == ForceMode::Acceleration ? force * mass : force);
    switch (mode) {
        case ForceMode::Force:
        case ForceMode::Acceleration:
            // Push decides whether this force wakes the body. An activate here, as in the impulse
            // cases, would wake a held body each time its steady push is repeated.
            physics::PhysicsWorld::Get().Push(*moving, steady);
            body->applyCentralForce(steady);
            break;
        case ForceMode::Impulse:
            // Bullet applies an impulse without waking the body, so a sleeping one has to be
            // activated as well.
            body->activate(true);
            body->applyCentralImpulse(physics::ToBt(force));
            break;
        case ForceMode::VelocityChange:
            body->activate(true);
            body->applyCentralImpulse(physics::ToBt(force * mass));
            break;
    }
}

// Strength depends on the distance to centre, direction on the lowered origin. With force 10,
// radius 6, upwards 4 and a body 3 to the side of centre, the falloff is 0.5, away is (3, 4, 0),
// its direction (0.6, 0.8, 0), and the push (3, 4, 0).
void RigidBody::AddExplosionForce(float force, const glm::vec3& centre, float radius, float upwards,
                                  ForceMode mode) {
    const glm::vec3 at = GetObject().Position();
    const glm::vec3 origin = centre - glm::vec3(0, upwards, 0);
    const glm::vec3 away = at - origin;
    const float distance = glm::length(at - centre);
    if (radius <= 0 || distance > radius) return;
    const float falloff = 1 - distance / radius;
    const float length = glm::length(away);
    // A body right on the origin has no direction away from it and is pushed straight up, which
    // also avoids dividing by zero.
    const glm::vec3 direction = length > 1e-6f ? away / length : glm::vec3(0, 1, 0);
    AddForce(direction * force * falloff, mode);
}

glm::vec3 RigidBody::Velocity() const {
    btRigidBody* body = Moving(*this);
    return body ? physics::ToGlm(body->getLinearVelocity()) : glm::vec3(0);
}

void RigidBody::SetVelocity(const glm::vec3& v) {
    if (btRigidBody* body = Moving(*this)) {
        body->setLinearVelocity(physics::ToBt(v));
        body->activate(true);
    }
}

// Without a moving body the answer is true. A held body is inactive in Bullet but still being
// pushed, so it is reported as awake.
bool RigidBody::IsSleeping() const {
    const physics::Body* body = MovingBody(*this);
    return !body || (!body->rigid->isActive() && !body->held);
}

void RigidBody::WakeUp() {
    if (btRigidBody* body = Moving(*this)) body->activate(true);
}

void RigidBody::SetKinematic(bool kinematic) {
    isKinematic = kinematic;
    Collider* c = GetCollider();
    physics::PhysicsWorld::Get().Flush();
    // MovingBody would not do here: it returns null for a body held as static, which could then
    // never be set moving again.
    if (physics::Body* body = c ? physics::PhysicsWorld::BodyOf(*c) : nullptr)
        physics::PhysicsWorld::Get().SetKinematic(*body, kinematic);
}

void RigidBody::SetFreezeRotation(bool freeze) {
    freezeRotation = freeze;
    Collider* c = GetCollider();
    if (physics::Body* body = c ? physics::PhysicsWorld::BodyOf(*c) : nullptr; body && body->rigid) {
        body->rigid->setAngularFactor(freeze ? 0.f : 1.f);
        // A zero angular factor only keeps new spin from being added; the spin the body already
        // has must be cleared separately.
        if (freeze) body->rigid->setAngularVelocity(btVector3(0, 0, 0));
    }
}

void RigidBody::SetSleepThreshold(float threshold) {
    sleepThreshold = threshold;
    Collider* c = GetCollider();
    if (physics::Body* body = c ? physics::PhysicsWorld::BodyOf(*c) : nullptr; body && body->rigid)
        body->rigid->setSleepingThresholds(threshold, threshold);
}

}  // namespace engine
