/*
 * Runs a finished level's payout as a chain of callbacks and delayed calls. Show may wait for an
 * interstitial; InnerShow then loads the profile into _saveBox and listens to the two buttons.
 * Both lead to CollectReward, the claim by way of the rewarded advert, whose outcome is kept in
 * _wasRewarded. From there the coins fly, AfterFlight may show an interstitial, and NextLevel
 * writes the advanced profile and starts the next load. The view's lifetime guards the pending
 * steps: leaving the engine destroys the view, and the advert callbacks check their reference to
 * it before they touch the controller.
 */
#include "template/debriefing/debriefing_controller.h"

#include <fmt/format.h>
#include <cmath>
#include <stdexcept>

#include "framework/delayed/zel_delayed.h"
#include "framework/inject/zel_inject.h"
#include "services/ads/ad_interstitial.h"
#include "services/ads/ad_rewarded.h"
#include "services/ads/ad_wrapper.h"
#include "services/analytics/stats_wrapper.h"
#include "services/remote/remote_config.h"
#include "shell/game/game.h"
#include "shell/level/level_manager.h"
#include "shell/save/save_box_loader.h"
#include "template/core/screen_links.h"
#include "template/core/view_controller.h"
#include "template/flying/flying_coins_controller.h"
#include "template/in_game/in_game_controller.h"
#include "template/transition/level_flow.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane {

using Zelmora::Core::ZelDelayed;

namespace {
// This and the four waits below are in seconds.
constexpr float kNoThanksDelay = 3;
constexpr float kPlainWait = 0.25f;
constexpr float kRewardedWait = 2;
constexpr float kAfterFlight = 0.5f;
constexpr float kBeforeTransition = 0.5f;
constexpr const char* kBefore = "before";
constexpr const char* kAfter = "after";

/// The advert controllers, or null when advertising never started.
AdInterstitial* Interstitial() {
    return AdWrapper::Current() ? AdWrapper::Interstitial() : nullptr;
}
AdRewarded* Rewarded() {
    return AdWrapper::Current() ? AdWrapper::Rewarded() : nullptr;
}
bool InterstitialReady() {
    AdInterstitial* inter = Interstitial();
    return inter && inter->IsReady();
}
bool RewardedReady() {
    AdRewarded* rewarded = Rewarded();
    return rewarded && rewarded->IsReady();
}
}  // namespace

void DebriefingController::Describe(Zelmora::Inject::InjectMembers<DebriefingController>& inject) {
    inject.Field(&DebriefingController::game);
    inject.Field(&DebriefingController::levelManager);
}

void DebriefingController::AddedToEngine() {
    // The injected game is needed by the next line, so this comes first.
    Zelmora::Inject::ZelInject::Inject(*this);
    _view = CreateScreenView<DebriefingView>(*game, kViewPath);
    _coins = FindController<FlyingCoinsController>();
    _ingame = FindController<InGameController>();
    if (!_coins || !_ingame)
        throw std::runtime_error("The level-complete screen joins after the flying coins and the HUD.");
    // The card's counter runs down to 0 once coins leave it, so the reward must be read before the
    // flight starts.
    _coinSpawnId = _coins->EventCoinSpawn.Subscribe([this] { _view->SetRewardValue(0); });
    // This moves only the HUD's figure; the saved coins change in NextLevel.
    _coinCollectId = _coins->EventCoinCollect.Subscribe(
        [this] { _ingame->SetCash(_ingame->Cash() + static_cast<float>(kDenomination)); });
    _saveBox = SaveBox{};
}

void DebriefingController::RemovedFromEngine() {
    // The subscribed callbacks hold this controller, so they are taken off before the pointers are
    // dropped.
    if (_coins) {
        _coins->EventCoinSpawn.Unsubscribe(_coinSpawnId);
        _coins->EventCoinCollect.Unsubscribe(_coinCollectId);
    }
    _coins.reset();
    _ingame.reset();
    DestroyView(_view);
}

