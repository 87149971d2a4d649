/*
 * Turns the game's money changes into resource events for the game-analytics service. Frequent
 * income only raises one of two sums in the run's state; Update empties them at intervals and
 * OnDestroy once more at the end. All other income and spending passes through Source or Sink
 * straight to Send. Because the reporters are static and the state is shared, money can be
 * reported without a component, but the sums leave only when one updates or is destroyed.
 */
#include "services/analytics/resource_events_manager.h"

#include "engine/core/numbers.h"
#include "engine/core/run_state.h"
#include "engine/device/device.h"
#include "engine/scene/world.h"

namespace {

using engine::device::ResourceFlow;

constexpr const char* kReward = "reward";
constexpr const char* kProgression = "progression";

// One per run, so the sums do not depend on which component is alive.
struct Sums {
    engine::Ref<ResourceEventsManager> reporter;
    double lastSendRegularEventsTime = 0;
    int accumulatedMoneyOnHeal = 0;
    int accumulatedMoneyOnCollectIdle = 0;
};

Sums& State() {
    return engine::RunState<Sums>();
}

// The amount has the same sign for income and spending; the flow alone tells them apart.
void Send(ResourceFlow flow, double amount, const char* itemType, const std::string& itemId) {
    engine::device::Device::Game().ResourceEvent(flow, ResourceEventsManager::kCurrency, amount, itemType,
                                                 itemId);
}

void Source(int money, const char* itemId) {
    Send(ResourceFlow::Source, money, kReward, itemId);
}

void Sink(int money, const std::string& itemId) {
    Send(ResourceFlow::Sink, money, kProgression, itemId);
}

/// Income summed until the next batch; it waits in the run's state, also before a reporter has woken.
void Accumulate(int& sum, int money) {
    sum = engine::SaturatingAdd(sum, money);
}

}  // namespace

ResourceEventsManager* ResourceEventsManager::i() {
    return State().reporter.Get();
}

void ResourceEventsManager::Awake() {
    State().reporter = *this;
}

void ResourceEventsManager::Update() {
    Sums& s = State();
    const double now = GetWorld().GetTime().time;
    // The comparison is strict and the start value 0, so the first batch goes in the first frame
    // after 30 s. If that frame comes at 30.02, the next batch waits until the time is past 60.02.
    if (now <= s.lastSendRegularEventsTime + kDelayToSendRegularEvents) return;
    SendAccumulated();
    s.lastSendRegularEventsTime = now;
}

void ResourceEventsManager::OnDestroy() {
    // Without this the income since the last batch would be lost with the scene.
    SendAccumulated();
}

// Heals of 40 and 25 leave as one "heal" event of 65, while an idle sum of 0 sends nothing. Each
// sum is cleared after its check, so OnDestroy right after Update does not report the same money
// twice.
void ResourceEventsManager::SendAccumulated() {
    Sums& s = State();
    if (s.accumulatedMoneyOnHeal > 0) Source(s.accumulatedMoneyOnHeal, "heal");
    s.accumulatedMoneyOnHeal = 0;
    if (s.accumulatedMoneyOnCollectIdle > 0) Source(s.accumulatedMoneyOnCollectIdle, "idle");
    s.accumulatedMoneyOnCollectIdle = 0;
}

void ResourceEventsManager::RewardOnHeal(int money) {
    Accumulate(State().accumulatedMoneyOnHeal, money);
}
void ResourceEventsManager::RewardOnCollectIdlePoint(int money) {
    Accumulate(State().accumulatedMoneyOnCollectIdle, money);
}
void ResourceEventsManager::RewardOnMiniGame(int money) {
    Source(money, "miniGame");
}
void ResourceEventsManager::RewardOnRV(int money) {
    Source(money, "rewardedVideo");
}
void ResourceEventsManager::OnUnlockBunk(int money) {
    Sink(money, "unlockBed");
}
void ResourceEventsManager::OnUnlockLine(int money) {
    Sink(money, "unlockSector");
}
void ResourceEventsManager::OnUnlockSector(int money) {
    Sink(money, "unlockSector");
}
void ResourceEventsManager::OnUnlockAdmin(int money) {
    Sink(money, "unlockAdmin");
}
void ResourceEventsManager::OnUnlockAssistant(int money) {
    Sink(money, "hireDoctor");
}
void ResourceEventsManager::OnUnlockUpgradeAssistant(int money) {
    Sink(money, "upgradeDoctor");
}
void ResourceEventsManager::OnUnlockUpgradeIdlePoint(int money) {
    Sink(money, "upgradeIdle");
}
void ResourceEventsManager::OnUpgradePlayer(int money) {
    SinkProgressionMoney(money, kUpgradePlayer);
}
// The caller names the item here, unlike the fixed ids above; the event is still a sink of the
// progression type.
void ResourceEventsManager::SinkProgressionMoney(int money, const std::string& itemId) {
    Sink(money, itemId);
}

// Bypasses both the sums and the fixed currency, so the caller answers for every argument.
void ResourceEventsManager::SendEvent(ResourceFlow flow, const std::string& currency, float amount,
                                      const std::string& itemType, const std::string& itemId) {
    engine::device::Device::Game().ResourceEvent(flow, currency, amount, itemType, itemId);
}
