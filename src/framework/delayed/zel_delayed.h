#pragma once
// The shared one-shot timer: ZelDelayed::Call runs an action once, some seconds of game time later. The
// timers live in one scenario of the framework engine, counted down in its Execute phase every frame. A call
// made with an owner is dropped silently once its owner is gone.

#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "framework/core/zel_base_scenario.h"

namespace Zelmora::Core {

class DelayedCall : public std::enable_shared_from_this<DelayedCall> {
public:
    virtual ~DelayedCall() = default;

    /// Seconds left; counted down by each frame's scaled frame time.
    float delay = 0;

    /// Counts down; runs the action when due. True when the call is finished.
    virtual bool Update(float dt);
    void SetProcess(std::function<void()> process) { _process = std::move(process); }
    void SetOwner(const engine::Tracked* owner);
    /// Cancels the call; nothing happens once it has run or was killed.
    void Kill();

protected:
    /// Runs the action, guarded: one that throws is reported and the call still ends.
    void RunGuarded(const std::function<void()>& action);
    bool Due(float dt);

private:
    std::function<void()> _process;
    bool _hasOwner = false;
    engine::Ref<engine::Tracked> _owner;
};

/// A call with arguments, stored when it is made and passed when it runs.
template <class... Args>
class DelayedCallWith : public DelayedCall {
public:
    void SetProcess(std::function<void(Args...)> process) { _process = std::move(process); }
    void SetArgumens(Args... args) { _arguments = std::tuple<Args...>(std::move(args)...); }

    bool Update(float dt) override {
        if (!Due(dt)) return false;
        if (auto process = std::move(_process)) {
            _process = nullptr;
            RunGuarded([&] { std::apply(process, _arguments); });
        }
        return true;
    }

private:
    std::function<void(Args...)> _process;
    std::tuple<Args...> _arguments;
};

class ZelDelayedCallScenario : public ZelScenario {
public:
    ZelDelayedCallScenario() : ZelScenario("Delayed Call Scenario") {}

    using ZelScenario::Add;
    using ZelScenario::Remove;
    void Add(std::shared_ptr<DelayedCall> call);
    void Remove(const std::shared_ptr<DelayedCall>& call);
    /// Empties the call list at once.
    void Clear();
    /// The lock of the call list, apart from the scenario's own lock of its systems.
    void Lock() { ++_lockCount; }
    void Unlock();
    int Count() const { return static_cast<int>(_delayedCalls.size()); }

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Execute() override;

private:
    int _lockCount = 0;
    std::vector<std::shared_ptr<DelayedCall>> _delayedCalls;
    std::vector<std::pair<std::shared_ptr<DelayedCall>, PendingChange>> _callPending;
};

class ZelDelayed {
public:
    static std::shared_ptr<DelayedCall> Call(float seconds, std::function<void()> action);
    /// Dropped without running when the owner is gone by then.
    static std::shared_ptr<DelayedCall> Call(const engine::Tracked* owner, float seconds,
                                             std::function<void()> action);
    template <class... Args>
    static std::shared_ptr<DelayedCallWith<Args...>> Call(float seconds, std::function<void(Args...)> action,
                                                          std::type_identity_t<Args>... args) {
        auto call = std::make_shared<DelayedCallWith<Args...>>();
        call->delay = seconds;
        call->SetProcess(std::move(action));
        call->SetArgumens(std::move(args)...);
        Scenario().Add(call);
        return call;
    }

    /// Joins the root scenario at priority -1 on first use.
    static ZelDelayedCallScenario& Scenario();
};

}  // namespace Zelmora::Core
