#pragma once
// Turns level indices into scenes and ties their loading to the framework's engine: after a load the level's
// entities join it and Initialize runs; before an unload they leave and Cleanup runs.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "shell/level/level_loader.h"
#include "shell/level/levels_preset.h"

class LevelManager : public engine::Behaviour {
public:
    using LevelManagerDelegate = std::function<void()>;

    engine::Event<> EventFinishLoading;

    // Set by the scene.
    std::shared_ptr<LevelsPreset> levelsPreset;
    std::string entityContainerName = "Stage";
    bool setLoadedSceneAsActive = false;

    LevelManager& LoadLevel(int index);
    LevelManager& LoadLevel(const std::string& sceneName);
    LevelManager& UnloadCurrentAndLoad(int index);
    LevelManager& UnloadCurrentAndLoad(const std::string& sceneName);
    LevelManager& UnloadLevel(const std::string& sceneName);
    LevelManager& LoadRandom();
    LevelManager& UnloadCurrentAndLoadRandom();
    /// One-shot callbacks for the next completed load and the next unload; a later call replaces an earlier
    /// one.
    LevelManager& OnLoaded(LevelManagerDelegate callback);
    LevelManager& OnUnloaded(LevelManagerDelegate callback);

    std::string LastScene() const;
    const std::vector<std::string>& ScenesHistory() const;
    bool IsLevelLoaded() const;
    /// A level is being unloaded or loaded; false again once the load has completed or failed.
    bool IsLoading() const;
    int TotalLevels() const;
    int LastLevelIndex() const { return _lastLevelIndex; }
    void SetLastLevelIndex(int index) { _lastLevelIndex = index; }
    bool IsValidIndex(int index) const;

private:
    struct RandomLevelItem {
        int levelIndex;
        float probability;
    };

    void Awake() override;
    void Completed();
    void Unloading();
    int PickRandomLevel();

    std::vector<RandomLevelItem> _randomLevels;
    bool _randomLevelsBuilt = false;
    engine::Ref<LevelLoader> _loader;
    LevelManagerDelegate _loadedCallback, _unloadedCallback;
    int _lastLevelIndex = 0;
};
