#pragma once
// A scene object: a named node of a hierarchy with a transform and components. The scene owns it; hold a
// Ref<Object> anywhere else.

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Component;
class Behaviour;
class Scene;
class World;

/// Euler angles in degrees, applied Z, then X, then Y.
glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& q);

class Object final : public Tracked {
public:
    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    Scene* GetScene() const { return _scene; }
    World& GetWorld() const;
    std::string DebugPath() const override;

    // Hierarchy.
    Object* Parent() const { return _parent; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Object* Child(int index) const { return _children[static_cast<size_t>(index)].get(); }
    Object* CreateChild(std::string name);
    /// Moves this under another parent (or to the root of its scene), keeping its world pose when asked.
    void SetParent(Object* parent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    Object* FindChild(std::string_view name) const;
    Object* FindDescendant(std::string_view name) const;
    bool IsChildOf(const Object* ancestor) const;

    // Activity. An object wakes the first time it is active in the hierarchy, inside the call that does it.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroyed() const { return _destroyed; }

    // Transform. Local values are relative to the parent; world values to the scene.
    const glm::vec3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& p);
    const glm::quat& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& q);
    glm::vec3 LocalEuler() const { return QuatToEuler(_localRotation); }
    void SetLocalEuler(const glm::vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }
    /// Position and rotation at once: what setting one after the other does, with one change of the
    /// transform.
    void SetLocalPose(const glm::vec3& p, const glm::quat& q);
    const glm::vec3& LocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& s);
    void SetLocalScale(float s) { SetLocalScale(glm::vec3(s)); }

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& q);
    /// World position and rotation at once, as SetLocalPose.
    void SetPose(const glm::vec3& p, const glm::quat& q);
    glm::vec3 Euler() const { return QuatToEuler(Rotation()); }
    void SetEuler(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
    glm::vec3 LossyScale() const;
    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const;
    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    /// Turns +Z towards the point, keeping +Y up.
    void LookAt(const glm::vec3& target);
    /// Bumped whenever this object's world transform may have changed.
    uint64_t TransformVersion() const { return _transformVersion; }

    // Components, in the order added.
    template <class T, class... A>
    T& AddComponent(A&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    bool HasComponent() const {
        return GetComponent<T>() != nullptr;
    }
    /// On this object or below it, depth first, skipping inactive objects unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// On this object or above it.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Visits this object and every descendant, depth first, in child order.
    void ForEachInTree(const std::function<void(Object&)>& visit);

private:
    friend class World;
    friend class Scene;
    friend class Behaviour;
    friend class Component;
    friend class SceneManager;

    Object(Scene* scene, Object* parent, std::string name);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const;
    void AttachComponent(std::unique_ptr<Component> component);
    void RefreshActivity();
    void Activate();
    void Deactivate();
    void MarkTransformDirty();
    bool ParentActive() const;

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    Scene* _scene = nullptr;
    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyed = false;
    bool _building = false;  // held asleep while a template builds it

    glm::vec3 _localPosition{0};
    glm::quat _localRotation{1, 0, 0, 0};
    glm::vec3 _localScale{1};
    mutable glm::mat4 _localToWorld{1};
    mutable bool _worldDirty = true;
    // The inverse, worked out when first asked for after the world matrix changed.
    mutable glm::mat4 _worldToLocal{1};
    mutable bool _inverseDirty = true;
    // The world rotation and scale, kept like the matrix until the transform or a parent's changes.
    mutable glm::quat _worldRotation{1, 0, 0, 0};
    mutable glm::vec3 _lossyScale{1};
    mutable bool _rotationDirty = true;
    mutable bool _scaleDirty = true;
    uint64_t _transformVersion = 1;
};

/// Marks an object (and everything below it) for destruction at the end of the frame.
void Destroy(Object* object);
void Destroy(Component* component);

}  // namespace engine

#include "engine/scene/component.h"

namespace engine {

template <class T, class... A>
T& Object::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "only components can be added");
    Component::ConstructingFor guard(this);
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *component;
    AttachComponent(std::move(component));
    return ref;
}

template <class T>
T* Object::GetComponent() const {
    for (const auto& c : _components)
        if (auto* t = ComponentCast<T>(c.get()); t && !c->_removed) return t;
    return nullptr;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : _children)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void Object::CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (const auto& c : _components)
        if (auto* t = ComponentCast<T>(c.get()); t && !c->_removed) found.push_back(t);
    for (const auto& child : _children) child->CollectInChildren(found, includeInactive);
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
}

template <class T>
T* Object::GetComponentInParent(bool includeInactive) const {
    for (const Object* o = this; o; o = o->_parent) {
        if (!includeInactive && !o->_activeInHierarchy) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace engine
