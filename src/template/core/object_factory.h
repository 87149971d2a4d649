#pragma once
// Makes a view or widget from an object template found by path, under a parent.

#include <string>

#include "engine/scene/object.h"

namespace Kelvane {

class ObjectFactory {
public:
    /// The T of a new instance of the template at the path (on its root object, or else the first below it).
    /// A missing template is asserted and gives null.
    template <class T>
    static T* Create(const std::string& aPrefabPath, engine::Object* aParent) {
        engine::Object* instance = Instantiate(aPrefabPath, aParent);
        if (!instance) return nullptr;
        if (T* own = instance->GetComponent<T>()) return own;
        return instance->GetComponentInChildren<T>(true);
    }

private:
    static engine::Object* Instantiate(const std::string& aPrefabPath, engine::Object* aParent);
};

}  // namespace Kelvane
