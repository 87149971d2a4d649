#pragma once
// A scenario: an ordered list of systems run phase by phase. A scenario is itself a system of every phase, so
// scenarios nest. Systems run from the highest priority to the lowest; among equal priorities the one added
// last runs first. Additions and removals asked for while the scenario is locked wait for the last Unlock.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/core/systems.h"

namespace Zelmora::Core {

class ZelBaseScenario : public ISystem,
                        public IInitializeSystem,
                        public IDeinitializeSystem,
                        public IExecuteSystem,
                        public IExecuteFixedSystem,
                        public ICleanupSystem,
                        public IEnableSystem,
                        public IDisableSystem,
                        public IResetSystem {
public:
    explicit ZelBaseScenario(std::string name) : Name(std::move(name)) {}

    /// Creates a T and adds it.
    template <class T>
    std::shared_ptr<T> Add(int32_t priority = 0) {
        auto system = std::make_shared<T>();
        Add(std::shared_ptr<ISystem>(system), priority);
        return system;
    }
    template <class T>
    requires std::is_base_of_v<ISystem, T> std::shared_ptr<T> Add(std::shared_ptr<T> system,
                                                                  int32_t priority = 0) {
        Add(std::shared_ptr<ISystem>(system), priority);
        return system;
    }
    /// No duplicate test: a system added twice runs twice per phase.
    virtual std::shared_ptr<ISystem> Add(std::shared_ptr<ISystem> system, int32_t priority);
    virtual std::shared_ptr<ISystem> Remove(std::shared_ptr<ISystem> system);
    /// Removes what Get<T> finds.
    template <class T>
    void Remove() {
        if (auto found = Get<T>()) Remove(std::shared_ptr<ISystem>(found));
    }
    /// The first member of that type, lowest priority first, or null.
    template <class T>
    std::shared_ptr<T> Get() const {
        for (const auto& pair : _systems)
            if (auto typed = std::dynamic_pointer_cast<T>(pair.System)) return typed;
        return nullptr;
    }

    void Lock() { ++_lockCount; }
    void Unlock();
    bool IsLocked() const { return _lockCount > 0; }
    bool IsEnabled() const { return _enabled; }

    void AddedToEngine() override {}
    void RemovedFromEngine() override {}
    void Initialize() override;
    void Deinitialize() override;
    void Execute() override;
    void ExecuteFixed() override;
    void Cleanup() override;
    void Disable() override;
    void Enable() override;
    void Reset() override;

    const std::string Name;

private:
    template <class I, class Call>
    void Run(std::vector<ZelPriorityPair<I>>& list, Call call);
    template <class I>
    void Join(std::vector<ZelPriorityPair<I>>& list, const std::shared_ptr<ISystem>& system,
              int32_t priority);
    template <class I>
    static void Leave(std::vector<ZelPriorityPair<I>>& list, const ISystem* system);

    int _lockCount = 0;
    bool _enabled = true;
    std::vector<ZelPriorityPair<ISystem>> _systems;
    std::vector<ZelPriorityPair<IInitializeSystem>> _initializeSystems;
    std::vector<ZelPriorityPair<IDeinitializeSystem>> _deinitializeSystems;
    std::vector<ZelPriorityPair<IExecuteSystem>> _executeSystems;
    std::vector<ZelPriorityPair<IExecuteFixedSystem>> _executeFixedSystems;
    std::vector<ZelPriorityPair<IEnableSystem>> _enableSystems;
    std::vector<ZelPriorityPair<IDisableSystem>> _disableSystems;
    std::vector<ZelPriorityPair<ICleanupSystem>> _cleanupSystems;
    std::vector<ZelPriorityPair<IResetSystem>> _resetSystems;
    std::vector<std::pair<ZelPriorityPair<ISystem>, PendingChange>> _pending;
};

/// A plain named scenario.
class ZelScenario : public ZelBaseScenario {
public:
    using ZelBaseScenario::ZelBaseScenario;
};

}  // namespace Zelmora::Core
