#pragma once
// The economy as the game-analytics service sees it: resource events in the currency "money", income as a
// source and spending as a sink, each with an item type and id. Healing and idle-station income come many
// times a minute and are summed and sent every 30 seconds of game time; every other kind goes at once. The
// reporters are static; the sums belong to the run, and the reporter of the first scene sends them.

#include <string>

#include "engine/device/analytics.h"
#include "engine/scene/behaviour.h"

class ResourceEventsManager : public engine::Behaviour {
public:
    static constexpr double kDelayToSendRegularEvents = 30;
    static constexpr const char* kCurrency = "money";
    /// The item id of the doctor's upgrades.
    static constexpr const char* kUpgradePlayer = "upgradePlayer";

    /// The reporter that woke last; null when there is none.
    static ResourceEventsManager* i();

    // Batched income.
    static void RewardOnHeal(int money);
    static void RewardOnCollectIdlePoint(int money);

    // Income sent at once.
    static void RewardOnMiniGame(int money);
    static void RewardOnRV(int money);

    // Spending sent at once.
    static void OnUnlockBunk(int money);
    static void OnUnlockLine(int money);
    static void OnUnlockSector(int money);
    static void OnUnlockAdmin(int money);
    static void OnUnlockAssistant(int money);
    static void OnUnlockUpgradeAssistant(int money);
    static void OnUnlockUpgradeIdlePoint(int money);
    /// An upgrade of the doctor bought for cash in the upgrade shop.
    static void OnUpgradePlayer(int money);
    static void SinkProgressionMoney(int money, const std::string& itemId);

    /// One resource event, unchanged.
    static void SendEvent(engine::device::ResourceFlow flow, const std::string& currency, float amount,
                          const std::string& itemType, const std::string& itemId);

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    /// Sends the two sums that are above 0 and empties them.
    static void SendAccumulated();
};
