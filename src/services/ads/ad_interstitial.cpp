/*
 * Runs the interstitial in a cycle: a load ends in OnLoaded or OnLoadFailed, ShowAt hands a ready
 * advert to the service, and OnHidden ends the showing and asks for the next load. Failed loads
 * come back through RetryAfterFailure. ShowAt stores _placeName, which labels the statistics of
 * the notifications that follow. OnHidden writes _lastInterstitialTime, which feeds the gap test
 * in IsReady.
 */
#include "services/ads/ad_interstitial.h"

#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "framework/logger/z.h"
#include "services/ads/ad_callbacks.h"
#include "services/ads/ad_wrapper.h"
#include "shell/parameters/game_parameters_hub.h"

namespace Kelvane {

namespace {
constexpr const char* kTag = "[AdInterstitial]";
constexpr engine::device::AdFormat kFormat = engine::device::AdFormat::Interstitial;
using engine::device::AdAction;
using engine::device::AdKind;
using engine::device::Device;

float RealTimeSinceStart() {
    return static_cast<float>(engine::World::Current().GetTime().realtimeSinceStartup);
}
}  // namespace

AdInterstitial::AdInterstitial(AdWrapper& wrapper) : _wrapper(&wrapper) {
    Z::Verbose("Initialized.", kTag);
    engine::device::AdNotifications& notify = Device::Adverts().Notifications(kFormat);
    notify.loaded.Subscribe(this, &AdInterstitial::OnLoaded);
    notify.loadFailed.Subscribe(this, &AdInterstitial::OnLoadFailed);
    notify.displayFailed.Subscribe(this, &AdInterstitial::OnDisplayFailed);
    notify.hidden.Subscribe(this, &AdInterstitial::OnHidden);
    notify.clicked.Subscribe(this, &AdInterstitial::OnClicked);
    notify.displayed.Subscribe(this, &AdInterstitial::OnDisplayed);
    // Comes after the subscriptions, so the handlers hear how this first load ends.
    Request(true);
}

AdInterstitial::~AdInterstitial() = default;

bool AdInterstitial::IsReady() const {
    AdWrapper* wrapper = _wrapper.Get();
    if (!wrapper || wrapper->hideInterstitial) return false;
    if (!Device::Adverts().IsReady(kFormat, AdWrapper::InterstitialKey())) return false;
    // A negative time means that no interstitial has closed yet, so the first one has no gap to
    // wait for.
    if (!AdWrapper::IsUseDelayBetweenInterstitials() || _lastInterstitialTime < 0) return true;
    const float since = RealTimeSinceStart() - _lastInterstitialTime;
    // The comparison is strict: with a delay of 25 and a close at 100, a call at 125 still gets
    // false and one at 125.5 gets true.
    if (since > AdWrapper::DelayBetweenInterstitials()) return true;
    Z::Verbose(fmt::format("Inter is not available yet. Time since last showing {:.2f} sec.", since), kTag);
    return false;
}

AdInterstitial& AdInterstitial::Show(const std::string& placeName) {
    ShowAt(placeName, true);
    return *this;
}

AdInterstitial& AdInterstitial::Show() {
    ShowAt("Unnamed", false);
    return *this;
}

void AdInterstitial::ShowAt(const std::string& placeName, bool stopPlayer) {
    // Stored before the checks, so a refused Show also changes the placement that later statistics
    // carry.
    _placeName = placeName;
    Z::Verbose(fmt::format("Show at {}.", placeName), kTag);
    if (!AdWrapper::IsReady()) return;
    if (IsReady()) {
        // Reached only when an advert is ready, so a refused Show leaves the player moving.
        if (stopPlayer) GameParametersHub::NeedToStopMoving();
        Device::Adverts().Show(kFormat, AdWrapper::InterstitialKey(), placeName);
    } else {
        Z::Verbose("Video not available yet.", kTag);
    }
}

// Replaces a callback that is still waiting. It runs at the next OnLoaded, not at once when an
// advert is already loaded.
AdInterstitial& AdInterstitial::OnReady(Callback callback) {
    _readyCallback = std::move(callback);
    return *this;
}
AdInterstitial& AdInterstitial::OnOpened(Callback callback) {
    _openedCallback = std::move(callback);
    return *this;
}
AdInterstitial& AdInterstitial::OnClosed(Callback callback) {
    _closedCallback = std::move(callback);
    return *this;
}
// A callback stays in place until its notification comes. Without this call, the callbacks of a
// refused Show would run at a later showing.
AdInterstitial& AdInterstitial::ClearCallbacks() {
    _readyCallback = _openedCallback = _closedCallback = nullptr;
    return *this;
}

// A forced request skips the readiness test. An unforced one also goes out while the gap is
// running, because IsReady is false then too.
void AdInterstitial::Request(bool force) {
    // Loads even while the format is off; it is then never shown.
    if (AdWrapper::IsReady() && (force || !IsReady()))
        Device::Adverts().Load(kFormat, AdWrapper::InterstitialKey());
}

void AdInterstitial::OnLoaded(const std::string&, const engine::device::AdInfo& info) {
    RunOnce(_readyCallback);
    EventReady.Raise();
    Z::Verbose(fmt::format("Video is Ready. Network: {}.", info.networkName), kTag);
    _retryAttempt = 0;
}

void AdInterstitial::OnLoadFailed(const std::string&, const engine::device::AdError& error) {
    // A load belongs to no placement yet, so this is the place of the last Show, or empty before
    // the first.
    AdWrapper::Track(AdId::AdInterError, error.code, _placeName);
    Z::Verbose(fmt::format("Video load Failed.Code: {}, Desc: {}.", error.code,
                           error.message.empty() ? "No Description" : error.message),
               kTag);
    // Failures in a row wait 2, 4, then 8 seconds, until OnLoaded resets the count.
    RetryAfterFailure(++_retryAttempt, [this] { Request(false); });
}

void AdInterstitial::OnDisplayed(const engine::device::AdInfo& info) {
    EventOpened.Raise();
    RunOnce(_openedCallback);
    AdWrapper::Track(AdId::AdInterShow, "place", _placeName, info);
    Device::Game().AdEvent(AdAction::Show, AdKind::Interstitial, Device::Adverts().Version(), _placeName);
    Z::Verbose(fmt::format("Video is Showed. Network: {}.", info.networkName), kTag);
}

void AdInterstitial::OnDisplayFailed(const engine::device::AdError& error,
                                     const engine::device::AdInfo& info) {
    AdWrapper::Track(AdId::AdInterError, error.code, _placeName, info);
    Device::Game().AdEvent(AdAction::FailedShow, AdKind::Interstitial, Device::Adverts().Version(),
                           _placeName);
    Z::Verbose(fmt::format("Video show Failed. Code: {}, Network: {}.", error.code, info.networkName), kTag);
    // Calls OnHidden directly, so that the caller's closed callback still runs and the next load
    // is asked for.
    OnHidden(info);
}

void AdInterstitial::OnHidden(const engine::device::AdInfo& info) {
    AdWrapper::Track(AdId::AdInterSuccess, "place", _placeName, info);
    // The callback may register a new closed callback: RunOnce has emptied the slot by then, so
    // the new one is kept for the next close.
    RunOnce(_closedCallback);
    EventClosed.Raise();
    Z::Verbose("Closed.", kTag);
    Request(true);
    // The gap counts from the close, so the time spent watching is not part of it.
    _lastInterstitialTime = RealTimeSinceStart();
}

void AdInterstitial::OnClicked(const engine::device::AdInfo& info) {
    AdWrapper::Track(AdId::AdInterClick, "place", _placeName, info);
    Device::Game().AdEvent(AdAction::Clicked, AdKind::Interstitial, Device::Adverts().Version(), _placeName);
    Z::Verbose("Video is clicked.", kTag);
}

}  // namespace Kelvane
