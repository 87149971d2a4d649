#pragma once
// Marks its scene object as an entity of the framework engine: the entity's components are the other
// components of the same object. Components added or removed through the entity reach the node families.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace Zelmora::Core {

class ZelEntity : public engine::Behaviour {
public:
    engine::Event<ZelEntity&, std::type_index> EventComponentAdded;
    engine::Event<ZelEntity&, std::type_index> EventComponentRemoved;
    engine::Event<ZelEntity&> EventEntityAddedToEngine;
    engine::Event<ZelEntity&> EventEntityRemovedFromEngine;

    engine::Object& Transform() const { return GetObject(); }
    bool IsAddedToEngine() const { return _isAddedToEngine; }
    glm::vec3 Position() const { return GetObject().Position(); }
    void SetPosition(const glm::vec3& position) { GetObject().SetPosition(position); }
    glm::quat Rotation() const { return GetObject().Rotation(); }
    void SetRotation(const glm::quat& rotation) { GetObject().SetRotation(rotation); }

    template <class T, class... A>
    T& Add(A&&... args) {
        T& component = GetObject().AddComponent<T>(std::forward<A>(args)...);
        EventComponentAdded.Raise(*this, std::type_index(typeid(T)));
        return component;
    }
    /// Destroys the component (at the end of the frame) and tells the families at once.
    template <class T>
    T* Remove() {
        T* component = Get<T>();
        if (component) Remove(*component);
        return component;
    }
    engine::Component& Remove(engine::Component& component);

    template <class T>
    T* Get() const {
        return GetObject().GetComponent<T>();
    }
    engine::Component* Get(std::type_index type) const;
    template <class T>
    bool Has() const {
        return Get<T>() != nullptr;
    }
    bool Has(std::type_index type) const { return Get(type) != nullptr; }

protected:
    virtual void DestroyComponent(engine::Component& component);

private:
    friend class ZelEngine;
    bool _isAddedToEngine = false;
    std::vector<std::pair<engine::SubscriptionId, engine::SubscriptionId>> _engineSubscriptions;
};

}  // namespace Zelmora::Core
