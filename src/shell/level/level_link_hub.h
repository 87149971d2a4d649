#pragma once
// The level scene's service locator: its modules, tuning assets and multitons, found by exact runtime type.

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

/// One of several behaviours of a type told apart by a key (room hubs by room name).
class IMultiton {
public:
    virtual ~IMultiton() = default;
    virtual std::string GetMultitoneKey() const = 0;
};

class LevelLinkHub : public engine::Behaviour {
public:
    /// Key to instance, in the order the scene listed them.
    using MultitonTable = std::vector<std::pair<std::string, engine::Ref<engine::Behaviour>>>;

    // Set by the scene.
    std::vector<std::shared_ptr<engine::Asset>> parameters;
    std::vector<engine::Ref<engine::Behaviour>> modules;
    std::vector<engine::Ref<engine::Behaviour>> multitons;

    /// The hub of the level that woke last; it still names an unloaded level until the next one wakes.
    static LevelLinkHub* i();

    template <class T>
    T* GetModule() const {
        auto it = _modulesDictionary.find(typeid(T));
        return it == _modulesDictionary.end() ? nullptr : static_cast<T*>(it->second.Get());
    }
    template <class T>
    std::shared_ptr<T> GetParameters() const {
        auto it = _parametersDictionary.find(typeid(T));
        return it == _parametersDictionary.end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }
    template <class T>
    T* GetMultitonInstance(const std::string& key) const {
        const MultitonTable* table = GetAllMultitonInstances<T>();
        if (!table) return nullptr;
        for (const auto& [k, instance] : *table)
            if (k == key) return static_cast<T*>(instance.Get());
        return nullptr;
    }
    /// The live table of type T, or null when the scene listed none.
    template <class T>
    const MultitonTable* GetAllMultitonInstances() const {
        auto it = _multitonsDictionary.find(typeid(T));
        return it == _multitonsDictionary.end() ? nullptr : &it->second;
    }
    const std::vector<engine::Ref<engine::Behaviour>>& Multitons() const { return multitons; }

private:
    void Awake() override;

    std::unordered_map<std::type_index, engine::Ref<engine::Behaviour>> _modulesDictionary;
    std::unordered_map<std::type_index, std::shared_ptr<engine::Asset>> _parametersDictionary;
    std::unordered_map<std::type_index, MultitonTable> _multitonsDictionary;
};
