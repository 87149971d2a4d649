/*
 * Start leads straight into EnableMainSceneTechnology, which stamps the start time, connects
 * analytics, subscribes the HUD counters and hides the loading overlay. The stamp lives in the run
 * state, where the static questions read it without needing a controller. The screen must be
 * looked up before the counters are first filled, since the update methods do nothing without it.
 */
#include "hospital/rooms/level_controller.h"

#include "engine/core/run_state.h"
#include "engine/scene/world.h"
#include "hospital/wallet/player_keys.h"
#include "hospital/wallet/player_money.h"
#include "services/analytics/analytics_manager.h"
#include "shell/parameters/game_parameters_hub.h"
#include "ui/overlays/live_overlays.h"
#include "ui/screens/tkgui.h"

namespace {
struct LevelStart {
    double sceneLoadTime = 0;
    bool injected = false;
};
}  // namespace

double LevelController::SceneLoadTime() {
    return engine::RunState<LevelStart>().sceneLoadTime;
}

bool LevelController::IsZelEngineInjected() {
    return engine::RunState<LevelStart>().injected;
}

bool LevelController::IsLivePurchase() {
    // The comparison is strict: with a level started at 10 and the window of 2, a purchase at 12
    // still counts as replayed and one at 12.5 as live.
    return engine::World::Current().GetTime().time > SceneLoadTime() + kRestoreWindow;
}

void LevelController::Start() {
    if (Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i()) _inGameScreen = &screens->Get<InGameScreen>();
    EnableMainSceneTechnology();
}

void LevelController::EnableMainSceneTechnology() {
    LevelStart& start = engine::RunState<LevelStart>();
    start.sceneLoadTime = GetWorld().GetTime().time;
    start.injected = true;
    // The loop stops at the first active, enabled manager, so further ones are left as they are.
    for (AnalyticsManager* analytics : GetObject().GetComponentsInChildren<AnalyticsManager>())
        if (analytics->IsActiveAndEnabled()) {
            analytics->analyticsConnected = true;
            break;
        }
    if (sceneEventSystem) sceneEventSystem->SetActive(false);
    PlayerMoney::onUpdateMoney().Subscribe(this, &LevelController::UpdateCash);
    PlayerKeys::onUpdateKeys().Subscribe(this, &LevelController::UpdateKeys);
    GameParametersHub::onBonusTicketsCountChanged().Subscribe(this, &LevelController::UpdateTickets);
    // Puts the present amounts on the HUD at once instead of waiting for the next change event.
    UpdateCash();
    UpdateKeys();
    UpdateTickets();
    if (Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i()) screens->HideUI<LoadingOverlay>();
}

void LevelController::UpdateCash() {
    if (_inGameScreen) _inGameScreen->SetCash(PlayerMoney::Money());
}

void LevelController::UpdateKeys() {
    if (_inGameScreen) _inGameScreen->SetKeys(PlayerKeys::Keys());
}

void LevelController::UpdateTickets() {
    if (_inGameScreen) _inGameScreen->SetTickets(GameParametersHub::BonusTickets());
}

// Mirrors the three subscriptions made at start; a new one there needs its counterpart here.
void LevelController::OnDestroy() {
    PlayerMoney::onUpdateMoney().Unsubscribe(this, &LevelController::UpdateCash);
    PlayerKeys::onUpdateKeys().Unsubscribe(this, &LevelController::UpdateKeys);
    GameParametersHub::onBonusTicketsCountChanged().Unsubscribe(this, &LevelController::UpdateTickets);
}
