#include "engine/physics/rigid_body.h"

#include <glm/geometric.hpp>

#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"

namespace engine {

namespace {

btRigidBody* Moving(const RigidBody& rb) {
    Collider* c = rb.GetCollider();
    physics::PhysicsWorld::Get().Flush();
    physics::Body* body = c ? physics::PhysicsWorld::BodyOf(*c) : nullptr;
    return body && body->rigid && !body->heldStatic ? body->rigid : nullptr;
}

}  // namespace

Collider* RigidBody::GetCollider() const {
    return GetObject().GetComponent<Collider>();
}

void RigidBody::OnEnable() {
    if (Collider* c = GetCollider()) c->Refresh();
}

void RigidBody::OnDisable() {
    if (Collider* c = GetCollider(); c && !c->GetObject().IsDestroyed()) c->Refresh();
}

void RigidBody::AddForce(const glm::vec3& force, ForceMode mode) {
    btRigidBody* body = Moving(*this);
    if (!body) return;
    body->activate(true);
    switch (mode) {
        case ForceMode::Force:
            body->applyCentralForce(physics::ToBt(force));
            break;
        case ForceMode::Acceleration:
            body->applyCentralForce(physics::ToBt(force * mass));
            break;
        case ForceMode::Impulse:
            body->applyCentralImpulse(physics::ToBt(force));
            break;
        case ForceMode::VelocityChange:
            body->applyCentralImpulse(physics::ToBt(force * mass));
            break;
    }
}

void RigidBody::AddExplosionForce(float force, const glm::vec3& centre, float radius, float upwards,
                                  ForceMode mode) {
    const glm::vec3 at = GetObject().Position();
    const glm::vec3 origin = centre - glm::vec3(0, upwards, 0);
    const glm::vec3 away = at - origin;
    const float distance = glm::length(at - centre);
    if (radius <= 0 || distance > radius) return;
    const float falloff = 1 - distance / radius;
    const float length = glm::length(away);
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

bool RigidBody::IsSleeping() const {
    btRigidBody* body = Moving(*this);
    return !body || !body->isActive();
}

void RigidBody::WakeUp() {
    if (btRigidBody* body = Moving(*this)) body->activate(true);
}

void RigidBody::SetKinematic(bool kinematic) {
    isKinematic = kinematic;
    Collider* c = GetCollider();
    physics::PhysicsWorld::Get().Flush();
    if (physics::Body* body = c ? physics::PhysicsWorld::BodyOf(*c) : nullptr)
        physics::PhysicsWorld::Get().SetKinematic(*body, kinematic);
}

void RigidBody::SetFreezeRotation(bool freeze) {
    freezeRotation = freeze;
    Collider* c = GetCollider();
    if (physics::Body* body = c ? physics::PhysicsWorld::BodyOf(*c) : nullptr; body && body->rigid) {
        body->rigid->setAngularFactor(freeze ? 0.f : 1.f);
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
