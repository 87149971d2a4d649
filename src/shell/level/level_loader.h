#pragma once
// Loads and unloads level scenes beside the permanent first scene, as frame-stepped routines: a load is held
// at 90 % until its activation, then settles for a moment before it reports completion.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

class LevelLoader : public engine::Behaviour {
public:
    using LevelLoaderCallback = std::function<void()>;

    engine::Event<const std::string&, float> EventBeginLoading, EventProcessLoading, EventFinishLoading,
        EventBeginUnloading, EventProcessUnloading, EventFinishUnloading;

    // Set by the scene.
    float delayAfterSceneLoading = 0.25f;

    std::vector<std::string> scenesHistory;

    LevelLoader& UnloadCurrentAndLoad(const std::string& sceneName);
    LevelLoader& LoadScene(const std::string& sceneName);
    LevelLoader& UnloadScene(const std::string& sceneName);
    LevelLoader& OnBeginLoading(LevelLoaderCallback callback);
    LevelLoader& OnFinishLoading(LevelLoaderCallback callback);
    LevelLoader& OnBeginUnloading(LevelLoaderCallback callback);
    LevelLoader& OnFinishUnloading(LevelLoaderCallback callback);
    void AddToHistory(const std::string& sceneName);

    const std::string& CurrentScene() const { return _currentScene; }
    /// A load or an unload is under way; false again once it has finished or failed.
    bool IsBusy() const;
    bool HasScene() const { return _hasScene; }

private:
    engine::Routine Loading(std::string sceneName);
    engine::Routine Unloading(std::string sceneName);
    static void RunOnce(LevelLoaderCallback& hook);
    double ElapsedMilliseconds() const;

    std::string _nextScene;
    float _progress = 0;
    std::chrono::steady_clock::time_point _stopwatch;
    LevelLoaderCallback _beginLoadingCallback, _finishLoadingCallback, _beginUnloadingCallback,
        _finishUnloadingCallback;
    std::string _currentScene;
    bool _hasScene = false;
    engine::RoutineHandle _loading, _unloading;
};
