#pragma once
// The task sequencer: a queue of small steps run one after another, at most one step per frame, for scripted
// sequences (wait half a second, then grow until done, then fade). A step runs once (an instant task) or is
// called every frame until it reports that it is finished (a task); waits are tasks too. A cycling manager
// puts finished steps back at the end of its queue. Managers in automatic mode are driven by one shared
// scenario, which joins the framework engine's root scenario at priority -1 on first use.

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "framework/core/zel_base_scenario.h"

namespace Zelmora::Tasks {

class ITask {
public:
    virtual ~ITask() = default;
    /// A step that is dropped when it finishes, even in a cycling manager.
    virtual bool IgnoreCycle() const = 0;
    virtual void SetIgnoreCycle(bool ignore) = 0;
    /// True when the step is finished.
    virtual bool Execute() = 0;
    /// Drops the step's function and stored arguments.
    virtual void Release() = 0;
};

/// A step with zero to five stored arguments. A task (R = bool) is called every frame until its function
/// returns true; an instant task (R = void) calls its action once and is finished.
template <class R, class... A>
class ZelStoredTask : public ITask {
public:
    static_assert(sizeof...(A) <= 5, "a task stores at most five arguments");

    ZelStoredTask& SetProcess(std::function<R(A...)> process) {
        _process = std::move(process);
        return *this;
    }
    void SetArguments(A... arguments) { _arguments = std::tuple<A...>(std::move(arguments)...); }

    bool IgnoreCycle() const override { return _ignoreCycle; }
    void SetIgnoreCycle(bool ignore) override { _ignoreCycle = ignore; }
    bool Execute() override {
        if constexpr (std::is_void_v<R>) {
            std::apply(_process, _arguments);
            return true;
        } else {
            return std::apply(_process, _arguments);
        }
    }
    void Release() override {
        _process = nullptr;
        _arguments = {};
    }

private:
    std::function<R(A...)> _process;
    std::tuple<A...> _arguments;
    bool _ignoreCycle = false;
};

template <class... A>
using ZelTask = ZelStoredTask<bool, A...>;
template <class... A>
using ZelInstantTask = ZelStoredTask<void, A...>;

enum class UpdateMode { Auto = 0, Manual = 1 };

class ZelTaskManagerScenario;

class ZelTaskManager : public std::enable_shared_from_this<ZelTaskManager> {
public:
    /// A new manager, not started; it starts with its first step.
    static std::shared_ptr<ZelTaskManager> Do(bool cycled = false);
    /// The shared scenario of the automatic managers.
    static ZelTaskManagerScenario& Scenario();

    /// Raised each time the queue runs empty.
    engine::Event<ZelTaskManager&> EventFinished;
    /// Finished steps go back to the end of the queue.
    bool IsCycled = false;

    // Every builder adds its step (at the end, or at the front for the urgent forms) and starts the manager.
    ZelTaskManager& Task(std::function<bool()> step, bool ignoreCycle = false);
    template <class... A>
    ZelTaskManager& Task(std::function<bool(A...)> step, std::tuple<A...> arguments,
                         bool ignoreCycle = false) {
        return Push(Make(std::move(step), std::move(arguments), ignoreCycle), false);
    }
    ZelTaskManager& InstantTask(std::function<void()> action, bool ignoreCycle = false);
    template <class... A>
    ZelTaskManager& InstantTask(std::function<void(A...)> action, std::tuple<A...> arguments,
                                bool ignoreCycle = false) {
        return Push(Make(std::move(action), std::move(arguments), ignoreCycle), false);
    }
    /// A wait of that many seconds of scaled frame time.
    ZelTaskManager& Delay(float seconds, bool ignoreCycle = false);
    ZelTaskManager& UrgentTask(std::function<bool()> step, bool ignoreCycle = false);
    template <class... A>
    ZelTaskManager& UrgentTask(std::function<bool(A...)> step, std::tuple<A...> arguments,
                               bool ignoreCycle = false) {
        return Push(Make(std::move(step), std::move(arguments), ignoreCycle), true);
    }
    ZelTaskManager& UrgentInstantTask(std::function<void()> action, bool ignoreCycle = false);
    template <class... A>
    ZelTaskManager& UrgentInstantTask(std::function<void(A...)> action, std::tuple<A...> arguments,
                                      bool ignoreCycle = false) {
        return Push(Make(std::move(action), std::move(arguments), ignoreCycle), true);
    }
    ZelTaskManager& UrgentDelay(float seconds, bool ignoreCycle = false);
    /// The one-shot callback of the next emptying; replaces an earlier one.
    ZelTaskManager& OnComplete(std::function<void()> callback);
    ZelTaskManager& SetUpdateMode(UpdateMode mode);

    void Start();
    void Stop();
    /// Stops and drops every queued step (the current one stays).
    void Kill();
    /// Skips the current step.
    void Break();
    /// Runs one step; the scenario calls it every frame in automatic mode, the owner in manual mode.
    void Execute();
    /// Queued steps, not counting the current one.
    int TaskCount() const { return static_cast<int>(_queue.size()); }

    bool IsPaused = false;
    bool IsStarted() const { return _isStarted; }
    UpdateMode GetUpdateMode() const { return _updateMode; }

private:
    template <class R, class... A>
    static std::shared_ptr<ITask> Make(std::function<R(A...)> step, std::tuple<A...> arguments,
                                       bool ignoreCycle) {
        auto task = std::make_shared<ZelStoredTask<R, A...>>();
        task->SetProcess(std::move(step));
        std::apply([&](auto&&... a) { task->SetArguments(std::move(a)...); }, std::move(arguments));
        task->SetIgnoreCycle(ignoreCycle);
        return task;
    }
    std::shared_ptr<ITask> MakeDelay(float seconds, bool ignoreCycle);
    ZelTaskManager& Push(std::shared_ptr<ITask> task, bool urgent);
    void NextTask(bool ignoreCycle);

    std::function<void()> _completeDelegate;
    std::vector<std::shared_ptr<ITask>> _queue;
    std::shared_ptr<ITask> _currentTask;
    float _delay = 0;
    UpdateMode _updateMode = UpdateMode::Auto;
    bool _isStarted = false;
};

/// Drives the automatic managers every frame, from the last added to the first.
class ZelTaskManagerScenario : public Core::ZelBaseScenario {
public:
    ZelTaskManagerScenario() : ZelBaseScenario("Task Manager Scenario") {}

    using ZelBaseScenario::Add;
    using ZelBaseScenario::Remove;
    void Add(std::shared_ptr<ZelTaskManager> manager);
    void Remove(const ZelTaskManager& manager);
    void KillAll();
    int Count() const { return static_cast<int>(_managers.size()); }

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Execute() override;

private:
    std::vector<std::shared_ptr<ZelTaskManager>> _managers;
};

}  // namespace Zelmora::Tasks
