#pragma once
// Without reflection a class lists the members it wants injected in one static function:
//
//     static void Describe(Zelmora::Inject::InjectMembers<LevelSwitcher>& inject) {
//         inject.Field(&LevelSwitcher::levelManager);
//         inject.Field(&LevelSwitcher::configs, "main");  // under a key
//     }
//
// A field is an engine::Ref<T> (for scene objects and other tracked things) or a std::shared_ptr<T>; the
// requested type is T. A property is a setter taking either. Fields are filled before properties, each in the
// order listed.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace Zelmora::Inject {

/// One marked member: the type it asks for, the key, and how to set it from the resolved object (which is
/// a pointer to the requested type).
struct InjectMember {
    std::type_index type;
    std::string key;
    std::function<void(void* object, const std::shared_ptr<void>& value)> set;
};

template <class M>
struct InjectSlot;
template <class T>
struct InjectSlot<engine::Ref<T>> {
    using Requested = T;
    static engine::Ref<T> From(const std::shared_ptr<void>& value) {
        return engine::Ref<T>(static_cast<T*>(value.get()));
    }
};
template <class T>
struct InjectSlot<std::shared_ptr<T>> {
    using Requested = T;
    static std::shared_ptr<T> From(const std::shared_ptr<void>& value) {
        return std::static_pointer_cast<T>(value);
    }
};

template <class T>
class InjectMembers {
public:
    template <class C, class M>
    requires std::is_base_of_v<C, T>
    void Field(M C::*member, std::string key = {}) {
        using Slot = InjectSlot<M>;
        fields.push_back({std::type_index(typeid(typename Slot::Requested)), std::move(key),
                          [member](void* object, const std::shared_ptr<void>& value) {
                              static_cast<T*>(object)->*member = Slot::From(value);
                          }});
    }
    template <class C, class M>
    requires std::is_base_of_v<C, T>
    void Property(void (C::*setter)(M), std::string key = {}) {
        using Slot = InjectSlot<std::remove_cvref_t<M>>;
        properties.push_back({std::type_index(typeid(typename Slot::Requested)), std::move(key),
                              [setter](void* object, const std::shared_ptr<void>& value) {
                                  (static_cast<T*>(object)->*setter)(Slot::From(value));
                              }});
    }

    std::vector<InjectMember> fields;
    std::vector<InjectMember> properties;
};

template <class T>
concept DescribesInjection = requires(InjectMembers<T>& members) {
    T::Describe(members);
};

}  // namespace Zelmora::Inject
