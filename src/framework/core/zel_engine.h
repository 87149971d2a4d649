#pragma once
// The framework's static engine: a tree of scenarios of systems, run phase by phase by whoever owns the frame
// loop, and a registry of entities and of the node families that match them. Its state belongs to the run.

#include <memory>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/core/zel_base_scenario.h"
#include "framework/core/zel_entity.h"
#include "framework/core/zel_family.h"

namespace Zelmora::Core {

class ZelEngine {
public:
    /// The root scenario, named "Systems".
    static ZelScenario& Scenario();
    static void SetScenario(std::shared_ptr<ZelScenario> scenario);

    template <class T>
    static std::shared_ptr<T> Add(int32_t priority = 0) {
        return Scenario().Add<T>(priority);
    }
    template <class T>
    static std::shared_ptr<T> Add(std::shared_ptr<T> system, int32_t priority = 0) {
        return Scenario().Add(std::move(system), priority);
    }
    template <class T>
    static void Remove() {
        Scenario().Remove<T>();
    }
    static std::shared_ptr<ISystem> Remove(std::shared_ptr<ISystem> system) {
        return Scenario().Remove(std::move(system));
    }
    template <class T>
    static std::shared_ptr<T> Get() {
        return Scenario().Get<T>();
    }

    static void Initialize() { Scenario().Initialize(); }
    static void Deinitialize() { Scenario().Deinitialize(); }
    static void Execute() { Scenario().Execute(); }
    static void ExecuteFixed() { Scenario().ExecuteFixed(); }
    static void Cleanup() { Scenario().Cleanup(); }
    static void Disable() { Scenario().Disable(); }
    static void Enable() { Scenario().Enable(); }
    static void Reset() { Scenario().Reset(); }

    /// Registers the entities below the active object of that name (not the object itself), skipping inactive
    /// subtrees.
    static void AddEntitiesFromHierarchy(std::string_view name);
    static void AddEntitiesFromHierarchy(engine::Object& parent);
    static void RemoveEntitiesFromHierarchy(std::string_view name);
    static void RemoveEntitiesFromHierarchy(engine::Object& parent);
    /// Only an active object with an entity; its children only when asked and when it is registered.
    static void AddEntity(engine::Object& object, bool includeChildren);
    /// No duplicate test.
    static void AddEntity(ZelEntity& entity);
    static void RemoveEntity(ZelEntity& entity);
    static std::vector<ZelEntity*> Entities();

    template <class T>
    static std::shared_ptr<ZelNodeList<T>> GetNodes() {
        auto& families = Families();
        const std::type_index type(typeid(T));
        for (auto& [key, family] : families)
            if (key == type) return static_cast<ZelFamily<T>&>(*family).Nodes();
        auto family = std::make_unique<ZelFamily<T>>();
        for (ZelEntity* entity : Entities()) family->EntityAdded(*entity);
        auto nodes = family->Nodes();
        families.emplace_back(type, std::move(family));
        return nodes;
    }
    /// Forgets the family of T.
    template <class T>
    static void ReleaseNodes(const std::shared_ptr<ZelNodeList<T>>&) {
        std::erase_if(Families(),
                      [](const auto& entry) { return entry.first == std::type_index(typeid(T)); });
    }

private:
    using FamilyList = std::vector<std::pair<std::type_index, std::unique_ptr<IFamily>>>;
    static FamilyList& Families();
    using HierarchyVisit = void (*)(ZelEntity&);
    static void Walk(engine::Object& parent, HierarchyVisit visit);
    static engine::Object* FindRoot(std::string_view name);
};

}  // namespace Zelmora::Core
