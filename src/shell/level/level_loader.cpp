/*
 * Loads and unloads scenes in routines that report their progress. Each run goes through a begin
 * hook and event, progress events, and a finish event and hook; the events stay subscribed, while
 * the hooks are used up by one run. UnloadCurrentAndLoad chains the two routines by listening once
 * for the end of the unload. Both routines share the stopwatch, the progress and the current
 * scene, so callers can ask IsBusy before starting another.
 */
#include "shell/level/level_loader.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/scene/world.h"
#include "framework/logger/z.h"

namespace {
constexpr const char* kSender = "[LevelLoader]";
constexpr float kActivationProgress = 0.9f;
constexpr double kUnloadWait = 0.1;
constexpr size_t kHistoryLength = 10;

bool Approximately(float a, float b) {
    // The tolerance scales with the larger value but not below 1e-6, so for progress between 0 and
    // 1 it is a fixed 1e-6.
    return std::abs(a - b) < 1e-6f * std::max(1.f, std::max(std::abs(a), std::abs(b)));
}
}  // namespace

void LevelLoader::RunOnce(LevelLoaderCallback& hook) {
    LevelLoaderCallback run = std::move(hook);
    // Cleared before the call, so that a callback can set the same hook again for the next run
    // without losing it.
    hook = nullptr;
    if (run) run();
}

// The time since the last load or unload began, including the fixed waits in those routines.
double LevelLoader::ElapsedMilliseconds() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _stopwatch).count();
}

LevelLoader& LevelLoader::OnBeginLoading(LevelLoaderCallback callback) {
    _beginLoadingCallback = std::move(callback);
    return *this;
}
LevelLoader& LevelLoader::OnFinishLoading(LevelLoaderCallback callback) {
    _finishLoadingCallback = std::move(callback);
    return *this;
}
LevelLoader& LevelLoader::OnBeginUnloading(LevelLoaderCallback callback) {
    _beginUnloadingCallback = std::move(callback);
    return *this;
}
LevelLoader& LevelLoader::OnFinishUnloading(LevelLoaderCallback callback) {
    _finishUnloadingCallback = std::move(callback);
    return *this;
}

void LevelLoader::AddToHistory(const std::string& sceneName) {
    scenesHistory.push_back(sceneName);
    // The newest name is at the back; an eleventh entry pushes out the oldest.
    if (scenesHistory.size() > kHistoryLength) scenesHistory.erase(scenesHistory.begin());
}

LevelLoader& LevelLoader::LoadScene(const std::string& sceneName) {
    _loading = StartRoutine(Loading(sceneName));
    return *this;
}

LevelLoader& LevelLoader::UnloadScene(const std::string& sceneName) {
    _unloading = StartRoutine(Unloading(sceneName));
    return *this;
}

bool LevelLoader::IsBusy() const {
    return IsRoutineRunning(_loading) || IsRoutineRunning(_unloading);
}

LevelLoader& LevelLoader::UnloadCurrentAndLoad(const std::string& sceneName) {
    _nextScene = sceneName;
    // The handler needs its own id to unsubscribe, but the id exists only after Subscribe returns,
    // so both share it through this pointer.
    auto id = std::make_shared<engine::SubscriptionId>(0);
    *id = EventFinishUnloading.Subscribe(this, [this, id](const std::string&, float) {
        EventFinishUnloading.Unsubscribe(*id);
        LoadScene(_nextScene);
    });
    _unloading = StartRoutine(Unloading(_currentScene));
    return *this;
}

// The name is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the first wait.
engine::Routine LevelLoader::Loading(std::string sceneName) {
    Z::Verbose(fmt::format("Start loading `{}` scene.", sceneName), kSender);
    _stopwatch = std::chrono::steady_clock::now();
    _progress = 0;
    RunOnce(_beginLoadingCallback);
    EventBeginLoading.Raise(sceneName, 0);

    std::shared_ptr<engine::AsyncOperation> operation =
        engine::World::Current().Scenes().LoadAdditiveAsync(sceneName);
    // Activation is held back until progress reaches 0.9. The loop must then release it, or the
    // operation would never be done.
    operation->allowSceneActivation = false;
    while (!operation->isDone) {
        if (!Approximately(operation->progress, _progress)) {
            _progress = operation->progress;
            EventProcessLoading.Raise(sceneName, _progress);
        }
        if (operation->progress >= kActivationProgress) operation->allowSceneActivation = true;
        co_await engine::NextFrame();
    }
    co_await engine::Seconds(delayAfterSceneLoading);

    _progress = 1;
    EventProcessLoading.Raise(sceneName, 1);
    // The state is updated before the finish event, so listeners already see the new scene as
    // current.
    _hasScene = true;
    _currentScene = sceneName;
    AddToHistory(sceneName);
    Z::Verbose(
        fmt::format("Scene `{}` loaded in {} ms.", sceneName, static_cast<long long>(ElapsedMilliseconds())),
        kSender);
    EventFinishLoading.Raise(_currentScene, _progress);
    RunOnce(_finishLoadingCallback);
}

engine::Routine LevelLoader::Unloading(std::string sceneName) {
    Z::Verbose(fmt::format("Start unloading `{}` scene.", sceneName), kSender);
    _stopwatch = std::chrono::steady_clock::now();
    // This wait comes before the begin hook is taken, so OnBeginUnloading chained after
    // UnloadScene is still in time.
    co_await engine::Seconds(kUnloadWait);

    _progress = 0;
    RunOnce(_beginUnloadingCallback);
    EventBeginUnloading.Raise(sceneName, 0);

    std::shared_ptr<engine::AsyncOperation> operation =
        engine::World::Current().Scenes().UnloadAsync(sceneName);
    while (!operation->isDone) {
        if (!Approximately(operation->progress, _progress)) {
            _progress = operation->progress;
            EventProcessUnloading.Raise(sceneName, _progress);
        }
        if (operation->progress >= kActivationProgress) operation->allowSceneActivation = true;
        co_await engine::NextFrame();
    }

    _progress = 1;
    EventProcessUnloading.Raise(sceneName, 1);
    _hasScene = false;
    _currentScene.clear();
    Z::Verbose(
        fmt::format("Scene `{}` unloaded in {}ms.", sceneName, static_cast<long long>(ElapsedMilliseconds())),
        kSender);
    // The event carries the name loaded last, or an empty one without history. After
    // UnloadCurrentAndLoad, the next load is requested inside this call, before the finish hook
    // below runs.
    if (EventFinishUnloading.HasListeners())
        EventFinishUnloading.Raise(scenesHistory.empty() ? std::string() : scenesHistory.back(), _progress);
    RunOnce(_finishUnloadingCallback);
}
