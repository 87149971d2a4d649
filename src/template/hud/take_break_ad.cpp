/*
 * Two paths lead to the interstitial: Update starts it by itself once permitted, and ReshowWindow
 * waits for the gap and then either opens the window or plays at once. Both, like a click in the
 * window, end in PressedHandler. It restarts the gap clock and brings the game's widgets back when
 * the advert closes, or straight away when none could be shown.
 */
#include "template/hud/take_break_ad.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "hospital/props/chill_zone_manager.h"
#include "services/ads/ad_interstitial.h"
#include "services/ads/ad_wrapper.h"
#include "services/ads/inter_controller.h"
#include "shell/level/level_link_hub.h"
#include "shell/parameters/game_parameters_hub.h"
#include "template/core/panel_links.h"
#include "template/panels/older_panel.h"
#include "template/widgets/tween_extensions.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane {

namespace {
double GameTime() {
    return engine::World::Current().GetTime().time;
}
bool InterstitialReady() {
    AdInterstitial* interstitial = AdWrapper::Interstitial();
    // No interstitial object counts as not ready.
    return interstitial && interstitial->IsReady();
}
}  // namespace

IGameUi* TakeBreakAd::GameUi() const {
    engine::Object* view = inGameView.Get();
    // Callers accept null: the fade time becomes 0 and the hide and show calls are skipped.
    return view ? view->GetComponent<IGameUi>() : nullptr;
}

float TakeBreakAd::FadeTime() const {
    IGameUi* ui = GameUi();
    return ui ? ui->GameUIFadeTime() : 0.f;
}

void TakeBreakAd::Start() {
    StartRoutine(WaitForPermission());
}

engine::Routine TakeBreakAd::WaitForPermission() {
    auto allowed = [this] { return _canShowAd; };
    co_await engine::WaitUntil(allowed);
    // Counts the gap from the end of the wait rather than from the initial time 0.
    UpdateLastUsedTime();
}

void TakeBreakAd::UpdateLastUsedTime() {
    _lastTimeUsed = GameTime();
}

void TakeBreakAd::Update() {
    if (!_canShowAd || !InterstitialMayStart(_lastTimeUsed)) return;
    // The flag limits the hide call to once per break, since this runs every frame.
    if (!gameUIHided) {
        if (IGameUi* ui = GameUi()) ui->HideGameUI();
        gameUIHided = true;
    }
    // With the last use at 100 s, a gap of 60 s and a fade of 0.5 s, the advert starts at the
    // earliest once game time passes 160.52 s.
    if (GameTime() >
        _lastTimeUsed + GameParametersHub::TimeBetweenInterstitials() + FadeTime() + kStartMargin)
        PressedHandler();
}

void TakeBreakAd::PressedHandler() {
    const engine::Ref<TakeBreakAd> self(this);
    const bool shown = ShowInterstitial([self] {
        if (self) {
            self->UpdateLastUsedTime();
            self->Hide();
        }
        // The watching flag and the count belong to the whole game, so they are updated even if
        // this object is gone.
        GameParametersHub::SetIsWatchingAd(false);
        GameParametersHub::SetWatchedIS(GameParametersHub::WatchedIS() + 1);
        if (self) self->gameUIHided = false;
    });
    if (shown) return;
    ShowNotify(OlderPanel::kAdvertNotReady);
    // Without this the time test in Update would still hold and the attempt would repeat every
    // frame.
    UpdateLastUsedTime();
    Hide();
}

void TakeBreakAd::ShowNotify(const std::string& text) {
    ShowPopupNotify(text);
}

void TakeBreakAd::AddHandlers() {
    if (_isHasHandlers || !btn) return;
    _isHasHandlers = true;
    btn->EventClick.Subscribe(this, &TakeBreakAd::PressedHandler);
}

void TakeBreakAd::RemoveHandlers() {
    if (!_isHasHandlers) return;
    _isHasHandlers = false;
    if (btn) btn->EventClick.Unsubscribe(this, &TakeBreakAd::PressedHandler);
}

TakeBreakAd& TakeBreakAd::Show() {
    AddHandlers();
    SetActive(true);
    SetAlpha(1);
    if (GameParametersHub::UseRewardedInterstitial())
        if (LevelLinkHub* hub = LevelLinkHub::i())
            if (ChillZoneManager* chillZone = hub->GetModule<ChillZoneManager>()) chillZone->Enable();
    if (engine::widgets::SpriteWidget* dark = darkBackground.Get()) {
        // Stops an earlier fade so that two tweens do not drive the same alpha.
        _tweenAlpha.Kill();
        _tweenAlpha =
            UIWidgetExtension::DoAlpha(*dark, 1, 0, kDarkFadeSeconds).SetEase(engine::Ease::OutSine);
    }
    return *this;
}

TakeBreakAd& TakeBreakAd::Hide() {
    RemoveHandlers();
    // Only the alpha drops; the object is not deactivated, so Update can go on timing the next
    // break.
    SetAlpha(0);
    if (IGameUi* ui = GameUi()) ui->ShowGameUI();
    return *this;
}

engine::Routine TakeBreakAd::ReshowWindow() {
    // The clock is read anew each frame, so an advert shown meanwhile by the other path lengthens
    // this wait.
    while (GameTime() < _lastTimeUsed + GameParametersHub::TimeBetweenInterstitials() || !InterstitialReady())
        co_await engine::NextFrame{};
    if (IGameUi* ui = GameUi()) ui->HideGameUI();
    co_await engine::Seconds(FadeTime() + kStartMargin);
    // The rewarded mode leaves the start to the player's click in the window; otherwise the advert
    // starts without one.
    if (GameParametersHub::UseRewardedInterstitial())
        Show();
    else
        PressedHandler();
}

}  // namespace Kelvane
