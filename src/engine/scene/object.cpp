/*
 * Keeps the scene tree: an object owns its children and components, and its activity and world
 * transform depend on its ancestors. SetActive, SetParent and CreateChild end in RefreshActivity,
 * which runs Activate or Deactivate when the result differs, and these call the behaviours and
 * pass the change down. Transform setters store local values and mark the subtree dirty; world
 * values are rebuilt when next read. Callbacks run inside these calls and may change the object
 * again, so the activation loops go by index and test the flags anew.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/core/errors.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {

glm::quat EulerToQuat(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // Ry * Rx * Rz: Z first, then X, then Y. A turn of nothing about an axis is left out of the product.
    glm::quat q(1, 0, 0, 0);
    bool any = false;
    auto times = [&](float angle, const glm::vec3& axis) {
        if (angle == 0) return;
        const glm::quat turn = glm::angleAxis(angle, axis);
        q = any ? q * turn : turn;
        any = true;
    };
    times(r.y, glm::vec3(0, 1, 0));
    times(r.x, glm::vec3(1, 0, 0));
    times(r.z, glm::vec3(0, 0, 1));
    return q;
}

glm::vec3 QuatToEuler(const glm::quat& q) {
    // Inverse of EulerToQuat: R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(q);
    const float sx = glm::clamp(-m[2][1], -1.f, 1.f);
    float x = std::asin(sx), y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With X near 90 or -90 degrees, Y and Z turn about the same axis and only their
        // combination is known. Z is set to 0 and Y takes it all: (90, 30, 10) comes back as (90,
        // 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float d) { return d < 0 ? d + 360.f : d; };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

Object::Object(Scene* scene, Object* parent, std::string name)
    : _name(std::move(name)), _scene(scene), _parent(parent) {}

Object::~Object() {
    // Children first, then components in reverse order, so nothing outlives what it was built on.
    _children.clear();
    while (!_components.empty()) _components.pop_back();
}

World& Object::GetWorld() const {
    return World::Current();
}

std::string Object::DebugPath() const {
    std::string path = _name;
    for (const Object* p = _parent; p; p = p->_parent) path.insert(0, "/").insert(0, p->_name);
    return (_scene ? _scene->Name() + ":" : std::string()) + path;
}

Object* Object::CreateChild(std::string name) {
    auto child = std::unique_ptr<Object>(new Object(_scene, this, std::move(name)));
    Object* raw = child.get();
    _children.push_back(std::move(child));
    raw->RefreshActivity();
    return raw;
}

bool Object::ParentActive() const {
    if (_parent) return _parent->_activeInHierarchy;
    return _scene && _scene->_activated;
}

bool Object::IsChildOf(const Object* ancestor) const {
    for (const Object* p = _parent; p; p = p->_parent)
        if (p == ancestor) return true;
    return false;
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
    // Refuses a move under itself or a descendant, which would cut the subtree off in a cycle.
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(this))) return;
    // Read before the link changes, because world values are worked out through _parent.
    const glm::vec3 worldPos = Position();
    const glm::quat worldRot = Rotation();
    const glm::vec3 worldScale = LossyScale();

    std::unique_ptr<Object> self;
    auto& from = _parent ? _parent->_children : _scene->_roots;
    for (auto it = from.begin(); it != from.end(); ++it) {
        if (it->get() == this) {
            // Ownership moves to self first, so erasing the emptied slot does not destroy this
            // object.
            self = std::move(*it);
            from.erase(it);
            break;
        }
    }
    _parent = parent;
    if (parent && parent->_scene != _scene) {
        Scene* scene = parent->_scene;
        // Each object holds its own scene pointer, so the whole subtree is updated. A move to the
        // root stays in the current scene.
        ForEachInTree([scene](Object& o) { o._scene = scene; });
    }
    auto& to = parent ? parent->_children : _scene->_roots;
    to.push_back(std::move(self));

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1);
        // World scale 2 under a parent of scale 4 gives local 0.5. The floor keeps a zero parent
        // scale from dividing by zero.
        SetLocalScale(worldScale / glm::max(parentScale, glm::vec3(1e-6f)));
    } else {
        MarkTransformDirty();
    }
    // Comes last because it may run callbacks, which then find the new parent, scene and transform
    // in place.
    RefreshActivity();
}

int Object::SiblingIndex() const {
    const auto& list = _parent ? _parent->_children : _scene->_roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    const int current = SiblingIndex();
    if (current < 0) return;
    // The index is the final place, counted after this object is taken out: in A, B, C, D, moving
    // A to 2 gives B, C, A, D.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto self = std::move(list[static_cast<size_t>(current)]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, std::move(self));
}

void Object::SetAsLastSibling() {
    const auto& list = _parent ? _parent->_children : _scene->_roots;
    SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

Object* Object::FindChild(std::string_view name) const {
    for (const auto& c : _children)
        if (c->_name == name) return c.get();
    return nullptr;
}

// Searches a child's whole subtree before the next sibling, so a deep match under the first child
// wins over a direct second child.
Object* Object::FindDescendant(std::string_view name) const {
    for (const auto& c : _children) {
        if (c->_name == name) return c.get();
        if (Object* found = c->FindDescendant(name)) return found;
    }
    return nullptr;
}

void Object::ForEachInTree(const std::function<void(Object&)>& visit) {
    visit(*this);
    // Indexed because visit may add children, which can reallocate the vector; ones appended
    // meanwhile are visited too.
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->ForEachInTree(visit);
}

void Object::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActivity();
}

void Object::RefreshActivity() {
    const bool shouldBe = _activeSelf && !_destroyed && !_building && ParentActive();
    if (shouldBe == _activeInHierarchy) return;
    if (shouldBe) {
        Activate();
    } else {
        Deactivate();
    }
}

void Object::Activate() {
    // Set before the callbacks, so that a component added by an Awake is woken at once by
    // AttachComponent and children see an active parent.
    _activeInHierarchy = true;
    World& world = World::Current();
    for (size_t i = 0; i < _components.size(); ++i) {
        if (!_activeInHierarchy) return;  // an earlier component switched the object off again
        auto* b = ComponentCast<Behaviour>(_components[i].get());
        if (!b || b->_removed) continue;
        // Awake runs once, and for a disabled behaviour too; OnEnable waits for _enabled.
        if (!b->_awoken) {
            b->_awoken = true;
            Guard(b, [&] { b->Awake(); });
        }
        // Tested again because Awake may have switched the object off, or disabled or enabled this
        // behaviour itself.
        if (_activeInHierarchy && b->_enabled && !b->_enabledCalled) {
            b->_enabledCalled = true;
            Guard(b, [&] { b->OnEnable(); });
            world.Enlist(*b);
        }
    }
    for (size_t i = 0; i < _children.size(); ++i) {
        if (!_activeInHierarchy) return;
        _children[i]->RefreshActivity();
    }
}

void Object::Deactivate() {
    // Cleared first, since each child's RefreshActivity reads it through ParentActive. Children go
    // down before this object's own components, the reverse of Activate.
    _activeInHierarchy = false;
    World& world = World::Current();
    for (size_t i = 0; i < _children.size(); ++i) {
        if (_activeInHierarchy) return;  // a callback switched the object on again: that activation stands
        _children[i]->RefreshActivity();
    }
    for (size_t i = 0; i < _components.size(); ++i) {
        if (_activeInHierarchy) return;
        auto* b = ComponentCast<Behaviour>(_components[i].get());
        if (!b) continue;
        // Stopped before the _enabledCalled test, because a disabled behaviour can have routines
        // running.
        world.Routines().StopAll(*b);
        if (b->_enabledCalled) {
            b->_enabledCalled = false;
            world.Delist(*b);
            Guard(b, [&] { b->OnDisable(); });
        }
    }
}

void Object::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_type = detail::ComponentTypeIndex(typeid(*raw));
    _components.push_back(std::move(component));
    if (auto* b = ComponentCast<Behaviour>(raw); b && _activeInHierarchy) {
        // On an active object Awake and OnEnable run before AddComponent returns, so they do not
        // see what the caller sets through the returned reference. On an inactive one they wait
        // for Activate.
        b->_awoken = true;
        Guard(b, [&] { b->Awake(); });
        if (_activeInHierarchy && b->_enabled && !b->_enabledCalled && !b->_removed) {
            b->_enabledCalled = true;
            Guard(b, [&] { b->OnEnable(); });
            World::Current().Enlist(*b);
        }
    }
}

// Visits every descendant even if already dirty, because each _transformVersion must move on. The
// inverse is marked later, by LocalToWorld when it rebuilds the matrix.
void Object::MarkTransformDirty() {
    _worldDirty = true;
    _rotationDirty = true;
    _scaleDirty = true;
    ++_transformVersion;
    for (auto& c : _children) c->MarkTransformDirty();
}

void Object::SetLocalPosition(const glm::vec3& p) {
    _localPosition = p;
    MarkTransformDirty();
}
void Object::SetLocalRotation(const glm::quat& q) {
    _localRotation = glm::normalize(q);
    MarkTransformDirty();
}
void Object::SetLocalPose(const glm::vec3& p, const glm::quat& q) {
    _localPosition = p;
    _localRotation = glm::normalize(q);
    MarkTransformDirty();
}
void Object::SetLocalScale(const glm::vec3& s) {
    _localScale = s;
    MarkTransformDirty();
}

const glm::mat4& Object::LocalToWorld() const {
    if (_worldDirty) {
        glm::mat4 local = glm::translate(glm::mat4(1), _localPosition) * glm::mat4_cast(_localRotation) *
                          glm::scale(glm::mat4(1), _localScale);
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        _worldDirty = false;
        _inverseDirty = true;
    }
    return _localToWorld;
}

glm::mat4 Object::WorldToLocal() const {
    // Must come before the test of _inverseDirty, which it may set.
    const glm::mat4& toWorld = LocalToWorld();
    if (_inverseDirty) {
        _worldToLocal = glm::inverse(toWorld);
        _inverseDirty = false;
    }
    return _worldToLocal;
}

glm::vec3 Object::Position() const {
    return glm::vec3(LocalToWorld()[3]);
}

void Object::SetPosition(const glm::vec3& p) {
    SetLocalPosition(_parent ? glm::vec3(_parent->WorldToLocal() * glm::vec4(p, 1)) : p);
}

glm::quat Object::Rotation() const {
    if (_rotationDirty) {
        _worldRotation = _parent ? _parent->Rotation() * _localRotation : _localRotation;
        _rotationDirty = false;
    }
    return _worldRotation;
}

void Object::SetRotation(const glm::quat& q) {
    // Takes the parent's turn out on the left: under a parent at 90 degrees about Y, a world turn
    // of 120 about Y is stored as 30.
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * q : q);
}

void Object::SetPose(const glm::vec3& p, const glm::quat& q) {
    if (!_parent) return SetLocalPose(p, q);
    SetLocalPose(glm::vec3(_parent->WorldToLocal() * glm::vec4(p, 1)), glm::inverse(_parent->Rotation()) * q);
}

glm::vec3 Object::LossyScale() const {
    if (_scaleDirty) {
        // Multiplies axis by axis and ignores rotation: a parent scale of (2, 1, 1) stays on X
        // even when the child is turned 90 degrees about Y.
        _lossyScale = _parent ? _parent->LossyScale() * _localScale : _localScale;
        _scaleDirty = false;
    }
    return _lossyScale;
}

glm::vec3 Object::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(LocalToWorld() * glm::vec4(p, 1));
}
glm::vec3 Object::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(WorldToLocal() * glm::vec4(p, 1));
}
glm::vec3 Object::TransformDirection(const glm::vec3& d) const {
    return Rotation() * d;
}

void Object::LookAt(const glm::vec3& target) {
    glm::vec3 dir = target - Position();
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    // Left-handed: +Z forward, +Y up, +X right.
    glm::vec3 up(0, 1, 0);
    // Within about 2.6 degrees of straight up or down the cross product with Y nearly vanishes, so
    // Z serves as up.
    if (std::abs(glm::dot(dir, up)) > 0.999f) up = glm::vec3(0, 0, 1);
    const glm::vec3 right = glm::normalize(glm::cross(up, dir));
    const glm::vec3 trueUp = glm::cross(dir, right);
    SetRotation(glm::quat_cast(glm::mat3(right, trueUp, dir)));
}

void Destroy(Object* object) {
    if (object) World::Current().QueueDestroy(object);
}
void Destroy(Component* component) {
    if (component) World::Current().QueueDestroy(component);
}

}  // namespace engine
