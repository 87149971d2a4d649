#pragma once
// What the remote configuration gives the economy and the daily rewards. The bootstrapper writes it; the
// economy and the daily-reward configuration read it when they start and again on
// GameParametersHub::onRemoteConfigUpdated. A static interface; its state belongs to the run.

#include <optional>

struct RemoteEconomy {
    /// The base price is multiplied by this; always above 0.
    float costMultiplier = 1;
    bool useSegmentEconomic = false;
    /// Price divisors of slow players' segments 1 and 2; always above 0.
    struct Segments {
        bool using_ = false;
        float segment1 = 2;
        float segment2 = 4;
    };
    std::optional<Segments> segments;
    /// The three daily-reward digits: switched on, show the next rewards, base multiplier of an advert.
    struct DailyRewards {
        int enabled = 0;
        int showNextRewards = 0;
        int baseRvMultiplier = 0;
    };
    std::optional<DailyRewards> dailyRewards;

    static RemoteEconomy& Current();
};
