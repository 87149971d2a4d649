#include "services/ads/inter_controller.h"

#include "engine/canvas/localization.h"
#include "engine/core/run_state.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "hospital/patients/patient_spawn_manager.h"
#include "hospital/props/chill_zone_manager.h"
#include "hospital/zones/level_switcher.h"
#include "services/ads/ad_interstitial.h"
#include "services/ads/ad_settings.h"
#include "services/ads/ad_wrapper.h"
#include "shell/level/level_link_hub.h"
#include "shell/level/level_manager.h"
#include "shell/parameters/game_parameters_hub.h"
#include "ui/overlays/live_overlays.h"
#include "ui/screens/tkgui.h"

namespace {

struct Current {
    engine::Ref<InterController> scheduler;
};

double GameTime() {
    return engine::World::Current().GetTime().time;
}

/// Runs in the advert's close, which may come after the level that showed it is gone: it holds no level
/// object, and the flag is cleared whatever is left.
void OnInterstitialClosed() {
    if (GameParametersHub::UseRewardedInterstitial()) {
        PatientSpawnManager::fillAllBunks().Raise();
        if (LevelLinkHub* hub = LevelLinkHub::i())
            if (ChillZoneManager* chillZone = hub->GetModule<ChillZoneManager>()) chillZone->Disable();
    }
    if (InterController* scheduler = InterController::i()) scheduler->UpdateLastUsedTime();
    GameParametersHub::SetIsWatchingAd(false);
}

}  // namespace

InterController* InterController::i() {
    return engine::RunState<Current>().scheduler.Get();
}

void InterController::Awake() {
    engine::RunState<Current>().scheduler = *this;
}

void InterController::UpdateLastUsedTime() {
    _lastTimeUsed = GameTime();
}

void InterController::Start() {
    StartRoutine(WaitForPermission());
}

engine::Routine InterController::WaitForPermission() {
    auto allowed = [this] { return _canShowAd; };
    co_await engine::WaitUntil(allowed);
    UpdateLastUsedTime();
    _waitStarted = true;
}

bool InterstitialMayStart(double lastTimeUsed) {
    if (GameTime() < lastTimeUsed + GameParametersHub::TimeBetweenInterstitials()) return false;
    Kelvane::AdInterstitial* interstitial = Kelvane::AdWrapper::Interstitial();
    if (!interstitial || !interstitial->IsReady()) return false;
    if (GameParametersHub::IsWatchingAd()) return false;
    // The teleport's loading overlay is up and this level is about to go: an advert now would open over it.
    return !LevelSwitcher::IsSwitching();
}

bool ShowInterstitial(std::function<void()> closed) {
    Kelvane::AdInterstitial* interstitial = Kelvane::AdWrapper::Interstitial();
    if (!interstitial || !interstitial->IsReady()) return false;
    GameParametersHub::SetIsWatchingAd(true);
    interstitial->ClearCallbacks()
        .Show(Kelvane::RewardPlaceTo::String(Kelvane::RewardPlace::Interstitial))
        .OnOpened([] {})
        .OnClosed(std::move(closed));
    return true;
}

void InterController::Update() {
    // The wait begins when the permission is seen, not at the time of an older advert.
    if (!_canShowAd || !_waitStarted || !InterstitialMayStart(_lastTimeUsed)) return;
    if (GameTime() > _lastTimeUsed + GameParametersHub::TimeBetweenInterstitials() + kStartMargin) Show();
}

void InterController::Show() {
    if (ShowInterstitial(OnInterstitialClosed)) return;
    if (Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i())
        screens->ShowUI<NotifyOverlay>().SetText(engine::Localization::Translate("notify_advNotReady"));
    UpdateLastUsedTime();
}
