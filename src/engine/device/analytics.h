#pragma once
// The analytics services the game reports to, each in its own form: named events after a dependency check,
// a buffered event table, game analytics (design, advert and economy events, timers, and the remote
// configuration), attribution events and a social service that is only started.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"

namespace engine::device {

using TextPairs = std::vector<std::pair<std::string, std::string>>;

class EventAnalytics {
public:
    virtual ~EventAnalytics() = default;
    /// Checks what the service needs; `done` runs once, on another thread, with whether all is there and
    /// a status text.
    virtual void CheckDependencies(std::function<void(bool available, const std::string& status)> done) = 0;
    virtual void LogEvent(const std::string& name, const TextPairs& parameters) = 0;
    virtual void LogSpendVirtualCurrency(const std::string& item, double value,
                                         const std::string& currency) = 0;
};

class BufferedEvents {
public:
    virtual ~BufferedEvents() = default;
    virtual void ReportEvent(const std::string& name, const TextPairs& table) = 0;
    /// Sends what is buffered now.
    virtual void SendBufferNow() = 0;
};

enum class AdAction { Show, FailedShow, Clicked, RewardReceived };
enum class AdKind { Interstitial, RewardedVideo, Banner };
enum class ResourceFlow { Source, Sink };

class GameAnalytics {
public:
    virtual ~GameAnalytics() = default;
    virtual void Initialize() = 0;
    virtual void DesignEvent(const std::string& text) = 0;
    virtual void AdEvent(AdAction action, AdKind kind, const std::string& sdkName,
                         const std::string& placement,
                         std::optional<double> durationSeconds = std::nullopt) = 0;
    virtual void ResourceEvent(ResourceFlow flow, const std::string& currency, double amount,
                               const std::string& itemType, const std::string& itemId) = 0;
    /// Custom dimensions 1 to 3.
    virtual void SetCustomDimension(int index, const std::string& value) = 0;
    /// Reports the revenue of advert impressions from now on.
    virtual void SubscribeAdImpressions() = 0;

    // Named timers of real time.
    virtual void StartTimer(const std::string& key) = 0;
    virtual void PauseTimer(const std::string& key) = 0;
    virtual void ResumeTimer(const std::string& key) = 0;
    /// The seconds the timer ran, pauses left out; 0 for a timer never started.
    virtual double StopTimer(const std::string& key) = 0;

    // The remote configuration: texts by key, which arrive some time after the start.
    virtual bool IsRemoteConfigReady() const = 0;
    virtual std::optional<std::string> RemoteValue(const std::string& key) const = 0;
    /// The whole configuration as JSON text.
    virtual std::string RemoteConfigText() const = 0;
    /// Raised in a frame, each time new values arrive.
    Event<> onRemoteConfigUpdated;
};

class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void TrackEvent(const std::string& name, const TextPairs& values) = 0;
};

class SocialService {
public:
    virtual ~SocialService() = default;
    /// `onStarted` gets whether the player is logged in and the app id; `onShown` whether the game shows.
    virtual void Start(std::function<void(bool loggedIn, const std::string& appId)> onStarted,
                       std::function<void(bool shown)> onShown) = 0;
};

}  // namespace engine::device
