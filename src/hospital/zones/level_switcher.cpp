#include "hospital/zones/level_switcher.h"

#include "engine/core/console.h"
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
constexpr const char* kNoManager =
    "The teleport has no level manager to switch with; the first scene must hold one for injection.";

/// The switch under way: first the teleport that fired, then, once it has asked for the load, the level
/// manager doing it. Whichever holds it must still be at work for the switch to be on.
struct Switching {
    bool on = false;
    engine::Ref<LevelSwitcher> teleport;
    engine::Ref<LevelManager> manager;
};

Switching& State() {
    return engine::RunState<Switching>();
}

/// Runs in the shell once the next level has loaded; it outlives the teleport, so it holds values only.
void OnLevelLoaded(int from, int to) {
    State() = {};
    Zelmora::Core::ZelDelayed::Call(LevelSwitcher::kLevelChangedDelay,
                                    [from, to] { GameParametersHub::LevelChanged(from, to); });
}
}  // namespace

bool LevelSwitcher::IsSwitching() {
    Switching& s = State();
    if (!s.on) return false;
    const bool atWork = s.teleport ? s.teleport->IsRoutineRunning(s.teleport->_switching)
                                   : s.manager && s.manager->IsLoading();
    if (!atWork) s = {};
    return atWork;
}

void LevelSwitcher::Start() {
    Zelmora::Inject::ZelInject::InjectMono(*this);
}

void LevelSwitcher::OnTriggerEnter(engine::Collider& other) {
    if (_flag || !other.GetObject().CompareTag("Player")) return;
    _flag = true;
    State() = {.on = true, .teleport = *this, .manager = {}};
    _switching = StartRoutine(Stop());
}

engine::Routine LevelSwitcher::Stop() {
    if (Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i()) screens->ShowUI<LoadingOverlay>();
    if (LevelLinkHub* hub = LevelLinkHub::i())
        if (PlayerMovement* movement = hub->GetModule<PlayerMovement>()) movement->ForceStop();
    co_await engine::NextFixedStep();
    co_await engine::NextFrame();
    if (!levelManager) {
        engine::Console::Error(kNoManager, this);
        co_return;
    }
    const int from = levelManager->LastLevelIndex();
    const int to = levelIndex;
    if (!levelManager->IsValidIndex(to)) {
        levelManager->UnloadCurrentAndLoad(to);  // the manager says what is wrong; nothing switches
        co_return;
    }
    levelManager->OnLoaded([from, to] { OnLevelLoaded(from, to); });
    levelManager->UnloadCurrentAndLoad(to);
    State().teleport.Reset();
    State().manager = levelManager;
}
