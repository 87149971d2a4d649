#pragma once
// Components of one kind across every loaded scene, in hierarchy order.

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace testing_support {

template <class T>
std::vector<T*> AllInScenes(engine::World& world, bool includeInactive = false) {
    std::vector<T*> found;
    for (const auto& scene : world.Scenes().Loaded())
        for (int i = 0; i < scene->RootCount(); ++i)
            for (T* component : scene->Root(i)->GetComponentsInChildren<T>(includeInactive))
                found.push_back(component);
    return found;
}

}  // namespace testing_support
