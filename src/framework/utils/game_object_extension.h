#pragma once
// Questions about an object's place in the hierarchy, and components found around it. The forms that take a
// component apply to the component's object.

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace Zelmora::Extensions {

class GameObjectExtension {
public:
    /// Activates the object, then deactivates it, so that it wakes.
    static void AwakeAndDeactivate(engine::Object& object);
    /// True when an ancestor has the tag (and, for the second, the object itself).
    static bool IsChildOfTag(const engine::Object& object, std::string_view tag);
    static bool HasOrIsChildOfTag(const engine::Object& object, std::string_view tag);
    static bool IsChildOfTag(const engine::Component& component, std::string_view tag) {
        return IsChildOfTag(component.GetObject(), tag);
    }
    static bool HasOrIsChildOfTag(const engine::Component& component, std::string_view tag) {
        return HasOrIsChildOfTag(component.GetObject(), tag);
    }

    template <class T>
    static bool IsChildOfComponent(const engine::Object& object) {
        for (const engine::Object* o = object.Parent(); o; o = o->Parent())
            if (o->GetComponent<T>()) return true;
        return false;
    }
    template <class T>
    static bool HasOrIsChildOfComponent(const engine::Object& object) {
        return object.GetComponent<T>() || IsChildOfComponent<T>(object);
    }
    template <class T>
    static bool IsChildOfComponent(const engine::Component& component) {
        return IsChildOfComponent<T>(component.GetObject());
    }
    template <class T>
    static bool HasOrIsChildOfComponent(const engine::Component& component) {
        return HasOrIsChildOfComponent<T>(component.GetObject());
    }

    /// The first T on the object or above it, skipping objects inactive in the hierarchy unless asked.
    template <class T>
    static T* GetComponentInParentExtended(const engine::Object& object, bool includeInactive = false) {
        return object.GetComponentInParent<T>(includeInactive);
    }
    /// The first T below the object, not on it.
    template <class T>
    static T* GetOnlyComponentInChildren(const engine::Object& object, bool includeInactive = false) {
        for (T* found : object.GetComponentsInChildren<T>(includeInactive))
            if (&static_cast<const engine::Component*>(found)->GetObject() != &object) return found;
        return nullptr;
    }
    /// Every T below the object, without its own.
    template <class T>
    static std::vector<T*> GetOnlyComponentsInChildren(const engine::Object& object,
                                                       bool includeInactive = false) {
        std::vector<T*> below;
        for (T* found : object.GetComponentsInChildren<T>(includeInactive))
            if (&static_cast<const engine::Component*>(found)->GetObject() != &object) below.push_back(found);
        return below;
    }
    template <class T>
    static T* GetComponentInParentExtended(const engine::Component& component, bool includeInactive = false) {
        return GetComponentInParentExtended<T>(component.GetObject(), includeInactive);
    }
    template <class T>
    static T* GetOnlyComponentInChildren(const engine::Component& component, bool includeInactive = false) {
        return GetOnlyComponentInChildren<T>(component.GetObject(), includeInactive);
    }
    template <class T>
    static std::vector<T*> GetOnlyComponentsInChildren(const engine::Component& component,
                                                       bool includeInactive = false) {
        return GetOnlyComponentsInChildren<T>(component.GetObject(), includeInactive);
    }
};

using ComponentExtension = GameObjectExtension;

}  // namespace Zelmora::Extensions

namespace Kelvane {

class TransformExtension {
public:
    /// Activates every direct child that is not active.
    static void ActivateAll(engine::Object& transform);
};

}  // namespace Kelvane
