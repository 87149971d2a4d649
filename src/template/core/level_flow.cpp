/*
 * Chains the transition screen, the level load and the lobby through one-shot callbacks, and
 * chooses between the stored level and a random one.
 */
#include "template/core/level_flow.h"

#include <stdexcept>

#include "engine/core/ref.h"
#include "shell/level/level_manager.h"
#include "shell/save/save_box_loader.h"
#include "template/core/lobby_link.h"
#include "template/core/screen_links.h"

namespace Kelvane {

namespace {

ITransitionScreen& Transition() {
    auto transition = FindController<ITransitionScreen>();
    if (!transition) throw std::runtime_error("The menu has no transition screen to load levels behind.");
    return *transition;
}

// Both screens are looked up when the load completes, not when the callback is registered; one
// that is missing then is skipped.
void ShowLobbyAfterLoad(LevelManager& levels) {
    levels.OnLoaded([] {
        if (auto transition = FindController<ITransitionScreen>()) transition->Hide();
        if (auto lobby = FindController<ILobbyScreen>()) lobby->Show();
    });
}

}  // namespace

void LoadBehindTransition(LevelManager& levels, float aDelay, std::function<void(LevelManager&)> load) {
    engine::Ref<LevelManager> manager(&levels);
    Transition()
        .OnShowComplete([manager, load = std::move(load)] {
            LevelManager& levels = *manager;
            // Registered before the load starts, so the callback is in place whenever the load
            // completes.
            ShowLobbyAfterLoad(levels);
            load(levels);
        })
        .Show(aDelay);
}

// With 10 levels, index 8 loads that level; 9 or 23 becomes 9 and leads to a random pick.
void LoadLevelOrRandom(LevelManager& levels, SaveBox& box) {
    if (box.levelIndex < levels.TotalLevels() - 1) {
        levels.UnloadCurrentAndLoad(box.levelIndex);
        return;
    }
    box.levelIndex = levels.TotalLevels() - 1;
    SaveBoxLoader::Write(box);
    levels.UnloadCurrentAndLoadRandom();
}

}  // namespace Kelvane
