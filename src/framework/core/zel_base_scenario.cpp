/*
 * Keeps each system in one list of members and in a further list for each phase it implements, and
 * runs a phase by walking that phase's list from the back. Lists are sorted by ascending priority
 * whenever a system joins. Running a phase takes no lock, so a system can change the lists while
 * they are walked. Under an explicit lock, changes queue in _pending, and the last Unlock replays
 * them in the order asked.
 */
#include "framework/core/zel_base_scenario.h"

#include <algorithm>

#include "engine/core/errors.h"

namespace Zelmora::Core {

namespace {

// The sort is stable, so equal priorities keep their order of joining: A at 0, B at 5 and C at 0
// give A, C, B, which Run visits as B, C, A.
template <class I>
void SortByPriority(std::vector<ZelPriorityPair<I>>& list) {
    std::stable_sort(list.begin(), list.end(), [](const ZelPriorityPair<I>& a, const ZelPriorityPair<I>& b) {
        return a.Priority < b.Priority;
    });
}

}  // namespace

template <class I>
void ZelBaseScenario::Join(std::vector<ZelPriorityPair<I>>& list, const std::shared_ptr<ISystem>& system,
                           int32_t priority) {
    if (auto phase = std::dynamic_pointer_cast<I>(system)) {
        list.push_back({std::move(phase), priority});
        SortByPriority(list);
    }
}

template <class I>
void ZelBaseScenario::Leave(std::vector<ZelPriorityPair<I>>& list, const ISystem* system) {
    std::erase_if(list, [system](const ZelPriorityPair<I>& pair) {
        // The stored pointer is to the phase interface, so it is cast across to ISystem before the
        // identities are compared.
        return dynamic_cast<const ISystem*>(pair.System.get()) == system;
    });
}

std::shared_ptr<ISystem> ZelBaseScenario::Add(std::shared_ptr<ISystem> system, int32_t priority) {
    if (IsLocked()) {
        // The system is returned at once, but its AddedToEngine waits for the replay.
        _pending.push_back({{system, priority}, PendingChange::Add});
        return system;
    }
    _systems.push_back({system, priority});
    SortByPriority(_systems);
    Join(_initializeSystems, system, priority);
    Join(_deinitializeSystems, system, priority);
    Join(_executeSystems, system, priority);
    Join(_executeFixedSystems, system, priority);
    Join(_enableSystems, system, priority);
    Join(_disableSystems, system, priority);
    Join(_cleanupSystems, system, priority);
    Join(_resetSystems, system, priority);
    system->AddedToEngine();
    return system;
}

std::shared_ptr<ISystem> ZelBaseScenario::Remove(std::shared_ptr<ISystem> system) {
    if (IsLocked()) {
        // The priority of 0 is a filler; a removal never reads it.
        _pending.push_back({{system, 0}, PendingChange::Remove});
        return system;
    }
    const ISystem* raw = system.get();
    Leave(_systems, raw);
    Leave(_initializeSystems, raw);
    Leave(_deinitializeSystems, raw);
    Leave(_executeSystems, raw);
    Leave(_executeFixedSystems, raw);
    Leave(_enableSystems, raw);
    Leave(_disableSystems, raw);
    Leave(_cleanupSystems, raw);
    Leave(_resetSystems, raw);
    // Neither Disable nor Deinitialize is run on leaving; this is the one notice the system gets.
    system->RemovedFromEngine();
    return system;
}

void ZelBaseScenario::Unlock() {
    if (--_lockCount > 0) return;
    _lockCount = 0;
    const size_t count = _pending.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied rather than referenced, because a replayed change can append to _pending and move
        // its storage.
        auto [pair, change] = _pending[i];
        if (change == PendingChange::Remove)
            Remove(pair.System);
        else
            Add(pair.System, pair.Priority);
    }
    _pending.erase(_pending.begin(),
                   _pending.begin() + static_cast<std::ptrdiff_t>(std::min(count, _pending.size())));
}

template <class I, class Call>
void ZelBaseScenario::Run(std::vector<ZelPriorityPair<I>>& list, Call call) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(list.size())) continue;  // a system removed others while running
        // This copy keeps a system alive while it runs, even if it removes itself.
        const std::shared_ptr<I> system = list[static_cast<size_t>(i)].System;
        // An error ends one system's phase, not the others'.
        engine::GuardPath(Name, [&] { call(*system); });
    }
}

void ZelBaseScenario::Initialize() {
    Run(_initializeSystems, [](IInitializeSystem& s) { s.Initialize(); });
}
void ZelBaseScenario::Deinitialize() {
    Run(_deinitializeSystems, [](IDeinitializeSystem& s) { s.Deinitialize(); });
}
void ZelBaseScenario::Execute() {
    if (_enabled) Run(_executeSystems, [](IExecuteSystem& s) { s.Execute(); });
}
void ZelBaseScenario::ExecuteFixed() {
    if (_enabled) Run(_executeFixedSystems, [](IExecuteFixedSystem& s) { s.ExecuteFixed(); });
}
void ZelBaseScenario::Cleanup() {
    if (_enabled) Run(_cleanupSystems, [](ICleanupSystem& s) { s.Cleanup(); });
}
void ZelBaseScenario::Reset() {
    Run(_resetSystems, [](IResetSystem& s) { s.Reset(); });
}
void ZelBaseScenario::Disable() {
    Run(_disableSystems, [](IDisableSystem& s) { s.Disable(); });
    // Cleared after the systems have run, so they still see IsEnabled() as true; Enable likewise
    // sets it last.
    _enabled = false;
}
void ZelBaseScenario::Enable() {
    Run(_enableSystems, [](IEnableSystem& s) { s.Enable(); });
    _enabled = true;
}

}  // namespace Zelmora::Core
