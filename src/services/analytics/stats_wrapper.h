#pragma once
// The one place through which the game sends its analytics events: each goes to the event service (named
// parameters, once its dependency check has passed), the buffered service (a table, sent at once) and the
// game-analytics service (one text: the name and each key joined to its value, separated by ":").

#include <fmt/format.h>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/behaviour.h"
#include "services/analytics/track_ids.h"

namespace Kelvane {

struct StatsSettings {
    std::string apiKey;
    bool debugMode = false;
};

class StatsWrapper : public engine::Behaviour {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    static constexpr const char* Version = "1.1";

    static StatsWrapper* Current();
    static bool IsEventServiceReady();
    static bool IsGameAnalyticsReady();
    static bool IsBufferedServiceReady();
    /// Loaded from "Kelvane/StatsSettings" on first use.
    static const StatsSettings* Settings();

    template <class T>
    static void Track(T id) {
        Send(std::string(engine::EnumName(id)), nullptr);
    }
    /// One parameter; a number is sent in decimal.
    template <class T, class V>
    static void Track(T id, const std::string& key, const V& value) {
        const Pairs pairs{{key, fmt::format("{}", value)}};
        Send(std::string(engine::EnumName(id)), &pairs);
    }
    template <class T>
    static void Track(T id, const Pairs& properties) {
        Send(std::string(engine::EnumName(id)), &properties);
    }

    static void SetCustomDimension(const std::string& value, int dimensionIndex);
    static void TrackVirtualCurrency(const std::string& itemName, int cost, const std::string& currency);
    static void SetOnceUserProperty(const std::string& key, const std::string& value) {}
    /// A random whole number from 1000 to 9998 on each read.
    static int SessionID();
    static std::string DeviceID() { return "<Undefined>"; }

private:
    void Awake() override;
    void OnDestroy() override;
    /// Null pairs: the event without parameters.
    static void Send(const std::string& name, const Pairs* pairs);
};

}  // namespace Kelvane
