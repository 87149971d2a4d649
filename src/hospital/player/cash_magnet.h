#pragma once
// Pulls cash piles within its radius toward its object and credits each one that comes close to the wallet.
// The doctor has one; so has every assistant.

#include <array>

#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"

/// Who gathers cash and from how far: the object the piles go to, whether it pulls them in, and the reach of
/// that pull.
struct CashCollector {
    engine::Ref<engine::Object> transform;
    bool isMagnet = false;
    float magnetDistance = 0;
};

class CashMagnet : public engine::Behaviour {
public:
    static constexpr int kOverlapCapacity = 500;
    /// A pile whose centre comes nearer than the square root of this is collected.
    static constexpr float kCollectDistanceSquared = 0.5f;

    // Set by the scene.
    float radius = 2;
    engine::LayerMask cashLayers = engine::kAllLayers;

    float Power() const { return _power; }
    /// This magnet as a collector: its reach is the radius grown by the shop's magnet multiplier.
    CashCollector Collector() const;

private:
    void Start() override;
    void FixedUpdate() override;

    std::array<engine::Collider*, kOverlapCapacity> _overlappedObjects{};
    std::array<engine::Ref<engine::Collider>, kOverlapCapacity> _overlappedRefs{};
    int _lastOverlappedObjectsCount = 0;
    bool _spherecastSwitch = true;
    bool _needToSpherecast = true;
    float _power = 5;
};
