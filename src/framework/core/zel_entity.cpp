/*
 * Removes and looks up components by their runtime type, announcing each removal through the
 * entity's event.
 */
#include "framework/core/zel_entity.h"

namespace Zelmora::Core {

engine::Component& ZelEntity::Remove(engine::Component& component) {
    // Read before DestroyComponent, which subclasses may override, so the event does not depend on
    // the component's later state.
    const std::type_index type(typeid(component));
    DestroyComponent(component);
    EventComponentRemoved.Raise(*this, type);
    return component;
}

engine::Component* ZelEntity::Get(std::type_index type) const {
    for (const auto& component : GetObject().Components()) {
        const engine::Component& c = *component;
        // Exact type only: a class derived from it does not match.
        if (std::type_index(typeid(c)) == type) return component.get();
    }
    return nullptr;
}

void ZelEntity::DestroyComponent(engine::Component& component) {
    engine::Destroy(&component);
}

}  // namespace Zelmora::Core
