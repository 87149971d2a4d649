#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Object;
class World;
class Component;

/// The component as a T (a component type or an interface it implements), or null: what dynamic_cast
/// answers, but looked up from the component's concrete type, which is asked of the RTTI once per pair.
template <class T>
T* ComponentCast(Component* component);
template <class T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<const T>(const_cast<Component*>(component));
}

/// Something attached to an object. Plain components hold data; behaviours (behaviour.h) get callbacks.
class Component : public Tracked {
public:
    ~Component() override = default;

    Object& GetObject() const { return *_object; }
    World& GetWorld() const;
    std::string DebugPath() const override;
    /// Destroyed in this frame: still there until its end, but no lookup finds it.
    bool IsRemoved() const { return _removed; }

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
    template <class T>
    friend T* ComponentCast(Component* component);

    Object* _object;
    int _type = -1;  // the concrete type's index, set once the component is fully made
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

namespace detail {

/// A small dense index for each concrete component type, given when its first instance is attached. It
/// depends on the program alone, never on a run, so it is kept for the process.
int ComponentTypeIndex(const std::type_info& type);
int ComponentTypeCount();

/// For one target type, what a cast from Component gives for each concrete type: unknown, no, or the
/// pointer's offset.
template <class T>
struct CastTable {
    static constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr std::ptrdiff_t kNo = kUnknown + 1;
    /// Never destroyed, so that objects torn down at the process's exit can still be asked.
    static std::vector<std::ptrdiff_t>& Offsets() {
        static auto* offsets = new std::vector<std::ptrdiff_t>();
        return *offsets;
    }
};

}  // namespace detail

template <class T>
T* ComponentCast(Component* component) {
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<Plain, Component>) {
        return component;
    } else {
        if (!component) return nullptr;
        if (component->_type < 0) return dynamic_cast<T*>(component);  // still being made
        using Table = detail::CastTable<Plain>;
        auto& offsets = Table::Offsets();
        const auto index = static_cast<size_t>(component->_type);
        if (index >= offsets.size())
            offsets.resize(static_cast<size_t>(detail::ComponentTypeCount()), Table::kUnknown);
        std::ptrdiff_t& offset = offsets[index];
        if (offset == Table::kUnknown) {
            T* cast = dynamic_cast<T*>(component);
            offset = cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component)
                          : Table::kNo;
        }
        if (offset == Table::kNo) return nullptr;
        if constexpr (std::is_base_of_v<Component, Plain>) {
            return static_cast<T*>(component);
        } else {
            return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
        }
    }
}

}  // namespace engine
