/*
 * Registers the door with the physics world while it is enabled and asks that world for the
 * current angle.
 */
#include "engine/physics/hinge_door.h"

#include "engine/physics/physics_world.h"

namespace engine {

void HingeDoor::OnEnable() {
    physics::PhysicsWorld::Get().AddDoor(*this);
}

void HingeDoor::OnDisable() {
    physics::PhysicsWorld::Get().RemoveDoor(*this);
}

float HingeDoor::Angle() const {
    return physics::PhysicsWorld::Get().DoorAngle(*this);
}

}  // namespace engine
