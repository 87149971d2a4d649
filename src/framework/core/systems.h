#pragma once
// The contracts of the framework engine's systems. A system is an ISystem that takes part in any subset of
// the eight phases; a scenario finds the phases a system takes part in when the system joins it.

#include <cstdint>
#include <memory>

namespace Zelmora::Core {

class ISystem {
public:
    virtual ~ISystem() = default;
    /// Called when the system joins a scenario, and when it leaves one.
    virtual void AddedToEngine() = 0;
    virtual void RemovedFromEngine() = 0;
};

class IInitializeSystem {
public:
    virtual ~IInitializeSystem() = default;
    virtual void Initialize() = 0;
};
class IDeinitializeSystem {
public:
    virtual ~IDeinitializeSystem() = default;
    virtual void Deinitialize() = 0;
};
class IExecuteSystem {
public:
    virtual ~IExecuteSystem() = default;
    /// Every frame.
    virtual void Execute() = 0;
};
class IExecuteFixedSystem {
public:
    virtual ~IExecuteFixedSystem() = default;
    /// Every physics step.
    virtual void ExecuteFixed() = 0;
};
class ICleanupSystem {
public:
    virtual ~ICleanupSystem() = default;
    virtual void Cleanup() = 0;
};
class IEnableSystem {
public:
    virtual ~IEnableSystem() = default;
    virtual void Enable() = 0;
};
class IDisableSystem {
public:
    virtual ~IDisableSystem() = default;
    virtual void Disable() = 0;
};
class IResetSystem {
public:
    virtual ~IResetSystem() = default;
    virtual void Reset() = 0;
};

/// One membership of a system in a list.
template <class T>
struct ZelPriorityPair {
    std::shared_ptr<T> System;
    int32_t Priority = 0;
};

/// A change to a list asked for while the list was locked, replayed when it unlocks.
enum class PendingChange { Add = 0, Remove = 1 };

}  // namespace Zelmora::Core
