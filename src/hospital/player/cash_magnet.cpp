/*
 * Pulls and collects cash in the physics step. The overlap query runs on every other step, and
 * also on the step after a pickup; the steps between work from the stored refs. Since a pile can
 * vanish or be collected between queries, each one is tested again before use.
 */
#include "hospital/player/cash_magnet.h"

#include <glm/geometric.hpp>
#include <span>

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "hospital/cash/cash_controller.h"
#include "hospital/config/game_level_config.h"
#include "hospital/wallet/player_money.h"
#include "shell/parameters/game_parameters_hub.h"

void CashMagnet::Start() {
    // The level's config replaces the radius set by the scene.
    const GameLevelConfig& config = LevelConfig();
    radius = config.cashMagnetRadius;
    _power = config.cashMagnetPower;
}

CashCollector CashMagnet::Collector() const {
    return {.transform = &GetObject(),
            .isMagnet = true,
            .magnetDistance = radius * GameParametersHub::Values().magnetForceMultiplier};
}

void CashMagnet::FixedUpdate() {
    const glm::vec3 centre = GetObject().Position();
    if (_spherecastSwitch || _needToSpherecast) {
        _needToSpherecast = false;
        // At most kOverlapCapacity colliders are handled at a time.
        _lastOverlappedObjectsCount = engine::Physics::OverlapSphere(
            centre, Collector().magnetDistance, std::span<engine::Collider*>(_overlappedObjects), cashLayers);
        for (int i = 0; i < _lastOverlappedObjectsCount; ++i)
            _overlappedRefs[static_cast<size_t>(i)] = _overlappedObjects[static_cast<size_t>(i)];
    }
    _spherecastSwitch = !_spherecastSwitch;

    for (int i = 0; i < _lastOverlappedObjectsCount; ++i) {
        engine::Collider* collider = _overlappedRefs[static_cast<size_t>(i)].Get();
        if (!collider || collider->GetObject().IsDestroyed()) continue;
        auto* cash = collider->GetComponent<CashController>();
        if (!cash || cash->IsCollected()) continue;
        const glm::vec3 d = centre - collider->GetObject().Position();
        // A limit of 0.5 squared is about 0.71 units. Piles this near never reach the normalize
        // below, which could not handle a zero vector.
        if (glm::dot(d, d) < kCollectDistanceSquared) {
            if (!cash->TryCollect()) continue;
            PlayerMoney::AddMoney(cash->Value());
            engine::Destroy(&cash->GetObject());
            _needToSpherecast = true;
            continue;
        }
        if (engine::RigidBody* body = collider->AttachedRigidBody()) {
            body->AddForce(glm::normalize(d) * _power);
            // Forces do not move a kinematic body, so its pile is flagged to be woken instead.
            if (body->IsKinematic()) cash->needToBeAwaked = true;
        }
    }
}
