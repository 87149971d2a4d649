/*
 * Passes a level change along a chain of callbacks, so no step waits in a loop for the one before.
 * The transition and lobby controllers are looked up when they are needed, and either may be
 * absent.
 */
#include "template/transition/level_flow.h"

#include "shell/level/level_manager.h"
#include "shell/save/save_box_loader.h"
#include "template/core/menu.h"
#include "template/core/screen_links.h"

namespace Kelvane {

namespace {

/// Captures no level object: the load replaces the level that asked for it.
void ReturnToLobby() {
    if (auto transition = FindController<ITransitionScreen>()) transition->Hide();
    if (auto lobby = FindController<ILobbyScreen>()) lobby->Show();
}

}  // namespace

void LoadBehindTransition(LevelManager& aLevels, float aShowDelay, std::function<void(LevelManager&)> aLoad) {
    engine::Ref<LevelManager> levels(&aLevels);
    auto load = [levels, aLoad = std::move(aLoad)] {
        // The fade takes time and the manager may be gone by its end; the load is then dropped.
        LevelManager* manager = levels.Get();
        if (!manager) return;
        // Registered before the load starts, so that even an immediate completion finds it.
        manager->OnLoaded(ReturnToLobby);
        aLoad(*manager);
    };
    auto transition = FindController<ITransitionScreen>();
    if (!transition) {
        load();
        return;
    }
    transition->OnShowComplete(std::move(load)).Show(aShowDelay);
}

void LoadLevelOfBox(SaveBox& aBox, LevelManager& aLevels) {
    // With 10 levels last is 9: index 8 loads level 8, while 9 or 12 stores 9 and loads a random
    // level.
    const int last = aLevels.TotalLevels() - 1;
    if (aBox.levelIndex < last) {
        aLevels.UnloadCurrentAndLoad(aBox.levelIndex);
        return;
    }
    aBox.levelIndex = last;
    SaveBoxLoader::Write(aBox);
    aLevels.UnloadCurrentAndLoadRandom();
}

}  // namespace Kelvane
