/*
 * Simulates an advert network inside the game, with one slot per format and at most one full
 * showing at a time. Requests only change state or queue a notification through Later; Tick,
 * hooked to the input phase of each frame, delivers the queue, finishes loads that are due and
 * counts down a rewarded card. The queue is first in, first out, so listeners hear of a showing in
 * the order it happened. Times are unscaled, so pausing or slowing the game does not stretch them.
 */
#include "engine/device/local_adverts.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/scene/world.h"

namespace engine::device {

LocalAdverts::LocalAdverts() {
    if (World* world = World::CurrentOrNull()) {
        // Deliveries, loads and the reward countdown all depend on this hook. It is added only
        // here, so the service has to be made while a world is current.
        world->AddHook(FramePhase::Input, this, [this] { Tick(); });
        _hooked = true;
    }
}

LocalAdverts::~LocalAdverts() = default;

double LocalAdverts::Now() const {
    World* world = World::CurrentOrNull();
    return world ? world->GetTime().unscaledTime : 0;
}

void LocalAdverts::Later(std::function<void()> deliver) {
    World* world = World::CurrentOrNull();
    _pending.push_back({world ? world->FrameCount() : 0, std::move(deliver)});
}

void LocalAdverts::Initialize() {
    if (_verbose) Console::Info(fmt::format("house adverts start with a key of {} characters", _key.size()));
    Later([this] { onInitialized.Raise(); });
}

void LocalAdverts::ShowMediationDebugger() {
    Console::Info("house adverts: one network (house), every unit served from the game itself");
}

AdInfo LocalAdverts::Info(AdFormat format, const std::string& placement) const {
    return {_slots[Index(format)].unitId, kNetwork, placement};
}

void LocalAdverts::Load(AdFormat format, const std::string& unitId) {
    Slot& slot = _slots[Index(format)];
    ++slot.requests;
    slot.unitId = unitId;
    slot.loaded = false;
    slot.loadDue = Now() + kLoadSeconds;
}

void LocalAdverts::FinishLoad(AdFormat format) {
    Slot& slot = _slots[Index(format)];
    // Cleared before listeners are told: one that calls Load again from its handler sets a new due
    // time, which a later reset would wipe out. The unit id is copied below for the same reason,
    // as that Load overwrites the slot's.
    slot.loadDue.reset();
    AdNotifications& notify = Notifications(format);
    const std::string unit = slot.unitId;
    if (unit.empty() || slot.failLoads > 0) {
        const AdError error = unit.empty() ? AdError{kNoUnitId, "no unit id is set for this format"}
                                           : AdError{kNoFill, "no fill"};
        if (slot.failLoads > 0) --slot.failLoads;
        notify.loadFailed.Raise(unit, error);
        return;
    }
    slot.loaded = true;
    notify.loaded.Raise(unit, Info(format, {}));
}

bool LocalAdverts::IsReady(AdFormat format, const std::string& unitId) const {
    const Slot& slot = _slots[Index(format)];
    // A showing of one format makes the others unready too, and an advert loaded for another unit
    // id does not count.
    return !_showing && slot.loaded && slot.unitId == unitId && !unitId.empty();
}

void LocalAdverts::Show(AdFormat format, const std::string& unitId, const std::string& placement) {
    Slot& slot = _slots[Index(format)];
    const AdInfo info{unitId, kNetwork, placement};
    if (!IsReady(format, unitId) || slot.failDisplays > 0) {
        // A showing refused because nothing was ready also uses up one of the failures set by
        // FailDisplays. Either way the slot is emptied, so another Load is needed before the next
        // try.
        if (slot.failDisplays > 0) --slot.failDisplays;
        slot.loaded = false;
        Later([this, format, info] {
            Notifications(format).displayFailed.Raise({kDisplayFailed, "the advert could not be shown"},
                                                      info);
        });
        return;
    }
    // One load serves one showing.
    slot.loaded = false;
    _showing = HouseShowing{format, placement, format == AdFormat::Rewarded ? kRewardedSeconds : 0, false,
                            _showings++};
    _showingUnit = unitId;
    _shownFor = 0;
    Later([this, format, info] {
        AdNotifications& notify = Notifications(format);
        notify.displayed.Raise(info);
        notify.revenuePaid.Raise(info, 0.0);
    });
}

void LocalAdverts::CloseShowing() {
    if (!_showing) return;
    const AdFormat format = _showing->format;
    // Copied out before the reset, since the notification is delivered when _showing is already
    // empty. Closing a rewarded card before its time is up ends the countdown, and no reward
    // follows.
    const AdInfo info{_showingUnit, kNetwork, _showing->placement};
    _showing.reset();
    Later([this, format, info] { Notifications(format).hidden.Raise(info); });
}

void LocalAdverts::ClickShowing() {
    if (!_showing) return;
    const AdFormat format = _showing->format;
    const AdInfo info{_showingUnit, kNetwork, _showing->placement};
    Later([this, format, info] { Notifications(format).clicked.Raise(info); });
}

void LocalAdverts::CreateBanner(const std::string& unitId) {
    _bannerCreated = true;
    Load(AdFormat::Banner, unitId);
}

void LocalAdverts::ShowBanner(const std::string&) {
    _bannerVisible = true;
}

void LocalAdverts::HideBanner(const std::string&) {
    _bannerVisible = false;
}

void LocalAdverts::DestroyBanner(const std::string&) {
    _bannerCreated = false;
    _bannerVisible = false;
    _slots[Index(AdFormat::Banner)].loaded = false;
    // Drops a load still on its way, so a destroyed banner reports neither success nor failure.
    _slots[Index(AdFormat::Banner)].loadDue.reset();
}

void LocalAdverts::SetBannerBackgroundColor(const std::string&, Color color) {
    _bannerBackground = color;
}

HouseBanner LocalAdverts::Banner() const {
    const bool shown = _bannerCreated && _bannerVisible && _slots[Index(AdFormat::Banner)].loaded;
    return {shown, _bannerBackground};
}

void LocalAdverts::Tick() {
    World* world = World::CurrentOrNull();
    if (!world) return;
    const int64_t frame = world->FrameCount();
    // Only what was asked for in an earlier frame: a notification never arrives inside its cause's frame.
    while (!_pending.empty() && _pending.front().frame < frame) {
        // Taken off the queue before it runs, so a delivery that throws is not repeated. What it
        // queues itself carries the current frame and waits for the next one, which also ends this
        // loop.
        std::function<void()> deliver = std::move(_pending.front().deliver);
        _pending.pop_front();
        deliver();
    }
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner}) {
        const Slot& slot = _slots[Index(format)];
        if (slot.loadDue && Now() >= *slot.loadDue) FinishLoad(format);
    }
    if (!_showing) return;
    _shownFor += world->GetTime().unscaledDeltaTime;
    if (_showing->format != AdFormat::Rewarded || _showing->rewarded) return;
    // With frames of 0.25 s, 18 of them leave 0.5 s and the 20th leaves 0. The reward is then
    // queued and arrives a frame later, while the card stays up until CloseShowing.
    _showing->secondsLeft = std::max(0.0, kRewardedSeconds - _shownFor);
    if (_showing->secondsLeft > 0) return;
    _showing->rewarded = true;
    const AdInfo info{_showingUnit, kNetwork, _showing->placement};
    Later([this, info] {
        Notifications(AdFormat::Rewarded).rewardReceived.Raise({"house reward", 1}, info);
    });
}

}  // namespace engine::device