IRollerEnlarger& DebriefingController::Roller() const {
    if (IRollerEnlarger* roller = Link<IRollerEnlarger>(_view->roller)) return *roller;
    throw std::runtime_error("The level-complete screen has no multiplier needle.");
}

void DebriefingController::Later(float aSeconds, void (DebriefingController::*step)()) {
    ZelDelayed::Call(_view.Get(), aSeconds, [this, step] { (this->*step)(); });
}

void DebriefingController::AddHandlers() {
    // Showing the screen twice must not subscribe twice, or one press would run its handler twice.
    if (_isHasHandlers) return;
    _isHasHandlers = true;
    _claimId = _view->EventClaim.Subscribe([this] { ClaimHandler(); });
    _noThanksId = _view->EventNoThanks.Subscribe([this] { NoThanksHandler(); });
}

void DebriefingController::RemoveHandlers() {
    if (!_isHasHandlers) return;
    _isHasHandlers = false;
    _view->EventClaim.Unsubscribe(_claimId);
    _view->EventNoThanks.Unsubscribe(_noThanksId);
}

void DebriefingController::Show() {
    _wasRewarded = false;
    const SaveBox profile = SaveBoxLoader::Load();
    const int interFromLevel = RemoteConfig::GetConfigAsInt(ConfigId::InterFromLvl);
    // With a threshold of 3, level 3 is the first that can get an advert here.
    if (profile.displayLevelIndex >= interFromLevel &&
        RemoteConfig::GetConfig(ConfigId::InterDebrief) == kBefore && InterstitialReady()) {
        engine::Ref<DebriefingView> view = _view;
        Interstitial()->ClearCallbacks().OnClosed([this, view] {
            if (view) InnerShow();
        });
        Interstitial()->Show(InterPlaceTo::String(InterPlace::LevelBetween));
        return;
    }
    InnerShow();
}

void DebriefingController::InnerShow() {
    AddHandlers();
    DebriefingView& view = *_view;
    _totalReward = kDefaultReward;
    view.SetRewardValue(static_cast<float>(kDefaultReward));
    // The copy stays as loaded until NextLevel: CollectReward starts the HUD's count from its
    // coins, and NextLevel adds the reward to it and writes it back.
    SaveBoxLoader::Load(_saveBox);
    view.SetLevelValue(_saveBox.displayLevelIndex);
    StatsWrapper::Track(TrackId::LevelCompleted, "level", _saveBox.displayLevelIndex);
    view.ShowNoThanksButton(false);
    WaitForAdvert();
    engine::Ref<DebriefingView> ref(&view);
    ZelDelayed::Call(&view, kNoThanksDelay, [ref] { ref->ShowNoThanksButton(true); });
    Roller().Reset();
    Roller().Animate(true);
    view.Show();
}

void DebriefingController::WaitForAdvert() {
    const bool ready = RewardedReady();
    _view->btnClaim->SetIsLoading(!ready);
    // When advertising never started there is nothing to wait for: the claim stays loading, and
    // ClaimHandler ignores its presses.
    if (ready || !Rewarded()) return;
    engine::Ref<UIButtonTrigger> claim = _view->btnClaim;
    Rewarded()->OnReady([claim] {
        if (claim) claim->SetIsLoading(false);
    });
}

void DebriefingController::Hide() {
    RemoveHandlers();
    _view->Hide();
}

void DebriefingController::Execute() {
    if (!_view || !_view->Active()) return;
    IRollerEnlarger* roller = Link<IRollerEnlarger>(_view->roller);
    // Shows what the claim would pay at this moment: a factor of 3 gives 50 * 3 = 150.
    if (roller && roller->IsAnimate())
        roller->SetValue(fmt::format("+{}", roller->GetFactor() * static_cast<float>(kDefaultReward)));
}

