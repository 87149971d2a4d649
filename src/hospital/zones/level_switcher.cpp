#include "hospital/zones/level_switcher.h"

#include "engine/core/run_state.h"
#include "engine/physics/collider.h"
#include "framework/delayed/zel_delayed.h"
#include "framework/inject/zel_inject.h"
#include "hospital/player/player_movement.h"
#include "shell/level/level_link_hub.h"
#include "shell/level/level_manager.h"
#include "shell/parameters/game_parameters_hub.h"
#include "ui/overlays/live_overlays.h"
#include "ui/screens/tkgui.h"

namespace {
struct Switching {
    bool on = false;
};

/// Runs in the shell once the next level has loaded; it outlives the teleport, so it holds values only.
void OnLevelLoaded(int from, int to) {
    engine::RunState<Switching>().on = false;
    Zelmora::Core::ZelDelayed::Call(LevelSwitcher::kLevelChangedDelay,
                                    [from, to] { GameParametersHub::LevelChanged(from, to); });
}
}  // namespace

bool LevelSwitcher::IsSwitching() {
    return engine::RunState<Switching>().on;
}

void LevelSwitcher::Start() {
    Zelmora::Inject::ZelInject::InjectMono(*this);
}

void LevelSwitcher::OnTriggerEnter(engine::Collider& other) {
    if (_flag || !other.GetObject().CompareTag("Player")) return;
    _flag = true;
    engine::RunState<Switching>().on = true;
    StartRoutine(Stop());
}

engine::Routine LevelSwitcher::Stop() {
    if (Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i()) screens->ShowUI<LoadingOverlay>();
    if (LevelLinkHub* hub = LevelLinkHub::i())
        if (PlayerMovement* movement = hub->GetModule<PlayerMovement>()) movement->ForceStop();
    co_await engine::NextFixedStep();
    co_await engine::NextFrame();
    const int from = levelManager->LastLevelIndex();
    const int to = levelIndex;
    if (!levelManager->IsValidIndex(to)) {
        engine::RunState<Switching>().on = false;  // the manager says what is wrong; nothing switches
        levelManager->UnloadCurrentAndLoad(to);
        co_return;
    }
    levelManager->OnLoaded([from, to] { OnLevelLoaded(from, to); });
    levelManager->UnloadCurrentAndLoad(to);
}
