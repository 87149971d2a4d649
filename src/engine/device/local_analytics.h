#pragma once
// The local analytics services: each writes what it is sent to the events file, in its own form, with
// `service` and `name` among the fields. The game-analytics service also serves the remote configuration,
// read from remote-config.json in the same folder shortly after it starts.

#include <atomic>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/ref.h"
#include "engine/device/analytics.h"
#include "engine/device/event_log.h"

namespace engine::device {

class LocalEventAnalytics : public EventAnalytics, public Tracked {
public:
    /// The check runs on its own thread but ends at the first frame this long after it began, so that a run
    /// repeats whatever the machine's timing.
    static constexpr double kCheckSeconds = 0.5;

    explicit LocalEventAnalytics(std::shared_ptr<EventLog> log) : _log(std::move(log)) {}
    ~LocalEventAnalytics() override { Join(); }
    void CheckDependencies(std::function<void(bool available, const std::string& status)> done) override;
    void LogEvent(const std::string& name, const TextPairs& parameters) override;
    void LogSpendVirtualCurrency(const std::string& item, double value, const std::string& currency) override;
    /// Waits for the dependency check to end.
    void Join();

private:
    void Release();
    std::shared_ptr<EventLog> _log;
    std::thread _check;
    std::shared_ptr<std::promise<void>> _go;
};

class LocalBufferedEvents : public BufferedEvents {
public:
    explicit LocalBufferedEvents(std::shared_ptr<EventLog> log) : _log(std::move(log)) {}
    void ReportEvent(const std::string& name, const TextPairs& table) override;
    void SendBufferNow() override;

private:
    std::shared_ptr<EventLog> _log;
    std::vector<std::string> _buffer;
};

class LocalGameAnalytics : public GameAnalytics, public Tracked {
public:
    static constexpr const char* kRemoteFile = "remote-config.json";
    /// How long after the start the remote configuration arrives.
    static constexpr double kArrivalSeconds = 0.5;
    /// Remote values are short texts; a file larger than this is not a configuration.
    static constexpr uintmax_t kRemoteFileLimit = 1 << 20;

    LocalGameAnalytics(std::shared_ptr<EventLog> log, std::filesystem::path folder);

    void Initialize() override;
    void DesignEvent(const std::string& text) override;
    void AdEvent(AdAction action, AdKind kind, const std::string& sdkName, const std::string& placement,
                 std::optional<double> durationSeconds) override;
    void ResourceEvent(ResourceFlow flow, const std::string& currency, double amount,
                       const std::string& itemType, const std::string& itemId) override;
    void SetCustomDimension(int index, const std::string& value) override;
    void SubscribeAdImpressions() override;
    void StartTimer(const std::string& key) override;
    void PauseTimer(const std::string& key) override;
    void ResumeTimer(const std::string& key) override;
    double StopTimer(const std::string& key) override;

    bool IsRemoteConfigReady() const override { return _remoteReady; }
    std::optional<std::string> RemoteValue(const std::string& key) const override;
    std::string RemoteConfigText() const override;

    std::string DebugPath() const override { return "device/game-analytics"; }

private:
    struct Timer {
        double accumulated = 0;
        std::optional<double> runningSince;
    };
    void Arrive();
    void ReadRemoteFile();
    double Now() const;

    std::shared_ptr<EventLog> _log;
    std::filesystem::path _folder;
    std::map<std::string, Timer> _timers;
    std::map<std::string, std::string> _remote;
    bool _remoteReady = false;
    bool _started = false;
    bool _impressions = false;
};

class LocalAttribution : public Attribution {
public:
    explicit LocalAttribution(std::shared_ptr<EventLog> log) : _log(std::move(log)) {}
    void TrackEvent(const std::string& name, const TextPairs& values) override;

private:
    std::shared_ptr<EventLog> _log;
};

class LocalSocial : public SocialService {
public:
    explicit LocalSocial(std::shared_ptr<EventLog> log) : _log(std::move(log)) {}
    void Start(std::function<void(bool loggedIn, const std::string& appId)> onStarted,
               std::function<void(bool shown)> onShown) override;

private:
    std::shared_ptr<EventLog> _log;
};

}  // namespace engine::device
