/*
 * Runs queued tasks one after another, calling the current one once per frame until it reports
 * that it is done. Adding a task also starts its manager, and a started manager in Auto mode is
 * listed in one shared scenario, which executes its managers on the engine's frames. A finished
 * task gives way to the next in the queue, and in a cycled manager it may rejoin the back. When no
 * task is left, the manager stops itself and then tells its listeners.
 */
#include "framework/tasks/zel_task_manager.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/run_state.h"
#include "engine/scene/world.h"
#include "framework/core/zel_engine.h"

namespace Zelmora::Tasks {

namespace {

struct TaskState {
    bool isInitialized = false;
    std::shared_ptr<ZelTaskManagerScenario> scenario;
};

}  // namespace

// A manager must be owned by a shared_ptr, as it is here: Start and Execute call shared_from_this,
// which throws std::bad_weak_ptr otherwise.
std::shared_ptr<ZelTaskManager> ZelTaskManager::Do(bool cycled) {
    auto manager = std::make_shared<ZelTaskManager>();
    manager->IsCycled = cycled;
    return manager;
}

ZelTaskManagerScenario& ZelTaskManager::Scenario() {
    TaskState& state = engine::RunState<TaskState>();
    if (!state.isInitialized) {
        state.scenario = std::make_shared<ZelTaskManagerScenario>();
        // Set before the scenario goes to the engine, so a call to Scenario from within that Add
        // finds this one and does not make a second.
        state.isInitialized = true;
        Core::ZelEngine::Add(state.scenario, -1);
    }
    return *state.scenario;
}

ZelTaskManager& ZelTaskManager::Task(std::function<bool()> step, bool ignoreCycle) {
    // The empty tuple stands for a step without arguments and leads to the overload that takes a
    // tuple, not back to this one.
    return Task(std::function<bool()>(std::move(step)), std::tuple<>(), ignoreCycle);
}

ZelTaskManager& ZelTaskManager::InstantTask(std::function<void()> action, bool ignoreCycle) {
    return InstantTask(std::move(action), std::tuple<>(), ignoreCycle);
}

ZelTaskManager& ZelTaskManager::Delay(float seconds, bool ignoreCycle) {
    return Push(MakeDelay(seconds, ignoreCycle), false);
}

ZelTaskManager& ZelTaskManager::UrgentTask(std::function<bool()> step, bool ignoreCycle) {
    return UrgentTask(std::move(step), std::tuple<>(), ignoreCycle);
}

ZelTaskManager& ZelTaskManager::UrgentInstantTask(std::function<void()> action, bool ignoreCycle) {
    return UrgentInstantTask(std::move(action), std::tuple<>(), ignoreCycle);
}

ZelTaskManager& ZelTaskManager::UrgentDelay(float seconds, bool ignoreCycle) {
    return Push(MakeDelay(seconds, ignoreCycle), true);
}

std::shared_ptr<ITask> ZelTaskManager::MakeDelay(float seconds, bool ignoreCycle) {
    // The wait's running sum is the manager's, so a manager holds one wait at a time; the step keeps the
    // manager only weakly, since the manager keeps the step.
    std::weak_ptr<ZelTaskManager> self = weak_from_this();
    std::function<bool()> wait = [self, seconds] {
        auto manager = self.lock();
        if (!manager) return true;
        manager->_delay += static_cast<float>(engine::World::Current().GetTime().Delta());
        // A wait of 0.5 at 0.2 a frame sums to 0.2, 0.4 and 0.6 and ends on the third call; the
        // surplus 0.1 is dropped, not carried into the next wait.
        if (manager->_delay < seconds) return false;
        manager->_delay = 0;
        return true;
    };
    return Make(std::move(wait), std::tuple<>(), ignoreCycle);
}

ZelTaskManager& ZelTaskManager::Push(std::shared_ptr<ITask> task, bool urgent) {
    // An urgent task goes ahead of the waiting ones but does not interrupt the current one, which
    // has already left the queue. Of two urgent tasks added while another runs, the later runs
    // first.
    if (urgent)
        _queue.insert(_queue.begin(), std::move(task));
    else
        _queue.push_back(std::move(task));
    // Comes after the insertion because Start takes its current task from the queue.
    Start();
    return *this;
}

ZelTaskManager& ZelTaskManager::OnComplete(std::function<void()> callback) {
    _completeDelegate = std::move(callback);
    return *this;
}

ZelTaskManager& ZelTaskManager::SetUpdateMode(UpdateMode mode) {
    if (mode == _updateMode) return *this;
    _updateMode = mode;
    // A manager that is not started is in no list; for it the mode only decides what Start will
    // do.
    if (_isStarted) {
        if (mode == UpdateMode::Manual)
            Scenario().Remove(*this);
        else
            Scenario().Add(shared_from_this());
    }
    return *this;
}

void ZelTaskManager::Start() {
    // A push to a running manager ends here, so it does not lift a pause.
    if (_isStarted) return;
    if (_updateMode == UpdateMode::Auto) Scenario().Add(shared_from_this());
    NextTask(false);
    IsPaused = false;
    _isStarted = true;
}

void ZelTaskManager::Stop() {
    if (!_isStarted) return;
    // The queue is kept, so a later push starts the manager again.
    _isStarted = false;
    if (_updateMode == UpdateMode::Auto) Scenario().Remove(*this);
}

void ZelTaskManager::Kill() {
    Stop();
    for (const auto& task : _queue) task->Release();
    _queue.clear();
}

void ZelTaskManager::Break() {
    // Ends the current task as if its step had finished, so in a cycled manager it can come round
    // again.
    if (_currentTask) NextTask(_currentTask->IgnoreCycle());
}

void ZelTaskManager::NextTask(bool ignoreCycle) {
    if (_currentTask) {
        // Cycled tasks A, B, C run as A, B, C, A and so on. Requeueing comes before the check for
        // an empty queue, so a lone cycled task becomes current again at once.
        if (!IsCycled || ignoreCycle)
            _currentTask->Release();
        else
            _queue.push_back(_currentTask);
    }
    _currentTask = nullptr;
    if (_queue.empty()) return;
    _currentTask = _queue.front();
    _queue.erase(_queue.begin());
}

void ZelTaskManager::Execute() {
    if (!_isStarted || IsPaused) return;
    // Held here: a step or a listener may drop the last reference to this manager.
    const std::shared_ptr<ZelTaskManager> self = shared_from_this();
    if (!_currentTask) {
        // Stopping comes before the event, so a listener that adds a task starts the manager anew;
        // stopping afterwards would undo that.
        Stop();
        EventFinished.Raise(*this);
        // The callback is taken out before it is called, so it runs once and may itself set a new
        // one through OnComplete.
        if (auto callback = std::move(_completeDelegate)) {
            _completeDelegate = nullptr;
            callback();
        }
        return;
    }
    // This copy keeps the task alive while it runs, even if its own step calls Break and the
    // manager lets go of it.
    const std::shared_ptr<ITask> task = _currentTask;
    if (task->Execute()) NextTask(task->IgnoreCycle());
}

void ZelTaskManagerScenario::Add(std::shared_ptr<ZelTaskManager> manager) {
    // A manager listed twice would run twice a frame.
    if (std::find(_managers.begin(), _managers.end(), manager) == _managers.end())
        _managers.push_back(std::move(manager));
}

void ZelTaskManagerScenario::Remove(const ZelTaskManager& manager) {
    std::erase_if(_managers, [&](const auto& m) { return m.get() == &manager; });
}

void ZelTaskManagerScenario::KillAll() {
    // Kill leads through Stop to Remove, which erases from the list, so the loop walks a copy.
    const auto managers = _managers;
    for (auto it = managers.rbegin(); it != managers.rend(); ++it) (*it)->Kill();
}

void ZelTaskManagerScenario::AddedToEngine() {
    ZelBaseScenario::AddedToEngine();
    _managers.clear();
}

void ZelTaskManagerScenario::RemovedFromEngine() {
    ZelBaseScenario::RemovedFromEngine();
    _managers.clear();
}

void ZelTaskManagerScenario::Execute() {
    ZelBaseScenario::Execute();
    if (!IsEnabled()) return;
    // Steps may start and stop managers; each manager of this frame's list runs at most once.
    const auto managers = _managers;
    // The latest added runs first. A manager stopped earlier in this pass is still called but
    // returns at once, and one added during it waits for the next frame.
    for (auto it = managers.rbegin(); it != managers.rend(); ++it) {
        const std::shared_ptr<ZelTaskManager>& manager = *it;
        engine::Guard(nullptr, [&] { manager->Execute(); });
    }
}

}  // namespace Zelmora::Tasks
