#pragma once
// Moves the collider on its object by physics: gravity, forces, collisions, sleep. A kinematic body is held
// as a static one, which costs nothing per step, and follows its object when the object is moved.

#include <glm/vec3.hpp>

#include "engine/scene/behaviour.h"

namespace engine {

class Collider;

enum class ForceMode {
    Force,           ///< over one physics step, scaled by mass
    Acceleration,    ///< over one physics step, whatever the mass
    Impulse,         ///< at once, scaled by mass
    VelocityChange,  ///< at once, whatever the mass
};

class RigidBody : public Behaviour {
public:
    // Set by the scene; changes after the body is in play take effect through the setters.
    float mass = 1;
    /// Linear damping: the fraction of velocity lost per second.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;
    /// Below this linear and angular speed for deactivationTime seconds, the body falls asleep.
    float sleepThreshold = 0.1f;
    float deactivationTime = 2;
    /// Sweeps fast motion so that the body cannot tunnel through thin walls.
    bool continuous = false;
    /// While kinematic, the body rests apart from the simulation: overlaps, rays and sweeps find it, but no
    /// moving body touches it and it costs the steps nothing. For things that lie about by the thousand and
    /// collide with nothing that moves (cash piles on the floor). Its object is not looked at while it rests
    /// apart: move it only once it is no longer kinematic.
    bool restApart = false;

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    /// A push away from centre, falling off linearly to nothing at radius; upwards lifts the push's origin
    /// by that much below the centre, so that things fly up as well as out.
    void AddExplosionForce(float force, const glm::vec3& centre, float radius, float upwards = 0,
                           ForceMode mode = ForceMode::Force);

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& v);

    bool IsSleeping() const;
    void WakeUp();

    bool IsKinematic() const { return isKinematic; }
    /// A kinematic body stops, is held as static and ignores forces; turning it back wakes it.
    void SetKinematic(bool kinematic);
    void SetFreezeRotation(bool freeze);
    void SetSleepThreshold(float threshold);

    Collider* GetCollider() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
