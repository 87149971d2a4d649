#pragma once

#include <string>

#include "engine/core/ref.h"

namespace engine {

class Object;
class World;

/// Something attached to an object. Plain components hold data; behaviours (behaviour.h) get callbacks.
class Component : public Tracked {
public:
    ~Component() override = default;

    Object& GetObject() const { return *_object; }
    World& GetWorld() const;
    std::string DebugPath() const override;

    template <class T>
    T* GetComponent() const;

    /// Set while a component is being constructed by Object::AddComponent.
    class ConstructingFor {
    public:
        explicit ConstructingFor(Object* object) : _previous(_constructingFor) { _constructingFor = object; }
        ~ConstructingFor() { _constructingFor = _previous; }

    private:
        Object* _previous;
    };

protected:
    Component();

private:
    friend class Object;
    friend class World;
    Object* _object;
    bool _removed = false;
    static inline thread_local Object* _constructingFor = nullptr;
};

}  // namespace engine

#include "engine/scene/object.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}

}  // namespace engine
