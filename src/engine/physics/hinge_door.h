#pragma once
// Doors that swing when the player walks into them and swing back on their own.

#include "engine/scene/behaviour.h"

namespace engine {

/// A door on a vertical hinge at its object's origin. It needs a RigidBody and a collider on the same object;
/// only character controllers touch it, so it swings open when walked into and swings back on its own.
class HingeDoor : public Behaviour {
public:
    /// Largest opening either way, in degrees.
    float maxAngle = 100;
    /// How fast it swings back, in degrees per second per degree open.
    float returnRate = 3;
    float returnTorque = 20;

    /// Current opening in degrees, signed.
    float Angle() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