void DebriefingController::ClaimHandler() {
    DebriefingView& view = *_view;
    if (view.btnClaim->IsLoading()) return;
    if (!RewardedReady()) {
        // The advert went between the screen's opening and the press: the claim waits for the next one,
        // and the base reward can be taken meanwhile.
        WaitForAdvert();
        view.ShowNoThanksButton(true);
        return;
    }
    // From here on neither button is heard, so a second press cannot start another advert or pay
    // the reward twice.
    RemoveHandlers();
    view.ShowClaimButton(false);
    // The needle stops before the advert, because CollectReward reads its factor only after the
    // advert has closed.
    Roller().Animate(false);
    engine::Ref<DebriefingView> ref(&view);
    Rewarded()
        ->ClearCallbacks()
        .OnSuccess([this, ref] {
            if (ref) _wasRewarded = true;
        })
        .OnClosed([this, ref] {
            // Closing is what pays. The multiplied reward needs OnSuccess to have run before this;
            // an advert closed without success pays the base 50.
            if (!ref) return;
            ref->ShowNoThanksButton(false);
            CollectReward();
        });
    Rewarded()->Show(RewardPlaceTo::String(RewardPlace::DebriefingCoins));
}

void DebriefingController::NoThanksHandler() {
    RemoveHandlers();
    _view->ShowClaimButton(false);
    _view->ShowNoThanksButton(false);
    Roller().Animate(false);
    CollectReward();
}

void DebriefingController::CollectReward() {
    _totalReward = kDefaultReward;
    float wait = kPlainWait;
    if (_wasRewarded) {
        // Rounded to whole coins, halves to even: a factor of 3 gives 150.
        _totalReward =
            static_cast<int>(std::nearbyint(Roller().GetFactor() * static_cast<float>(kDefaultReward)));
        _view->SetRewardValue(static_cast<float>(_totalReward));
        wait = kRewardedWait;
    }
    ZelDelayed::Call(_view.Get(), wait, [this] {
        // The bar starts from the balance without the reward, and each collected coin then raises
        // it.
        _ingame->SetCashValue(_saveBox.coins).ShowCashBar(true);
        // Counted before SpawnCoins, whose spawn event sets the reward to 0. A reward of 150 makes
        // 15 coins, and their 15 collections of 10 bring the HUD up by the same 150.
        const int count = _view->RewardValue() / kDenomination;
        // Set before the coins are spawned, so that the end of the flight finds its callback.
        _coins->OnComplete([this, view = _view] {
            if (view) Later(kAfterFlight, &DebriefingController::AfterFlight);
        });
        _coins->SpawnCoins(count, _view->GetCoinsIconPosition(), _ingame->GetCashBarPosition());
    });
}

void DebriefingController::AfterFlight() {
    const int interFromLevel = RemoteConfig::GetConfigAsInt(ConfigId::InterFromLvl);
    // The level must be past the threshold, not just at it: with a threshold of 3 this advert
    // starts at level 4, the one before the screen at level 3. A player who has earned the
    // rewarded advert's bonus is spared it.
    if (_saveBox.displayLevelIndex - 1 >= interFromLevel &&
        RemoteConfig::GetConfig(ConfigId::InterDebrief) == kAfter && InterstitialReady() && !_wasRewarded) {
        engine::Ref<DebriefingView> view = _view;
        Interstitial()->ClearCallbacks().OnClosed([this, view] {
            if (view) NextLevel();
        });
        Interstitial()->Show(InterPlaceTo::String(InterPlace::LevelBetween));
        return;
    }
    NextLevel();
}

void DebriefingController::NextLevel() {
    _ingame->ShowCashBar(false);
    Hide();
    _saveBox.coins += _totalReward;
    _saveBox.levelIndex += 1;
    _saveBox.displayLevelIndex += 1;
    // The profile is written before the transition begins, so the reward is kept even if the next
    // load never finishes.
    SaveBoxLoader::Write(_saveBox);
    engine::Ref<LevelManager> levels = levelManager;
    // The delayed call works on its own copy, so a later load into _saveBox cannot change which
    // level it opens.
    SaveBox box = _saveBox;
    ZelDelayed::Call(_view.Get(), kBeforeTransition, [levels, box]() mutable {
        LoadBehindTransition(*levels, 0,
                             [box](LevelManager& manager) mutable { LoadLevelOfBox(box, manager); });
    });
}

}  // namespace Kelvane
