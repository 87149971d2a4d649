#pragma once
// Inside the physics module: the Bullet world of one run, the bodies of colliders and the trigger contacts.
// Nothing outside src/engine/physics includes this.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/collider.h"

namespace engine {
class CharacterController;
class HingeDoor;
}  // namespace engine

namespace engine::physics {

inline constexpr int kPusherLayer = 31;
inline constexpr int kPusherGroup = static_cast<int>(1u << kPusherLayer);

inline btVector3 ToBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// One collider's presence in Bullet.
struct Body {
    PhysicsWorld* world = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::vector<std::unique_ptr<btCollisionShape>> parts;  // children of a compound
    std::unique_ptr<btCollisionObject> object;
    btRigidBody* rigid = nullptr;  // the object, when a RigidBody moves it
    RigidBody* rigidBody = nullptr;
    bool heldStatic = false;  // a kinematic rigid body, held as static
    bool apart = false;       // held static in the world of bodies at rest apart
    bool isDoor = false;
    int group = 0, mask = 0;
    glm::vec3 builtScale{1};
    float deactivationOffset = 0;
    // A character controller's door pusher.
    std::unique_ptr<btCollisionShape> pusherShape;
    std::unique_ptr<btRigidBody> pusher;
    // A hinged door's joint.
    std::unique_ptr<btHingeConstraint> hinge;
    btRigidBody* hingedTo = nullptr;
    int listIndex = -1;
    // A body that a steady push holds still (a magnet pulling a pile into a wall) is put to sleep in Bullet
    // while the game goes on pushing it the same way: to the game it is awake, and it costs the steps
    // nothing.
    bool held = false;
    bool pushed = false;      // pushed by a force since the last step
    btVector3 push{0, 0, 0};  // the forces since the last step, summed
    btVector3 stillPush{0, 0, 0};
    btVector3 stillAt{0, 0, 0};
    int stillSteps = 0;  // steps it has stood at stillAt, pushed by stillPush
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    static PhysicsWorld& Get();

    btDiscreteDynamicsWorld& Dynamics() { return *_dynamics; }
    /// Bodies held static that rest apart (RigidBody::restApart): queries find them, the simulation does
    /// not see them.
    btCollisionWorld& RestingApart() { return *_apart; }

    /// Puts the collider into the world as it now is (or takes it out when it is not in play).
    void Rebuild(Collider& collider);
    /// Rebuilds the collider before the next step or query, once the scene has set its fields.
    void MarkDirty(Collider& collider);
    void Flush();
    void Remove(Collider& collider);
    void SetKinematic(Body& body, bool kinematic);
    /// A steady force on a moving body, before the next step: it wakes the body unless the body is held
    /// still by that same push.
    void Push(Body& body, const btVector3& force);
    void AddDoor(HingeDoor& door);
    void RemoveDoor(HingeDoor& door);

    void SetLayerCollision(int a, int b, bool collide);
    glm::vec3 Gravity() const { return ToGlm(_dynamics->getGravity()); }

    /// Colliders touching a primitive (rigid and static ones through the broadphase, triggers by list).
    int Overlap(const WorldShape& shape, std::span<Collider*> results, LayerMask layers, bool triggers);
    /// Bodies in the simulation and at rest apart.
    int BodyCount() const { return _dynamics->getNumCollisionObjects() + _apart->getNumCollisionObjects(); }

    /// Moves a static collider's body to where its object now is.
    void SyncStatic(Body& body, Collider& collider);
    static btTransform BodyTransform(const Collider& collider);
    static Body* BodyOf(const Collider& collider) { return collider._body.get(); }

    struct SweepHit {
        float fraction = 1;
        glm::vec3 normal{0};
    };
    /// Sweeps the controller's capsule from a centre along motion; only surfaces it moves into count.
    bool Sweep(const CharacterController& controller, const glm::vec3& from, const glm::vec3& motion,
               SweepHit& hit);
    /// How far to move the controller's capsule at centre so that it overlaps nothing, summed over contacts.
    glm::vec3 Penetration(const CharacterController& controller, const glm::vec3& centre);
    float DoorAngle(const HingeDoor& door) const;

private:
    struct Contact {
        Ref<Collider> trigger, visitor;
        uint32_t triggerEpoch, visitorEpoch;
    };

    void BuildShape(Body& body, Collider& collider);
    void Step();
    void UpdateTriggers();
    void SyncBeforeStep();
    void SyncAfterStep();
    /// Wakes the held bodies that are no longer pushed as they were when they came to rest.
    void ReleaseHeld();
    /// Puts the body to sleep once it has stood still under one push for a few steps.
    void TrackHeld(Body& body, Collider& collider);
    void UpdateDoor(HingeDoor& door);
    bool Blocks(const btCollisionObject* object, const CharacterController& controller) const;

    std::unique_ptr<btDefaultCollisionConfiguration> _config;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _dynamics;
    std::unique_ptr<btCollisionDispatcher> _apartDispatcher;
    std::unique_ptr<btDbvtBroadphase> _apartBroadphase;
    std::unique_ptr<btCollisionWorld> _apart;
    /// Puts a rigid body into the simulation, or among the bodies at rest apart when it rests apart.
    void AddRigid(Body& body);
    void RemoveRigid(Body& body);
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    } _pairFilter;
    uint32_t _layerMasks[32];

    /// A collider in Bullet, with what the step before each simulation reads, side by side.
    struct Entry {
        Collider* collider;
        Object* object;
        uint64_t synced;
    };
    uint64_t& Synced(const Body& body) { return _bodies[static_cast<size_t>(body.listIndex)].synced; }
    std::vector<Entry> _bodies;
    /// Beside each entry, whether it rests apart: the step does not look at it (its object is not to be moved
    /// until it wakes). A byte each, so that passing over thousands of resting piles reads little.
    std::vector<uint8_t> _restsApart;
    std::vector<Collider*> _controllers;
    std::vector<Collider*> _held;
    std::vector<Collider*> _triggers;  // triggers in play
    std::vector<Collider*> _visitors;  // capsules and spheres that set triggers off
    std::vector<Ref<HingeDoor>> _doors;
    std::vector<Contact> _contacts;
    std::vector<Ref<Behaviour>> _triggerTargets;  // scratch for the behaviours told of a contact
    std::vector<Ref<Collider>> _dirty;
    // Per-collider list slots: bodies, triggers, visitors.
    friend class engine::Collider;
};

}  // namespace engine::physics
