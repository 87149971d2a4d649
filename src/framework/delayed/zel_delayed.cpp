/*
 * Runs actions after a delay, counted down once per frame by a scenario that joins the root
 * scenario on first use. ZelDelayed::Call builds a call and queues it; Execute lowers each call's
 * remaining time, runs those that are due and drops them. While Execute walks the list it is
 * locked, so calls added or killed by an action wait for the Unlock at its end.
 */
#include "framework/delayed/zel_delayed.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/run_state.h"
#include "engine/scene/world.h"
#include "framework/core/zel_engine.h"

namespace Zelmora::Core {

namespace {

struct DelayedState {
    bool isInitialized = false;
    std::shared_ptr<ZelDelayedCallScenario> scenario;
};

}  // namespace

bool DelayedCall::Due(float dt) {
    delay -= dt;
    // With a delay of 1 and frames of 0.4 the rest is 0.6, 0.2, then -0.2, so the call is due on
    // the third frame. A delay of 0 is due at the first update.
    return delay <= 0;
}

void DelayedCall::RunGuarded(const std::function<void()>& action) {
    // _hasOwner tells a call made without an owner, which runs, from one whose owner is gone,
    // which is dropped silently.
    if (_hasOwner && !_owner) return;
    engine::Guard(_hasOwner ? _owner.Get() : nullptr, action);
}

bool DelayedCall::Update(float dt) {
    if (!Due(dt)) return false;
    if (auto process = std::move(_process)) {
        // Emptied before the action runs, so the action cannot be started a second time from
        // within itself.
        _process = nullptr;
        RunGuarded(process);
    }
    // True means finished, also when there was no action or its owner was gone; Execute then drops
    // the call.
    return true;
}

void DelayedCall::SetOwner(const engine::Tracked* owner) {
    _hasOwner = owner != nullptr;
    _owner = const_cast<engine::Tracked*>(owner);
}

void DelayedCall::Kill() {
    // Needs the call to be held by a shared_ptr, as those made by ZelDelayed::Call are.
    ZelDelayed::Scenario().Remove(shared_from_this());
}

void ZelDelayedCallScenario::Add(std::shared_ptr<DelayedCall> call) {
    if (_lockCount > 0)
        _callPending.emplace_back(std::move(call), PendingChange::Add);
    else
        _delayedCalls.push_back(std::move(call));
}

void ZelDelayedCallScenario::Remove(const std::shared_ptr<DelayedCall>& call) {
    if (_lockCount > 0) {
        _callPending.emplace_back(call, PendingChange::Remove);
        return;
    }
    auto it = std::find(_delayedCalls.begin(), _delayedCalls.end(), call);
    if (it != _delayedCalls.end()) _delayedCalls.erase(it);
}

void ZelDelayedCallScenario::Clear() {
    // Works at once, even under a lock, and leaves queued changes in place.
    _delayedCalls.clear();
}

void ZelDelayedCallScenario::Unlock() {
    if (--_lockCount > 0) return;
    _lockCount = 0;
    auto pending = std::move(_callPending);
    _callPending.clear();
    for (auto& [call, change] : pending) change == PendingChange::Add ? Add(call) : Remove(call);
}

void ZelDelayedCallScenario::AddedToEngine() {
    ZelScenario::AddedToEngine();
    _delayedCalls.clear();
    _callPending.clear();
}

void ZelDelayedCallScenario::RemovedFromEngine() {
    ZelScenario::RemovedFromEngine();
    _delayedCalls.clear();
    _callPending.clear();
}

void ZelDelayedCallScenario::Execute() {
    ZelScenario::Execute();
    // Tested after the nested systems have run, as one of them may disable the scenario. Delays
    // stand still while it is disabled.
    if (!IsEnabled()) return;
    Lock();
    const auto dt = static_cast<float>(engine::World::Current().GetTime().Delta());
    // Walked backwards, so erasing the current call does not shift those still to be visited.
    for (int i = static_cast<int>(_delayedCalls.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(_delayedCalls.size())) continue;  // an action cleared the list
        // Held here: the action may kill its own call.
        const std::shared_ptr<DelayedCall> call = _delayedCalls[static_cast<size_t>(i)];
        if (call->Update(dt)) {
            // Searched for again, because the action may have cleared the list and made the index
            // stale.
            auto it = std::find(_delayedCalls.begin(), _delayedCalls.end(), call);
            if (it != _delayedCalls.end()) _delayedCalls.erase(it);
        }
    }
    Unlock();
}

std::shared_ptr<DelayedCall> ZelDelayed::Call(float seconds, std::function<void()> action) {
    return Call(nullptr, seconds, std::move(action));
}

std::shared_ptr<DelayedCall> ZelDelayed::Call(const engine::Tracked* owner, float seconds,
                                              std::function<void()> action) {
    auto call = std::make_shared<DelayedCall>();
    call->delay = seconds;
    call->SetProcess(std::move(action));
    call->SetOwner(owner);
    Scenario().Add(call);
    return call;
}

ZelDelayedCallScenario& ZelDelayed::Scenario() {
    DelayedState& state = engine::RunState<DelayedState>();
    if (!state.isInitialized) {
        state.scenario = std::make_shared<ZelDelayedCallScenario>();
        // Set before joining, so a nested request for the scenario gets this one instead of making
        // another.
        state.isInitialized = true;
        // Priority -1 places it after systems of priority 0 in each frame.
        ZelEngine::Add(state.scenario, -1);
    }
    return *state.scenario;
}

}  // namespace Zelmora::Core
