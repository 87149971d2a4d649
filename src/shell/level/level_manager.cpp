/*
 * Starts loads and unloads on the LevelLoader of the same object and does the engine's share of
 * the work in callbacks hung on them. A level index is checked against the preset, remembered and
 * turned into a scene name, which the overloads taking a name pass to the loader. Completed runs
 * when a load finishes and Unloading when an unload begins; each ends with the one-shot callback
 * from OnLoaded or OnUnloaded. Awake must have found the loader before a load is asked for.
 */
#include "shell/level/level_manager.h"

#include <fmt/format.h>

#include "engine/scene/world.h"
#include "framework/core/zel_engine.h"
#include "framework/logger/z.h"
#include "framework/utils/zel_math.h"
#include "shell/save/save_box_loader.h"

namespace {
constexpr const char* kSender = "[LevelManager]";
constexpr float kWaitingBonus = 0.05f;

// The callback is moved out and cleared before it runs, so it can register a successor for the
// next load or unload without having that wiped on return.
void RunOnce(std::function<void()>& callback) {
    std::function<void()> run = std::move(callback);
    callback = nullptr;
    if (run) run();
}
}  // namespace

void LevelManager::Awake() {
    _loader = GetComponent<LevelLoader>();
    // Z::Assert takes the failure as its condition, not the expectation: a missing preset or
    // loader makes it true.
    Z::Assert(!levelsPreset, "LevelsPreset is not setted!", kSender, nullptr, true);
    Z::Assert(!_loader, "Requires LevelLoader script on the same GameObject!", kSender, nullptr, true);
}

bool LevelManager::IsValidIndex(int index) const {
    return levelsPreset && index >= 0 && index < static_cast<int>(levelsPreset->levels.size());
}

LevelManager& LevelManager::LoadLevel(int index) {
    if (!IsValidIndex(index)) {
        Z::Warning(fmt::format("Index of level out of bounds ({}).", index), kSender);
        return *this;
    }
    // Set before the load starts, so it names the level asked for while that is still loading.
    // Loading by scene name leaves it alone.
    _lastLevelIndex = index;
    return LoadLevel(levelsPreset->levels[static_cast<size_t>(index)].sceneName);
}

LevelManager& LevelManager::LoadLevel(const std::string& sceneName) {
    _loader->LoadScene(sceneName).OnFinishLoading([this] { Completed(); });
    return *this;
}

LevelManager& LevelManager::UnloadCurrentAndLoad(int index) {
    if (!IsValidIndex(index)) {
        Z::Warning(fmt::format("Index of level out of bounds ({}).", index), kSender);
        return *this;
    }
    // The profile is read afresh and written back whole, so only the level index changes in it.
    // LoadLevel does not touch the profile.
    Kelvane::SaveBox box = Kelvane::SaveBoxLoader::Load();
    box.levelIndex = index;
    Kelvane::SaveBoxLoader::Write(box);
    _lastLevelIndex = index;
    return UnloadCurrentAndLoad(levelsPreset->levels[static_cast<size_t>(index)].sceneName);
}

LevelManager& LevelManager::UnloadCurrentAndLoad(const std::string& sceneName) {
    _loader->UnloadCurrentAndLoad(sceneName)
        .OnBeginUnloading([this] { Unloading(); })
        .OnFinishLoading([this] { Completed(); });
    return *this;
}

LevelManager& LevelManager::UnloadLevel(const std::string& sceneName) {
    _loader->UnloadScene(sceneName).OnBeginUnloading([this] { Unloading(); });
    return *this;
}

LevelManager& LevelManager::LoadRandom() {
    return LoadLevel(PickRandomLevel());
}
LevelManager& LevelManager::UnloadCurrentAndLoadRandom() {
    return UnloadCurrentAndLoad(PickRandomLevel());
}

LevelManager& LevelManager::OnLoaded(LevelManagerDelegate callback) {
    _loadedCallback = std::move(callback);
    return *this;
}

LevelManager& LevelManager::OnUnloaded(LevelManagerDelegate callback) {
    _unloadedCallback = std::move(callback);
    return *this;
}

// The entities are added before Initialize, so they are already in the engine when it runs.
// Listeners of the event come before the one-shot callback.
void LevelManager::Completed() {
    if (setLoadedSceneAsActive) {
        auto& scenes = engine::World::Current().Scenes();
        if (engine::Scene* scene = scenes.Find(_loader->CurrentScene())) scenes.SetActive(scene);
    }
    Zelmora::Core::ZelEngine::AddEntitiesFromHierarchy(entityContainerName);
    Zelmora::Core::ZelEngine::Initialize();
    EventFinishLoading.Raise();
    RunOnce(_loadedCallback);
}

void LevelManager::Unloading() {
    Zelmora::Core::ZelEngine::RemoveEntitiesFromHierarchy(entityContainerName);
    Zelmora::Core::ZelEngine::Cleanup();
    RunOnce(_unloadedCallback);
}

// A weighted draw over the levels allowed for it, collected once at the first pick. With weights
// 1, 1, 1 and r = 1.4 the first covers 0 to 1 and the second 1 to 2, so the second is chosen; the
// weights become 1.05, 0, 1.05 and the next draw runs to 2.1. With no level allowed, the result is
// index 0.
int LevelManager::PickRandomLevel() {
    if (!_randomLevelsBuilt) {
        _randomLevelsBuilt = true;
        if (levelsPreset)
            for (size_t i = 0; i < levelsPreset->levels.size(); ++i)
                if (levelsPreset->levels[i].isAllowForRandomSelection)
                    _randomLevels.push_back({static_cast<int>(i), 1.0f});
    }
    if (_randomLevels.empty()) return 0;
    float sum = 0;
    for (const auto& item : _randomLevels) sum += item.probability;
    const float r = Zelmora::Utils::ZelRandom::Range(0.f, sum);
    size_t chosen = _randomLevels.size() - 1;
    float s = 0;
    for (size_t i = 0; i < _randomLevels.size(); ++i) {
        if (s <= r && r <= s + _randomLevels[i].probability) {
            chosen = i;
            break;
        }
        s += _randomLevels[i].probability;
    }
    // The longer a level waits, the likelier it becomes; the one just picked waits a round.
    for (auto& item : _randomLevels) item.probability += kWaitingBonus;
    // Comes after the bonus loop, or the chosen level would start its wait at 0.05 instead of 0.
    _randomLevels[chosen].probability = 0;
    return _randomLevels[chosen].levelIndex;
}

std::string LevelManager::LastScene() const {
    return _loader && !_loader->scenesHistory.empty() ? _loader->scenesHistory.back() : std::string();
}

const std::vector<std::string>& LevelManager::ScenesHistory() const {
    return _loader->scenesHistory;
}
bool LevelManager::IsLevelLoaded() const {
    return _loader && _loader->HasScene();
}
bool LevelManager::IsLoading() const {
    return _loader && _loader->IsBusy();
}
int LevelManager::TotalLevels() const {
    return levelsPreset ? static_cast<int>(levelsPreset->levels.size()) : 0;
}
