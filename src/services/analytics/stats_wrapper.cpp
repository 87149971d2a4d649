/*
 * Sends each analytics event to three services and logs it. Awake starts the services and raises
 * the readiness flags, which live in the run's state and which the static senders read. Two
 * services become ready within Awake, while the event service waits for an answer that may come
 * later on another thread. Events are not queued here for a service that is not ready: it simply
 * misses them.
 */
#include "services/analytics/stats_wrapper.h"

#include <atomic>
#include <memory>

#include "engine/device/device.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "framework/logger/z.h"

namespace Kelvane {

namespace {

constexpr const char* kTag = "[StatsWrapper]";
constexpr const char* kSettingsPath = "Kelvane/StatsSettings";

struct StatsState {
    engine::Ref<StatsWrapper> current;
    // Set by the dependency check on the event service's own thread: shared, so that a check that ends
    // after the run never writes into freed state.
    std::shared_ptr<std::atomic<bool>> eventServiceReady = std::make_shared<std::atomic<bool>>(false);
    // Set in Awake as soon as the initializing call returns; it says nothing about a connection.
    bool gameAnalyticsReady = false;
    bool bufferedReady = false;
    std::shared_ptr<StatsSettings> settings;
    // Tells a load that failed from one that was not attempted, since both leave the settings
    // null.
    bool settingsTried = false;
};

StatsState& State() {
    return engine::RunState<StatsState>();
}

// The name "LevelStart" with the pairs level/3 and mode/1 gives "LevelStart:level3:mode1". Key and
// value touch without a separator, so changing this format changes the event names the service
// sees.
std::string Joined(const std::string& name, const StatsWrapper::Pairs& pairs) {
    std::string text = name + ":";
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (i > 0) text += ":";
        text += pairs[i].first + pairs[i].second;
    }
    return text;
}

// Text for the log alone: level/3 and mode/1 become "level=3,mode=1".
std::string Listed(const StatsWrapper::Pairs& pairs) {
    std::string text;
    for (size_t i = 0; i < pairs.size(); ++i)
        text += (i > 0 ? "," : "") + pairs[i].first + "=" + pairs[i].second;
    return text;
}

}  // namespace

StatsWrapper* StatsWrapper::Current() {
    return State().current.Get();
}
bool StatsWrapper::IsEventServiceReady() {
    return State().eventServiceReady->load();
}
bool StatsWrapper::IsGameAnalyticsReady() {
    return State().gameAnalyticsReady;
}
bool StatsWrapper::IsBufferedServiceReady() {
    return State().bufferedReady;
}

const StatsSettings* StatsWrapper::Settings() {
    StatsState& s = State();
    if (!s.settingsTried) {
        // Set before loading, so a load that throws is not tried again on each call.
        s.settingsTried = true;
        try {
            s.settings = engine::World::Current().GetResources().Load<StatsSettings>(kSettingsPath);
        } catch (const std::exception& e) {
            Z::Error(fmt::format("Error getting Settings: {}", e.what()), kTag);
        }
    }
    // The condition given to Assert is the failing case, here missing settings. It is checked on
    // each call, not just on the one that loads.
    Z::Assert(!s.settings, "Can't load StatsSettings!", kTag);
    return s.settings.get();
}

void StatsWrapper::Awake() {
    StatsState& s = State();
    s.current = this;
    engine::device::Device::Social().Start(
        [](bool loggedIn, const std::string& appId) {
            Z::Verbose(fmt::format("Social service started. Logged in: {}, app id: {}", loggedIn, appId),
                       kTag);
        },
        [](bool shown) { Z::Verbose(fmt::format("Game shown: {}", shown), kTag); });
    // The callback captures this copy of the pointer and not the run's state, so the flag lives as
    // long as the callback does.
    std::shared_ptr<std::atomic<bool>> ready = s.eventServiceReady;
    engine::device::Device::Events().CheckDependencies([ready](bool available, const std::string& status) {
        if (available) {
            ready->store(true);
            Z::Verbose("Event service dependencies resolved.", kTag);
        } else {
            Z::Error(fmt::format("Could not resolve the event service's dependencies: {}", status), kTag);
        }
    });
    engine::device::Device::Game().Initialize();
    s.gameAnalyticsReady = true;
    Z::Verbose("Game analytics initialized.", kTag);
    s.bufferedReady = true;
    Z::Verbose("Buffered events initialized.", kTag);
}

void StatsWrapper::OnDestroy() {
    StatsState& s = State();
    // A newer wrapper may have woken before this one is destroyed; it must stay the current one.
    if (s.current.Get() == this) s.current.Reset();
}

// A null pointer means an event without parameters: the first two services get an empty list and
// game analytics the bare name. The buffered service is called without a readiness check, the
// other two only when their flags are set.
void StatsWrapper::Send(const std::string& name, const Pairs* pairs) {
    const StatsState& s = State();
    static const Pairs kNone;
    const Pairs& parameters = pairs ? *pairs : kNone;
    // The flag is atomic because the dependency check may set it on another thread while the game
    // is sending.
    if (s.eventServiceReady->load()) engine::device::Device::Events().LogEvent(name, parameters);
    engine::device::BufferedEvents& buffered = engine::device::Device::Buffered();
    buffered.ReportEvent(name, parameters);
    buffered.SendBufferNow();
    if (s.gameAnalyticsReady) engine::device::Device::Game().DesignEvent(pairs ? Joined(name, *pairs) : name);
    if (!pairs)
        Z::Verbose(fmt::format("Sent <b>{}</b>.", name), kTag);
    else if (Z::GetVerbosity() == Verbosity::Verbose)
        Z::Verbose(fmt::format("Sent <b>{}</b> ({})", name, Listed(*pairs)), kTag);
}

// Dimensions 1 to 3 are accepted; 0 or 4 gives a warning and sets nothing. Before game analytics
// is ready the value is not kept for later, though the last line still logs it.
void StatsWrapper::SetCustomDimension(const std::string& value, int dimensionIndex) {
    if (State().gameAnalyticsReady) {
        if (dimensionIndex >= 1 && dimensionIndex <= 3)
            engine::device::Device::Game().SetCustomDimension(dimensionIndex, value);
        else
            Z::Warning(fmt::format("Custom dimension {} is not available.", dimensionIndex), kTag);
    }
    Z::Verbose(fmt::format("Custom dimension: {} ({})", value, dimensionIndex), kTag);
}

void StatsWrapper::TrackVirtualCurrency(const std::string& itemName, int cost, const std::string& currency) {
    if (State().eventServiceReady->load()) {
        engine::device::Device::Events().LogSpendVirtualCurrency(itemName, cost, currency);
        Z::Verbose(fmt::format("Send currency: <b>{}</b>, cost: {}.", itemName, cost), kTag);
    }
    Z::Warning("Game analytics has no virtual currency event.", kTag);
}

int StatsWrapper::SessionID() {
    return engine::World::Current().EffectsRandom().Range(1000, 9999);
}

}  // namespace Kelvane
