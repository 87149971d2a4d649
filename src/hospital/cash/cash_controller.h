#pragma once
// One cash pile on the floor, until a magnet collects it.

#include "engine/scene/behaviour.h"

namespace engine {
class RigidBody;
class MeshRenderer;
}  // namespace engine

class CashController : public engine::Behaviour {
public:
    // Set by the scene.
    int moneyCount = 1;
    float moneyMultiplier = 1;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    /// Set by a magnet that found the pile frozen; the cash manager wakes it.
    bool needToBeAwaked = false;

    /// What the pile pays.
    int Value() const;
    /// Pays once: false when a magnet has collected the pile already.
    bool TryCollect();
    bool IsCollected() const { return _collected; }
    engine::RigidBody& Body() const;

private:
    bool _collected = false;
    /// Found once: the cash manager asks for it every step, for every pile on the floor.
    mutable engine::Ref<engine::RigidBody> _body;
};
