/*
 * Carries a rewarded showing from load to result. ShowAt clears the success flag, OnReward sets it
 * and stores the reward, and OnHidden reads it to choose the success or the failure path, so
 * callers learn the outcome only on close. From OnDisplayed to OnHidden a timer named after the
 * placement runs and follows application pauses; its result goes out with the Show event. OnHidden
 * then asks for the next load, and failed loads are retried through RetryAfterFailure.
 */
#include "services/ads/ad_rewarded.h"

#include "engine/device/device.h"
#include "framework/logger/z.h"
#include "services/ads/ad_callbacks.h"
#include "services/ads/ad_wrapper.h"
#include "shell/parameters/game_parameters_hub.h"

namespace Kelvane {

namespace {
constexpr const char* kTag = "[AdRewarded]";
constexpr engine::device::AdFormat kFormat = engine::device::AdFormat::Rewarded;
using engine::device::AdAction;
using engine::device::AdKind;
using engine::device::Device;
}  // namespace

AdRewarded::AdRewarded(AdWrapper& wrapper) : _wrapper(&wrapper) {
    Z::Verbose("Initialized.", kTag);
    engine::device::AdNotifications& notify = Device::Adverts().Notifications(kFormat);
    notify.loaded.Subscribe(this, &AdRewarded::OnLoaded);
    notify.loadFailed.Subscribe(this, &AdRewarded::OnLoadFailed);
    notify.hidden.Subscribe(this, &AdRewarded::OnHidden);
    notify.displayed.Subscribe(this, &AdRewarded::OnDisplayed);
    notify.rewardReceived.Subscribe(this, &AdRewarded::OnReward);
    notify.displayFailed.Subscribe(this, &AdRewarded::OnDisplayFailed);
    notify.clicked.Subscribe(this, &AdRewarded::OnClicked);
    // Must follow the subscriptions, or the result of this load could arrive with no handler in
    // place.
    Request(true);
}

AdRewarded::~AdRewarded() = default;

// Not ready when the wrapper is gone; the null test has to come before the read of hideRewarded.
bool AdRewarded::IsReady() const {
    AdWrapper* wrapper = _wrapper.Get();
    return wrapper && !wrapper->hideRewarded && Device::Adverts().IsReady(kFormat, AdWrapper::RewardedKey());
}

AdRewarded& AdRewarded::Show(const std::string& placeName) {
    ShowAt(placeName, true);
    return *this;
}

AdRewarded& AdRewarded::Show() {
    ShowAt("Unnamed", false);
    return *this;
}

void AdRewarded::ShowAt(const std::string& placeName, bool stopPlayer) {
    // Cleared before the checks, so after a refused Show IsGotReward() is false and does not
    // repeat the previous result.
    _isRewardedSuccess = false;
    // The timer is started, paused and stopped under this name, so it has to stay the same until
    // OnHidden.
    _placeName = placeName;
    Z::Verbose(fmt::format("Show at {}.", placeName), kTag);
    AdWrapper* wrapper = _wrapper.Get();
    // The hide flag is tested here as well as in IsReady, so a format that is off returns without
    // the "not ready" message.
    if (!AdWrapper::IsReady() || !wrapper || wrapper->hideRewarded) return;
    if (IsReady()) {
        if (stopPlayer) GameParametersHub::NeedToStopMoving();
        Device::Adverts().Show(kFormat, AdWrapper::RewardedKey(), placeName);
    } else {
        Z::Verbose("Video not ready yet.", kTag);
    }
}

AdRewarded& AdRewarded::OnReady(Callback callback) {
    _readyCallback = std::move(callback);
    return *this;
}
AdRewarded& AdRewarded::OnOpened(Callback callback) {
    _openedCallback = std::move(callback);
    return *this;
}
AdRewarded& AdRewarded::OnClosed(Callback callback) {
    _closedCallback = std::move(callback);
    return *this;
}
// Besides running on a rewarded close, a callback set here makes OnHidden send the
// AdRewardCollected statistic.
AdRewarded& AdRewarded::OnSuccess(Callback callback) {
    _successCallback = std::move(callback);
    return *this;
}
AdRewarded& AdRewarded::OnFailure(Callback callback) {
    _failureCallback = std::move(callback);
    return *this;
}
AdRewarded& AdRewarded::OnClick(Callback callback) {
    _clickCallback = std::move(callback);
    return *this;
}
// Callbacks that have not run are kept from one Show to the next, so clear them before chaining
// new ones; otherwise an old one can run for a different placement.
AdRewarded& AdRewarded::ClearCallbacks() {
    _readyCallback = _openedCallback = _closedCallback = _successCallback = _clickCallback =
        _failureCallback = nullptr;
    return *this;
}

void AdRewarded::Request(bool force) {
    Z::Verbose(fmt::format("Request, isForce: {}", force ? "True" : "False"), kTag);
    AdWrapper* wrapper = _wrapper.Get();
    // With the format off, even a forced request is dropped. With it on, only an unforced request
    // that finds an advert ready is dropped.
    if (!AdWrapper::IsReady() || !wrapper || wrapper->hideRewarded || !(force || !IsReady())) return;
    Z::Verbose("Requesting a rewarded advert.", kTag);
    Device::Adverts().Load(kFormat, AdWrapper::RewardedKey());
}

void AdRewarded::OnLoaded(const std::string&, const engine::device::AdInfo&) {
    _retryAttempt = 0;
    EventReady.Raise();
    RunOnce(_readyCallback);
    Z::Verbose("Video is ready.", kTag);
}

void AdRewarded::OnLoadFailed(const std::string&, const engine::device::AdError& error) {
    AdWrapper::Track(AdId::AdRewardError, error.code, _placeName);
    Z::Verbose(fmt::format("Load is Failed.Code: {}, Desc: {}.", error.code,
                           error.message.empty() ? "No Description" : error.message),
               kTag);
    ++_retryAttempt;
    // The attempt number is copied for the log, because OnLoaded may reset _retryAttempt before
    // the wait is over.
    RetryAfterFailure(_retryAttempt, [this, attempt = _retryAttempt] {
        Z::Verbose(fmt::format("Wait for reload. Attempt: {}", attempt), kTag);
        Request(false);
    });
}

// Only records the reward. Events and callbacks wait for OnHidden, when the advert has closed.
void AdRewarded::OnReward(const engine::device::AdReward& reward, const engine::device::AdInfo&) {
    _isRewardedSuccess = true;
    _rewardData = reward;
}

void AdRewarded::OnDisplayed(const engine::device::AdInfo& info) {
    EventOpened.Raise();
    RunOnce(_openedCallback);
    AdWrapper::Track(AdId::AdRewardShow, "place", _placeName, info);
    Device::Game().StartTimer(_placeName);
    if (AdWrapper* wrapper = _wrapper.Get()) {
        // Any earlier subscription is dropped first, so two displays without a close between them
        // leave one pause handler and not two.
        wrapper->EventPause.Unsubscribe(_pauseSubscription);
        _pauseSubscription = wrapper->EventPause.Subscribe(this, &AdRewarded::OnPause);
    }
    Z::Verbose(fmt::format("Video is Started. AdUnitId: {}", info.adUnitId), kTag);
}

void AdRewarded::OnDisplayFailed(const engine::device::AdError& error, const engine::device::AdInfo& info) {
    AdWrapper::Track(AdId::AdRewardError, "place", _placeName, info);
    Device::Game().AdEvent(AdAction::FailedShow, AdKind::RewardedVideo, Device::Adverts().Version(),
                           _placeName);
    Z::Verbose(fmt::format("Video show failed. Code: {}, Unit Id: {}.", error.code, info.networkName), kTag);
    // ShowAt cleared the flag, so without a reward notification OnHidden takes the failure path,
    // runs the closed callback and asks for the next load.
    OnHidden(info);
}

void AdRewarded::OnHidden(const engine::device::AdInfo& info) {
    const std::string sdk = Device::Adverts().Version();
    if (_isRewardedSuccess) {
        AdWrapper::Track(AdId::AdRewardSuccess, "place", _placeName, info);
        EventSuccess.Raise();
        // Tested before RunOnce, which empties the callback. The collected statistic is sent only
        // when a caller was waiting for the reward; the RewardReceived event below is sent either
        // way.
        if (_successCallback) {
            RunOnce(_successCallback);
            AdWrapper::Track(AdId::AdRewardCollected, "place", _placeName, info);
        }
        Device::Game().AdEvent(AdAction::RewardReceived, AdKind::RewardedVideo, sdk, _placeName);
        Z::Verbose(fmt::format("Rewarded is Recieved: {} ({}).", _rewardData.amount, _rewardData.label),
                   kTag);
    } else {
        EventFailure.Raise();
        RunOnce(_failureCallback);
    }
    EventClosed.Raise();
    RunOnce(_closedCallback);
    // Outside a showing, application pauses must not reach the timer.
    if (AdWrapper* wrapper = _wrapper.Get()) wrapper->EventPause.Unsubscribe(_pauseSubscription);
    _pauseSubscription = 0;
    const double duration = Device::Game().StopTimer(_placeName);
    // Sent on close and not on display, because it carries the measured duration.
    Device::Game().AdEvent(AdAction::Show, AdKind::RewardedVideo, sdk, _placeName, duration);
    Z::Verbose("Closed.", kTag);
    // Forced, so the next load is asked for whatever IsReady reports.
    Request(true);
}

void AdRewarded::OnClicked(const engine::device::AdInfo& info) {
    EventClick.Raise();
    RunOnce(_clickCallback);
    AdWrapper::Track(AdId::AdRewardClick, "place", _placeName, info);
    Device::Game().AdEvent(AdAction::Clicked, AdKind::RewardedVideo, Device::Adverts().Version(), _placeName);
    Z::Verbose(fmt::format("Video is Clicked. AdUnitId: {}.", info.networkName), kTag);
}

// Holds the timer while the application is paused, so that time does not count towards the
// duration sent by OnHidden.
void AdRewarded::OnPause(bool paused) {
    if (paused)
        Device::Game().PauseTimer(_placeName);
    else
        Device::Game().ResumeTimer(_placeName);
}

}  // namespace Kelvane
