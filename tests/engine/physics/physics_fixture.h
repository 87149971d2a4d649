#pragma once
// A small physics stage: a floor, boxes, cash piles set up the way the game throws them, and a player.

#include <glm/vec3.hpp>

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/world_fixture.h"

namespace testing_support {

class PhysicsTest : public WorldTest {
protected:
    static constexpr int kCashLayer = 9;
    static constexpr int kPlayerLayer = 8;

    engine::Object& Box(glm::vec3 at, glm::vec3 size, int layer = 0, glm::vec3 euler = glm::vec3(0)) {
        engine::Object* o = scene->CreateRoot("Box");
        o->SetPosition(at);
        o->SetEuler(euler);
        o->SetLayer(layer);
        o->AddComponent<engine::BoxCollider>().size = size;
        return *o;
    }
    engine::Object& Floor() { return Box({0, -0.5f, 0}, {200, 1, 200}); }

    /// A cash pile with the settings the game measured.
    engine::RigidBody& Pile(glm::vec3 at) {
        engine::Object* o = scene->CreateRoot("Pile");
        o->SetPosition(at);
        o->SetLayer(kCashLayer);
        auto& box = o->AddComponent<engine::BoxCollider>();
        box.size = {0.32f, 0.1f, 0.16f};
        box.friction = 0.05f;
        auto& rb = o->AddComponent<engine::RigidBody>();
        rb.mass = 0.5f;
        rb.drag = 0.9959f;
        rb.sleepThreshold = 0.1f;
        rb.deactivationTime = 0.5f;
        rb.continuous = true;
        rb.freezeRotation = true;
        engine::Physics::IgnoreLayerCollision(kCashLayer, kCashLayer);
        return rb;
    }

    engine::CharacterController& Player(glm::vec3 at) {
        engine::Object* o = scene->CreateRoot("Player");
        o->SetPosition(at);
        o->SetLayer(kPlayerLayer);
        o->SetTag("Player");
        auto& cc = o->AddComponent<engine::CharacterController>();
        cc.radius = 0.4f;
        cc.height = 1.8f;
        cc.center = {0, 0.9f, 0};
        return cc;
    }

    /// Frames of 1/50 s: one physics step each.
    void Steps(int n) { Frames(n, 0.02); }
};

}  // namespace testing_support
