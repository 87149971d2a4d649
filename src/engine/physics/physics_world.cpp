/*
 * Mirrors the scene's colliders in Bullet and carries poses both ways on a fixed step. Changed
 * colliders wait in a dirty list until Flush rebuilds their bodies; Step then copies moved objects
 * into Bullet, settles held bodies and doors, simulates, and writes moving bodies back to their
 * objects. Trigger colliders have no Bullet body: UpdateTriggers tests them directly and compares
 * the contacts with the last pass to send enter, stay and exit. Two collision worlds are kept, one
 * stepped and one only queried, so Overlap, Sweep and Penetration ask both.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/errors.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/hinge_door.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine::physics {

namespace {

constexpr float kStep = static_cast<float>(Time::kFixedStep);
// Bullet counts time below the sleep thresholds against one global limit; each body starts its count this
// much short of it, so that every body has its own deactivation time.
constexpr float kSleepClock = 10;
// A door this near shut (radians) and turning this slowly (radians a second) is shut.
constexpr float kShutAngle = 0.0015f;
constexpr float kShutSpeed = 0.02f;
// A pushed body that keeps within this distance of one point for this many steps stands still; pushes this
// near the one it came to rest under (relatively, a turn of about a degree) are the same push.
constexpr float kStillDistance = 0.002f;
constexpr int kStillSteps = 10;
constexpr float kSamePush = 0.02f;

// The allowance is relative to b: with b 10 long, a may differ by about 0.2. The added 1e-6 makes
// two zero pushes compare equal in spite of rounding.
bool SamePush(const btVector3& a, const btVector3& b) {
    return (a - b).length() <= kSamePush * b.length() + 1e-6f;
}

// Kinds that can set off a trigger. A box is never entered in the visitor list, so it passes
// through triggers without events.
bool IsVisitorKind(Collider::Kind k) {
    return k == Collider::Kind::Capsule || k == Collider::Kind::Sphere || k == Collider::Kind::Controller;
}
// Kinds that may become a Bullet rigid body. A controller is left out, so it gets a static object
// and a pusher even when its object carries a RigidBody.
bool IsPrimitiveKind(Collider::Kind k) {
    return k == Collider::Kind::Box || k == Collider::Kind::Sphere || k == Collider::Kind::Capsule;
}

// A mirrored object has negative scale; sizes need the magnitude, while offsets such as the
// collider's centre keep the sign.
glm::vec3 AbsScale(const Object& o) {
    return glm::abs(o.LossyScale());
}

// Bullet keeps the margin inside the box's half extents, so it must be smaller than the thinnest
// of them. A box with a half thickness of 0.02 gets a margin of 0.01; from 0.08 upwards it is
// 0.04.
std::unique_ptr<btBoxShape> MakeBox(const glm::vec3& half) {
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    const float smallest = std::min({half.x, half.y, half.z});
    box->setMargin(std::min(0.04f, smallest * 0.5f));
    return box;
}

// Tells one side of a contact about the other; kind 0 is enter, 1 is stay and anything else exit.
// Callers call it twice with the colliders swapped to reach both sides. The listeners are gathered
// as Refs before the first call, because a handler may destroy a later listener or the other
// collider; both are looked up again before each call. The targets vector is only a buffer,
// cleared on entry.
void SendTrigger(int kind, Collider& self, Collider& other, std::vector<Ref<Behaviour>>& targets) {
    // Both the collider's object and the object of the rigid body that carries it hear of it.
    targets.clear();
    auto gather = [&](Object& o) {
        for (const auto& c : o.Components())
            if (auto* b = ComponentCast<Behaviour>(c.get())) targets.emplace_back(b);
    };
    gather(self.GetObject());
    if (RigidBody* rb = self.AttachedRigidBody(); rb && &rb->GetObject() != &self.GetObject())
        gather(rb->GetObject());
    Ref<Collider> otherRef(&other);
    for (auto& ref : targets) {
        Behaviour* b = ref.Get();
        Collider* o = otherRef.Get();
        if (!b || !o) continue;
        Guard(b, [&] {
            if (kind == 0) {
                b->OnTriggerEnter(*o);
            } else if (kind == 1) {
                b->OnTriggerStay(*o);
            } else {
                b->OnTriggerExit(*o);
            }
        });
    }
}

// Keeps an object from setting off a trigger on itself, on an ancestor or on a descendant.
bool Related(const Object& a, const Object& b) {
    return &a == &b || a.IsChildOf(&b) || b.IsChildOf(&a);
}

}  // namespace

// Both sides must accept each other: one mask that leaves out the other's group is enough to drop
// the pair.
bool PhysicsWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
        return false;
    // Two static things never touch: thousands of frozen piles on the floor cost nothing.
    return !(static_cast<btCollisionObject*>(a->m_clientObject)->isStaticObject() &&
             static_cast<btCollisionObject*>(b->m_clientObject)->isStaticObject());
}

PhysicsWorld::PhysicsWorld()
    : _config(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_config.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _dynamics(std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                          _config.get())),
      _apartDispatcher(std::make_unique<btCollisionDispatcher>(_config.get())),
      _apartBroadphase(std::make_unique<btDbvtBroadphase>()),
      _apart(
          std::make_unique<btCollisionWorld>(_apartDispatcher.get(), _apartBroadphase.get(), _config.get())) {
    // The hooks at the end of this constructor capture this, so the world must outlive their last
    // call.
    _dynamics->setGravity(btVector3(0, -9.81f, 0));
    // Sleeping bodies keep their bounds; only moving ones need new ones each step.
    _dynamics->setForceUpdateAllAabbs(false);
    // The filter is set on the stepped world only. The apart world is never stepped, so it forms
    // no contacts that need filtering.
    _dynamics->getPairCache()->setOverlapFilterCallback(&_pairFilter);
    // This is a Bullet global, shared by every Bullet world in the process. Each body's
    // deactivationOffset is worked out against the same constant, so the two must change together.
    gDeactivationTime = kSleepClock;
    std::fill(std::begin(_layerMasks), std::end(_layerMasks), kAllLayers);
    World& world = World::Current();
    world.AddHook(FramePhase::FixedSimulate, nullptr, [this] { Step(); });
    world.AddHook(FramePhase::FixedTriggers, nullptr, [this] { UpdateTriggers(); });
}

// Bodies have to leave the Bullet worlds while those still exist. Remove takes the entry off
// _bodies, which is what ends the loop.
PhysicsWorld::~PhysicsWorld() {
    while (!_bodies.empty()) Remove(*_bodies.back().collider);
    for (Collider* c : _triggers) c->_body.reset();
    _triggers.clear();
    _visitors.clear();
}

PhysicsWorld& PhysicsWorld::Get() {
    return RunState<PhysicsWorld>();
}

// Position and rotation only. Scale is built into the shape, which is why a change of scale needs
// a rebuild and a move does not.
btTransform PhysicsWorld::BodyTransform(const Collider& collider) {
    const Object& o = collider.GetObject();
    return btTransform(ToBt(o.Rotation()), ToBt(o.Position()));
}

// Makes the shape at the object's present world scale and records that scale, signed, so that
// SyncBeforeStep can tell when the shape is out of date.
void PhysicsWorld::BuildShape(Body& body, Collider& collider) {
    const Object& o = collider.GetObject();
    const glm::vec3 s = AbsScale(o);
    body.builtScale = o.LossyScale();
    std::unique_ptr<btCollisionShape> shape;
    switch (collider.GetKind()) {
        case Collider::Kind::Box:
            shape = MakeBox(static_cast<BoxCollider&>(collider).size * 0.5f * s);
            break;
        // A Bullet sphere cannot be stretched, so the largest axis counts: radius 0.5 at scale (1,
        // 2, 1) becomes 1.
        case Collider::Kind::Sphere:
            shape = std::make_unique<btSphereShape>(static_cast<SphereCollider&>(collider).radius *
                                                    std::max({s.x, s.y, s.z}));
            break;
        case Collider::Kind::Capsule:
        case Collider::Kind::Controller: {
            WorldShape w;
            collider.WorldPrimitive(w);
            // Bullet's capsule height is the distance between the centres of its two caps, not the
            // full height, hence twice the half segment.
            shape = std::make_unique<btCapsuleShape>(w.radius, 2 * w.halfSegment);
            break;
        }
    }
    // A Bullet shape sits at its body's origin, so an off-centre collider is wrapped in a compound
    // with one shifted child. The compound does not own its child; body.parts keeps it alive for
    // as long as the body needs it.
    if (collider.center != glm::vec3(0)) {
        auto compound = std::make_unique<btCompoundShape>();
        body.parts.push_back(std::move(shape));
        compound->addChildShape(
            btTransform(btQuaternion::getIdentity(), ToBt(collider.center * o.LossyScale())),
            body.parts.back().get());
        shape = std::move(compound);
    }
    body.shape = std::move(shape);
}

// Discards whatever the collider had and builds it anew from its present settings. An inactive or
// destroyed collider ends up with nothing, and a trigger only with a place in _triggers. Since
// Remove reorders _bodies, this must not be called while that list is being walked.
void PhysicsWorld::Rebuild(Collider& collider) {
    collider._dirty = false;
    Remove(collider);
    if (!collider.IsActiveAndEnabled() || collider.GetObject().IsDestroyed()) return;
    if (collider.isTrigger) {
        _triggers.push_back(&collider);
        return;
    }
    if (IsVisitorKind(collider.GetKind())) _visitors.push_back(&collider);

    auto body = std::make_unique<Body>();
    body->world = this;
    BuildShape(*body, collider);
    Object& o = collider.GetObject();
    // Layers outside 0 to 30 are pulled to the nearest end, which keeps the index into _layerMasks
    // valid. Layer tests elsewhere clamp in the same way, so they agree with the group chosen
    // here.
    const int layer = std::clamp(o.Layer(), 0, 30);
    body->group = static_cast<int>(LayerBit(layer));
    body->mask = static_cast<int>(_layerMasks[layer]);
    const btTransform transform = BodyTransform(collider);
    RigidBody* rb = o.GetComponent<RigidBody>();
    if (rb && rb->IsActiveAndEnabled() && IsPrimitiveKind(collider.GetKind())) {
        body->isDoor = o.GetComponent<HingeDoor>() != nullptr;
        // A door meets only the controllers' pushers, so its frame, the floor and loose bodies
        // cannot jam it.
        if (body->isDoor) body->mask = kPusherGroup;
        btVector3 inertia(0, 0, 0);
        body->shape->calculateLocalInertia(rb->mass, inertia);
        // There is no motion state: SyncBeforeStep and SyncAfterStep copy the poses themselves.
        btRigidBody::btRigidBodyConstructionInfo info(rb->mass, nullptr, body->shape.get(), inertia);
        info.m_startWorldTransform = transform;
        info.m_friction = collider.friction;
        info.m_restitution = collider.bounciness;
        info.m_linearDamping = std::clamp(rb->drag, 0.f, 1.f);
        info.m_angularDamping = std::clamp(rb->angularDrag, 0.f, 1.f);
        info.m_linearSleepingThreshold = rb->sleepThreshold;
        info.m_angularSleepingThreshold = rb->sleepThreshold;
        auto rigid = std::make_unique<btRigidBody>(info);
        body->rigid = rigid.get();
        body->rigidBody = rb;
        // With a deactivationTime of 0.5 the offset is 9.5, so the body's count has half a second
        // left to reach 10. Times of 10 or more give an offset of 0 and all act as 10.
        body->deactivationOffset = std::max(0.f, kSleepClock - rb->deactivationTime);
        if (rb->freezeRotation) rigid->setAngularFactor(0);
        // Bullet sweeps a body for contacts once a step moves it further than the motion
        // threshold. For a smallest half extent of 0.1 that is 0.05, and the swept sphere has a
        // radius of 0.08, which stays inside the shape.
        if (rb->continuous) {
            WorldShape w;
            collider.WorldPrimitive(w);
            const float size = w.kind == WorldShape::Kind::Box
                                   ? std::min({w.halfExtents.x, w.halfExtents.y, w.halfExtents.z})
                                   : w.radius;
            rigid->setCcdMotionThreshold(size * 0.5f);
            rigid->setCcdSweptSphereRadius(size * 0.8f);
        }
        // Without the flag, adding the body to the dynamics world would give it the world's
        // gravity again.
        if (!rb->useGravity) {
            rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            rigid->setGravity(btVector3(0, 0, 0));
        }
        // A kinematic body is held as a static one: zero mass sets Bullet's static flag. This has
        // to come before AddRigid, because Bullet sorts bodies into moving and static as they are
        // added.
        if (rb->isKinematic) {
            body->heldStatic = true;
            rigid->setMassProps(0, btVector3(0, 0, 0));
        }
        // The user pointer is the way back from Bullet to the collider for the syncs and queries.
        // Pushers are given none, and are passed over for that reason.
        rigid->setUserPointer(&collider);
        body->object = std::move(rigid);
        AddRigid(*body);
    } else {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(body->shape.get());
        object->setWorldTransform(transform);
        object->setFriction(collider.friction);
        object->setRestitution(collider.bounciness);
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        object->setUserPointer(&collider);
        _dynamics->addCollisionObject(object.get(), body->group, body->mask);
        // Two resting things never need their contacts worked out: only a moving body wakes a pair.
        object->setActivationState(ISLAND_SLEEPING);
        body->object = std::move(object);
        // The controller's own object is static and cannot shove anything. A second capsule, wider
        // by pushMargin, follows it as a kinematic body and does the pushing. It never sleeps, so
        // it can wake sleeping bodies it touches, and it stays upright whatever the object's
        // rotation.
        if (collider.GetKind() == Collider::Kind::Controller) {
            auto& controller = static_cast<CharacterController&>(collider);
            WorldShape w;
            controller.WorldPrimitive(w);
            body->pusherShape =
                std::make_unique<btCapsuleShape>(w.radius + controller.pushMargin, 2 * w.halfSegment);
            btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, body->pusherShape.get());
            info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), ToBt(w.center));
            body->pusher = std::make_unique<btRigidBody>(info);
            body->pusher->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
            body->pusher->setActivationState(DISABLE_DEACTIVATION);
            _dynamics->addRigidBody(body->pusher.get(), kPusherGroup, static_cast<int>(kAllLayers));
        }
    }
    // _bodies and _restsApart run in parallel and listIndex points into both, so they must grow,
    // shrink and be reordered together. The version stored here marks the pose as already known to
    // Bullet.
    body->listIndex = static_cast<int>(_bodies.size());
    _bodies.push_back({&collider, &o, o.TransformVersion()});
    _restsApart.push_back(body->apart ? 1 : 0);
    if (body->pusher) _controllers.push_back(&collider);
    collider._body = std::move(body);
}

// The flag keeps a collider from being queued twice, however many settings change before the next
// Flush.
void PhysicsWorld::MarkDirty(Collider& collider) {
    if (collider._dirty) return;
    collider._dirty = true;
    _dirty.emplace_back(&collider);
}

// An entry is passed over if its collider is gone, or if a direct Rebuild has already cleared the
// flag. Going by index keeps the loop valid should the list grow meanwhile.
void PhysicsWorld::Flush() {
    for (size_t i = 0; i < _dirty.size(); ++i) {
        Collider* c = _dirty[i].Get();
        if (!c || !c->_dirty) continue;
        c->_dirty = false;
        Rebuild(*c);
    }
    _dirty.clear();
}

// Takes the collider out of every list that holds a bare pointer to it, then frees its body. The
// lists come first because a trigger is listed without having a body. Calling this for a collider
// that was never added does nothing.
void PhysicsWorld::Remove(Collider& collider) {
    std::erase(_triggers, &collider);
    std::erase(_visitors, &collider);
    std::erase(_controllers, &collider);
    std::erase(_held, &collider);
    Body* b = collider._body.get();
    if (!b) return;
    // The hinge refers to the rigid body, so it has to leave the world and be freed first.
    if (b->hinge) {
        _dynamics->removeConstraint(b->hinge.get());
        b->hinge.reset();
    }
    if (b->pusher) _dynamics->removeRigidBody(b->pusher.get());
    if (b->rigid) {
        RemoveRigid(*b);
    } else {
        _dynamics->removeCollisionObject(b->object.get());
    }
    // The last entry fills the gap, so removal does not shift the rest. With five entries,
    // removing index 1 moves entry 4 there and sets its listIndex to 1. If the removed entry is
    // itself the last, it is copied onto itself and popped.
    const auto index = static_cast<size_t>(b->listIndex);
    if (index < _bodies.size() && _bodies[index].collider == &collider) {
        _bodies[index] = _bodies.back();
        _restsApart[index] = _restsApart.back();
        _bodies[index].collider->_body->listIndex = static_cast<int>(index);
        _bodies.pop_back();
        _restsApart.pop_back();
    }
    collider._body.reset();
}

// A held body whose RigidBody asks for restApart goes into the world that is never stepped: it
// costs the simulation nothing, and moving bodies do not collide with it, but queries still find
// it. The choice is kept in body.apart so that removal goes to the right world even after
// heldStatic has changed.
void PhysicsWorld::AddRigid(Body& body) {
    body.apart = body.heldStatic && body.rigidBody && body.rigidBody->restApart;
    if (body.apart) {
        _apart->addCollisionObject(body.rigid, body.group, body.mask);
    } else {
        _dynamics->addRigidBody(body.rigid, body.group, body.mask);
    }
}

void PhysicsWorld::RemoveRigid(Body& body) {
    if (body.apart) {
        _apart->removeCollisionObject(body.rigid);
    } else {
        _dynamics->removeRigidBody(body.rigid);
    }
    body.apart = false;
}

// Turns a rigid body static or moving without rebuilding its shape. It does nothing for a body
// without a rigid part or one already of that kind. Velocities are dropped either way. A collider
// still in _held is cleared out by the next ReleaseHeld, since held is now false.
void PhysicsWorld::SetKinematic(Body& body, bool kinematic) {
    if (!body.rigid || body.heldStatic == kinematic) return;
    btRigidBody& rigid = *body.rigid;
    // Bullet lists moving bodies when they are added, so a body changes kind by leaving and coming back.
    RemoveRigid(body);
    body.heldStatic = kinematic;
    body.held = false;
    body.stillSteps = 0;
    rigid.setLinearVelocity(btVector3(0, 0, 0));
    rigid.setAngularVelocity(btVector3(0, 0, 0));
    if (kinematic) {
        rigid.setMassProps(0, btVector3(0, 0, 0));
    } else {
        // Zero mass wiped the inertia, so it is worked out again from the shape, then turned into
        // world axes by updateInertiaTensor.
        const float mass = body.rigidBody ? body.rigidBody->mass : 1.f;
        btVector3 inertia(0, 0, 0);
        body.shape->calculateLocalInertia(mass, inertia);
        rigid.setMassProps(mass, inertia);
        rigid.updateInertiaTensor();
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.setDeactivationTime(0);
    }
    // Mass must be set by now: on adding, Bullet reads it to choose the moving list and to work
    // out the force of gravity.
    AddRigid(body);
    if (body.listIndex >= 0) _restsApart[static_cast<size_t>(body.listIndex)] = body.apart ? 1 : 0;
    if (!kinematic) rigid.activate(true);
}

// Adds to this step's total push and notes that there was one; it hands no force to Bullet itself.
// A held body is left asleep, since ReleaseHeld decides whether the total is still the push it
// rests under. The body must have a rigid part.
void PhysicsWorld::Push(Body& body, const btVector3& force) {
    body.push += force;
    body.pushed = true;
    if (!body.held) body.rigid->activate(true);
}

// Runs before each simulation step. A held body sleeps on only if it is still asleep and was
// pushed again, by much the same total, since the last step. Its push is then cleared, so holding
// must be earned anew every step; a step with no push lets it go. Otherwise it is woken and leaves
// the list.
void PhysicsWorld::ReleaseHeld() {
    std::erase_if(_held, [](Collider* c) {
        Body& b = *c->_body;
        if (b.held && !b.rigid->isActive() && b.pushed && SamePush(b.push, b.stillPush)) {
            b.pushed = false;
            b.push.setZero();
            return false;
        }
        // Woken by a touch or by the game, pushed otherwise, or let go: it moves on from where it stands.
        if (b.held) b.rigid->activate(true);
        b.held = false;
        b.stillSteps = 0;
        return true;
    });
}

// Puts to sleep a body that is pushed steadily but gets nowhere, such as one pressed against a
// wall. Bullet would not do so, because Push activates the body each time and that resets its
// sleep count.
void PhysicsWorld::TrackHeld(Body& b, Collider& collider) {
    btRigidBody& rigid = *b.rigid;
    if (!b.pushed || !b.rigidBody) {
        b.stillSteps = 0;
        return;
    }
    // Distance is measured from where the count began, not from the last step, so slow creep is
    // noticed. At 0.0002 a step the tenth step is 0.0018 away and still counts; at 0.0005 the
    // limit of 0.002 is passed on about the fifth move and the count starts again at 1.
    const btVector3& at = rigid.getWorldTransform().getOrigin();
    if (b.stillSteps > 0 && at.distance(b.stillAt) <= kStillDistance && SamePush(b.push, b.stillPush)) {
        ++b.stillSteps;
    } else {
        b.stillAt = at;
        b.stillPush = b.push;
        b.stillSteps = 1;
    }
    b.pushed = false;
    b.push.setZero();
    const float slowest = b.rigidBody->sleepThreshold;
    // Staying near one point is not enough: a body rocking or spinning on the spot is kept awake
    // until both speeds are under its sleep threshold.
    if (b.stillSteps < kStillSteps || rigid.getLinearVelocity().length() >= slowest ||
        rigid.getAngularVelocity().length() >= slowest)
        return;
    rigid.setLinearVelocity(btVector3(0, 0, 0));
    rigid.setAngularVelocity(btVector3(0, 0, 0));
    rigid.setActivationState(ISLAND_SLEEPING);
    b.held = true;
    b.stillSteps = 0;
    _held.push_back(&collider);
}

// Masks are kept symmetric, since the pair filter needs both sides to agree: for layers 3 and 5,
// bit 5 changes in mask 3 and bit 3 in mask 5. A layer outside 0 to 30 is ignored.
void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a > 30 || b < 0 || b > 30) return;
    if (collide) {
        _layerMasks[a] |= LayerBit(b);
        _layerMasks[b] |= LayerBit(a);
    } else {
        _layerMasks[a] &= ~LayerBit(b);
        _layerMasks[b] &= ~LayerBit(a);
    }
    // Bodies already in a world carry their own copy of the mask in the broadphase proxy, so it is
    // rewritten there. Doors keep the pusher-only mask they were built with.
    for (const Entry& e : _bodies) {
        Collider* c = e.collider;
        Body& body = *c->_body;
        if (body.isDoor) continue;
        body.mask = static_cast<int>(_layerMasks[std::clamp(c->GetObject().Layer(), 0, 30)]);
        if (auto* proxy = body.object->getBroadphaseHandle()) proxy->m_collisionFilterMask = body.mask;
    }
}

// The collider is rebuilt because Rebuild is where a body becomes a door. The hinge comes later,
// in UpdateDoor, once the new body exists.
void PhysicsWorld::AddDoor(HingeDoor& door) {
    _doors.emplace_back(&door);
    if (auto* c = door.GetObject().GetComponent<Collider>(); c && c->IsActiveAndEnabled()) MarkDirty(*c);
}

// Also drops entries whose door is already gone. If the object lives on, its collider is queued so
// that its mask and door state are worked out afresh.
void PhysicsWorld::RemoveDoor(HingeDoor& door) {
    std::erase_if(_doors, [&](const Ref<HingeDoor>& d) { return !d || d.Get() == &door; });
    if (auto* c = door.GetObject().GetComponent<Collider>()) {
        if (Body* b = c->_body.get(); b && b->hinge) {
            _dynamics->removeConstraint(b->hinge.get());
            b->hinge.reset();
            b->hingedTo = nullptr;
        }
        if (!door.IsTornDown() && c->IsActiveAndEnabled()) MarkDirty(*c);
    }
}

// In degrees, signed, and measured from the pose the door had when its hinge was made; 0 if there
// is no hinge.
float PhysicsWorld::DoorAngle(const HingeDoor& door) const {
    auto* c = door.GetObject().GetComponent<Collider>();
    Body* b = c ? c->_body.get() : nullptr;
    return b && b->hinge ? glm::degrees(b->hinge->getHingeAngle()) : 0.f;
}

// Hinges a door whose body is new, then puts it to sleep if shut or drives it back if open. The
// motor aims for -angle times returnRate: at 0.5 radians and a rate of 2 that is -1 radian a
// second, easing off as the door closes. Bullet limits a motor by impulse, so the torque is
// multiplied by the step.
void PhysicsWorld::UpdateDoor(HingeDoor& door) {
    auto* c = door.GetObject().GetComponent<Collider>();
    Body* b = c ? c->_body.get() : nullptr;
    if (!b || !b->rigid) return;
    // A rebuild gives the collider a new rigid body, and this comparison then sees that the hinge
    // has to be made again.
    if (b->hingedTo != b->rigid) {
        if (b->hinge) _dynamics->removeConstraint(b->hinge.get());
        // The hinge runs up the door's own Y through its origin. Both frames are given, the world's as the
        // door stands now, so that a door set at any heading starts closed; Bullet's one-body forms take the
        // world's axes for the door's own and would start a turned door open.
        btTransform inDoor;
        inDoor.setIdentity();
        // Bullet hinges turn about their frame's Z axis. The third column here is (0, 1, 0), which
        // lays that Z along the door's Y.
        inDoor.getBasis().setValue(1, 0, 0, 0, 0, 1, 0, -1, 0);
        const btTransform inWorld = b->rigid->getCenterOfMassTransform() * inDoor;
        b->hinge = std::make_unique<btHingeConstraint>(*b->rigid, btTypedConstraint::getFixedBody(), inDoor,
                                                       inWorld);
        const float limit = glm::radians(door.maxAngle);
        b->hinge->setLimit(-limit, limit);
        _dynamics->addConstraint(b->hinge.get(), true);
        b->hingedTo = b->rigid;
        b->rigid->setActivationState(DISABLE_DEACTIVATION);
    }
    // A shut door at rest sleeps, and costs the steps nothing, until a pusher comes near enough to wake it;
    // awake, it stays so until it is shut again, and never comes to rest standing open.
    btRigidBody& rigid = *b->rigid;
    if (!rigid.isActive()) return;
    const float angle = b->hinge->getHingeAngle();
    if (std::abs(angle) < kShutAngle && rigid.getAngularVelocity().length() < kShutSpeed) {
        rigid.setAngularVelocity(btVector3(0, 0, 0));
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        // Forced, because setActivationState leaves a body alone while it is in
        // DISABLE_DEACTIVATION, the state an open door is kept in.
        rigid.forceActivationState(ISLAND_SLEEPING);
        return;
    }
    // A touch wakes a sleeping door into the ordinary active state, from which it could fall
    // asleep half open.
    if (rigid.getActivationState() != DISABLE_DEACTIVATION) rigid.forceActivationState(DISABLE_DEACTIVATION);
    // A motor that drives the door back towards closed, faster the wider it stands.
    b->hinge->enableAngularMotor(true, -angle * door.returnRate, door.returnTorque * kStep);
}

// Moves a body that Bullet does not move itself. Its bounds must be refreshed by hand in the world
// that holds it, since stepping updates those of active bodies only; otherwise the broadphase
// would go on finding it at the old place.
void PhysicsWorld::SyncStatic(Body& body, Collider& collider) {
    body.object->setWorldTransform(BodyTransform(collider));
    (body.apart ? *_apart : *_dynamics).updateSingleAabb(body.object.get());
    Synced(body) = collider.GetObject().TransformVersion();
}

// Brings Bullet up to date with objects moved since the last sync. A TransformVersion equal to the
// recorded one means nothing to do, so resting bodies cost one comparison.
void PhysicsWorld::SyncBeforeStep() {
    for (Collider* c : _controllers) {
        WorldShape w;
        c->WorldPrimitive(w);
        c->_body->pusher->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(w.center)));
    }
    // Rebuilding swaps entries in _bodies, so rescaled colliders are collected here and rebuilt
    // after the walk.
    std::vector<Collider*> rescaled;
    for (size_t i = 0; i < _bodies.size(); ++i) {
        // Bodies resting apart are not watched for movement here; the separate array lets them be
        // passed over without reading their entries.
        if (_restsApart[i]) continue;
        const Entry& e = _bodies[i];
        if (e.object->TransformVersion() == e.synced) continue;
        Collider* c = e.collider;
        Body& b = *c->_body;
        Object& o = *e.object;
        if (glm::any(glm::greaterThan(glm::abs(o.LossyScale() - b.builtScale), glm::vec3(1e-5f)))) {
            rescaled.push_back(c);
            continue;
        }
        if (b.rigid && !b.heldStatic) {
            // Moved by the game: the body is put there, keeping its velocity.
            const btTransform t = BodyTransform(*c);
            b.rigid->setWorldTransform(t);
            b.rigid->setInterpolationWorldTransform(t);
            b.rigid->activate(true);
            _bodies[i].synced = o.TransformVersion();
        } else {
            SyncStatic(b, *c);
        }
    }
    for (Collider* c : rescaled) Rebuild(*c);
}

// Writes the simulated poses to the objects. The new version is recorded after SetPose, or the
// next SyncBeforeStep would take this write for a move by the game and wake the body.
void PhysicsWorld::SyncAfterStep() {
    // Bullet's own list of moving bodies: frozen piles are not on it.
    auto& moving = _dynamics->getNonStaticRigidBodies();
    for (int i = 0; i < moving.size(); ++i) {
        btRigidBody* rigid = moving[i];
        auto* c = static_cast<Collider*>(rigid->getUserPointer());
        if (!c || !rigid->isActive()) continue;
        Body& b = *c->_body;
        const btTransform& t = rigid->getWorldTransform();
        Object& o = c->GetObject();
        o.SetPose(ToGlm(t.getOrigin()), ToGlm(t.getRotation()));
        Synced(b) = o.TransformVersion();
        // Bullet's count equals one step after the first slow step and goes back to 0 when the
        // body speeds up. The test for up to one and a half steps catches that first step despite
        // rounding, so the offset is added once for each spell of rest.
        const float slow = rigid->getDeactivationTime();
        if (slow > 0 && slow <= kStep * 1.5f) rigid->setDeactivationTime(slow + b.deactivationOffset);
        TrackHeld(b, *c);
    }
}

// The order matters: Flush makes the bodies that the syncs and doors need, and held bodies are
// woken and door motors set before the simulation so that they act in this same step.
void PhysicsWorld::Step() {
    Flush();
    SyncBeforeStep();
    ReleaseHeld();
    for (size_t i = 0; i < _doors.size(); ++i)
        if (HingeDoor* d = _doors[i].Get()) UpdateDoor(*d);
    // With zero substeps Bullet advances by exactly the time given, without gathering leftover
    // time or interpolating poses.
    _dynamics->stepSimulation(kStep, 0);
    SyncAfterStep();
}

// Finds which visitors touch which triggers now, compares that with _contacts from the last pass,
// and sends the differences. Nothing is sent until the searching is over and _contacts is
// replaced, so handlers are free to change colliders without disturbing the loops over _triggers
// and _visitors.
void PhysicsWorld::UpdateTriggers() {
    Flush();
    std::vector<Contact> current;
    std::vector<WorldShape> parts;
    // Each visitor's shape once a pass, not once for every trigger it is held against.
    struct Visitor {
        Collider* collider;
        WorldShape shape;
        Aabb bounds;
    };
    std::vector<Visitor> visitors;
    visitors.reserve(_visitors.size());
    for (Collider* v : _visitors) {
        Visitor& entry = visitors.emplace_back(Visitor{v, {}, {}});
        v->WorldPrimitive(entry.shape);
        entry.bounds = entry.shape.Bounds();
    }
    for (Collider* t : _triggers) {
        parts.clear();
        WorldShape shape;
        if (t->WorldPrimitive(shape)) parts.push_back(shape);
        if (parts.empty()) continue;
        Aabb bounds = parts[0].Bounds();
        for (size_t i = 1; i < parts.size(); ++i) {
            const Aabb b = parts[i].Bounds();
            bounds.min = glm::min(bounds.min, b.min);
            bounds.max = glm::max(bounds.max, b.max);
        }
        for (const Visitor& v : visitors) {
            // The cheap bounds test comes first and spares most distant pairs the exact one.
            if (!bounds.Overlaps(v.bounds) || Related(t->GetObject(), v.collider->GetObject())) continue;
            const bool touching = std::any_of(parts.begin(), parts.end(),
                                              [&](const WorldShape& p) { return Overlaps(p, v.shape); });
            if (touching)
                current.push_back(
                    {Ref<Collider>(t), Ref<Collider>(v.collider), t->_epoch, v.collider->_epoch});
        }
    }

    using Key = std::array<uint32_t, 6>;
    // Slot and generation tell a collider from a later one in the same slot. The epochs are part
    // of the key too, so if one has changed the pair counts as a new contact and enters again,
    // while the old one ends without an exit.
    auto keyOf = [](const Contact& c) {
        return Key{c.trigger.RawSlot(), c.trigger.RawGeneration(), c.triggerEpoch,
                   c.visitor.RawSlot(), c.visitor.RawGeneration(), c.visitorEpoch};
    };
    auto keysOf = [&](const std::vector<Contact>& contacts) {
        std::vector<Key> keys;
        keys.reserve(contacts.size());
        for (const auto& c : contacts) keys.push_back(keyOf(c));
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    // Sorted keys allow a binary search, so many contacts do not mean comparing each with every
    // other.
    const std::vector<Key> before = keysOf(_contacts), now = keysOf(current);
    auto holds = [&keyOf](const std::vector<Key>& keys, const Contact& c) {
        return std::binary_search(keys.begin(), keys.end(), keyOf(c));
    };
    std::vector<Contact> exits;
    for (const auto& c : _contacts) {
        if (holds(now, c)) continue;
        // A collider switched off or gone takes its contacts with it silently.
        Collider* t = c.trigger.Get();
        Collider* v = c.visitor.Get();
        if (t && v && t->IsActiveAndEnabled() && v->IsActiveAndEnabled() && t->_epoch == c.triggerEpoch &&
            v->_epoch == c.visitorEpoch)
            exits.push_back(c);
    }
    // Whether a contact is an enter (0) or a stay (1) is settled for the whole list here, before
    // any handler runs and before current is moved away.
    std::vector<std::pair<int, Contact>> events;
    events.reserve(current.size());
    for (const auto& c : current) events.emplace_back(holds(before, c) ? 1 : 0, c);
    _contacts = std::move(current);

    std::vector<Ref<Behaviour>>& targets = _triggerTargets;
    // Exits go out before enters and stays, so a visitor crossing from one trigger to another in
    // one pass leaves the first before it enters the second. The Refs are read again for each
    // side, as the first side's handlers may have destroyed either collider.
    for (const auto& c : exits) {
        if (Collider* t = c.trigger.Get())
            if (Collider* v = c.visitor.Get()) SendTrigger(2, *t, *v, targets);
        if (Collider* v = c.visitor.Get())
            if (Collider* t = c.trigger.Get()) SendTrigger(2, *v, *t, targets);
    }
    for (const auto& [kind, c] : events) {
        if (Collider* t = c.trigger.Get())
            if (Collider* v = c.visitor.Get()) SendTrigger(kind, *t, *v, targets);
        if (Collider* v = c.visitor.Get())
            if (Collider* t = c.trigger.Get()) SendTrigger(kind, *v, *t, targets);
    }
}

// Fills results with colliders touching the shape and returns how many were written. Once results
// is full, further hits are dropped without notice, so a return equal to its size may mean there
// were more. Triggers, which are in neither broadphase, are tested one by one on request.
int PhysicsWorld::Overlap(const WorldShape& shape, std::span<Collider*> results, LayerMask layers,
                          bool triggers) {
    Flush();
    const Aabb bounds = shape.Bounds();
    struct Gather : btBroadphaseAabbCallback {
        std::vector<btCollisionObject*> found;
        bool process(const btBroadphaseProxy* proxy) override {
            found.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
            return true;
        }
    } gather;
    _broadphase->aabbTest(ToBt(bounds.min), ToBt(bounds.max), gather);
    _apartBroadphase->aabbTest(ToBt(bounds.min), ToBt(bounds.max), gather);
    size_t count = 0;
    // The broadphase compares bounds only, so its finds are candidates to be tested here. A
    // collider without a primitive shape is judged by bounds against bounds, which can report a
    // near miss as a touch.
    auto consider = [&](Collider* c) {
        if (count >= results.size() || !(LayerBit(std::clamp(c->GetObject().Layer(), 0, 30)) & layers))
            return;
        WorldShape prim;
        bool touching = false;
        if (c->WorldPrimitive(prim)) {
            touching = Overlaps(shape, prim);
        } else {
            touching = bounds.Overlaps(c->Bounds());
        }
        if (touching) results[count++] = c;
    };
    for (btCollisionObject* o : gather.found)
        if (auto* c = static_cast<Collider*>(o->getUserPointer())) consider(c);
    if (triggers)
        for (Collider* t : _triggers) consider(t);
    return static_cast<int>(count);
}

// Decides what stops a controller, in place of the layer masks used between bodies:
// collisionLayers alone has the say on layers. The controller's own body and the pushers, which
// have no user pointer, never block.
bool PhysicsWorld::Blocks(const btCollisionObject* object, const CharacterController& controller) const {
    auto* c = static_cast<Collider*>(object->getUserPointer());
    if (!c || c == &controller || !c->_body) return false;
    // A door swings away from the pusher; held shut, it stops the capsule like a wall.
    if (c->_body->isDoor && !c->_body->heldStatic) return false;
    return (LayerBit(std::clamp(c->GetObject().Layer(), 0, 30)) & controller.collisionLayers) != 0;
}

// Slides the controller's capsule, upright and without pushMargin, along motion and reports the
// nearest blocker. The fraction is a share of motion: 0.25 of a move 2 long means contact after
// 0.5. When it returns false, hit is left untouched.
bool PhysicsWorld::Sweep(const CharacterController& controller, const glm::vec3& from,
                         const glm::vec3& motion, SweepHit& hit) {
    Flush();
    const float length = glm::length(motion);
    if (length < 1e-6f) return false;
    WorldShape w;
    controller.WorldPrimitive(w);
    btCapsuleShape capsule(w.radius, 2 * w.halfSegment);
    struct Callback : btCollisionWorld::ClosestConvexResultCallback {
        const PhysicsWorld* world;
        const CharacterController* controller;
        btVector3 direction;
        Callback(const btVector3& a, const btVector3& b) : ClosestConvexResultCallback(a, b) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return world->Blocks(static_cast<btCollisionObject*>(proxy->m_clientObject), *controller);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            // The normal may arrive in the hit object's own axes and must be turned into world
            // axes before it is compared with the direction. Walking level on a floor gives a dot
            // product of 0, which is ignored; falling onto it gives -1, which counts.
            const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                                   : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                         r.m_hitNormalLocal;
            // What the capsule slides along or moves away from does not stop it.
            if (n.dot(direction) >= -1e-4f) return 1;
            return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
        }
    };
    const btVector3 a = ToBt(from), b = ToBt(from + motion);
    Callback callback(a, b);
    callback.world = this;
    callback.controller = &controller;
    callback.direction = ToBt(motion / length);
    // One callback serves both worlds. It keeps the closest fraction found so far, so the second
    // world can only replace the hit with a nearer one.
    for (btCollisionWorld* world : {static_cast<btCollisionWorld*>(_dynamics.get()), _apart.get()})
        world->convexSweepTest(&capsule, btTransform(btQuaternion::getIdentity(), a),
                               btTransform(btQuaternion::getIdentity(), b), callback);
    if (!callback.hasHit()) return false;
    hit.fraction = callback.m_closestHitFraction;
    hit.normal = glm::normalize(ToGlm(callback.m_hitNormalWorld));
    return true;
}

// Returns the shift that would move the capsule, placed at centre, out of what it overlaps, or
// zero if it overlaps nothing. The probe is never added to a world, so it can live on the stack.
glm::vec3 PhysicsWorld::Penetration(const CharacterController& controller, const glm::vec3& centre) {
    WorldShape w;
    controller.WorldPrimitive(w);
    btCapsuleShape capsule(w.radius, 2 * w.halfSegment);
    btCollisionObject probe;
    probe.setCollisionShape(&capsule);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(centre)));
    struct Callback : btCollisionWorld::ContactResultCallback {
        const PhysicsWorld* world;
        const CharacterController* controller;
        const btCollisionObject* probe;
        glm::vec3 push{0};
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return world->Blocks(static_cast<btCollisionObject*>(proxy->m_clientObject), *controller);
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            if (cp.getDistance() >= 0) return 0;
            // The normal points from the second object to the first.
            glm::vec3 n = ToGlm(cp.m_normalWorldOnB);
            if (a->getCollisionObject() != probe) n = -n;
            const glm::vec3 step = n * -cp.getDistance();
            // For each axis the largest push wins rather than the sum. Two contacts with one
            // floor, 0.02 and 0.03 deep, lift the capsule by 0.03 and not 0.05, while a wall
            // beside it still adds its own push on another axis.
            for (int i = 0; i < 3; ++i)
                if (std::abs(step[i]) > std::abs(push[i])) push[i] = step[i];
            return 0;
        }
    } callback;
    callback.world = this;
    callback.controller = &controller;
    callback.probe = &probe;
    _dynamics->contactTest(&probe, callback);
    _apart->contactTest(&probe, callback);
    return callback.push;
}

}  // namespace engine::physics
