/*
 * Turns the calls of the analytics services into JSON lines for the shared EventLog. Most go
 * through Write, which adds the common fields; buffered events are kept as finished lines until
 * they are sent. Two jobs take time and are paced by hooks on the world's input phase: the
 * dependency check, which runs on its own thread, and the arrival of the remote configuration.
 * Without a world both go ahead at once, and clocks read 0.
 */
#include "engine/device/local_analytics.h"

#include <unistd.h>

#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/console.h"
#include "engine/device/device.h"
#include "engine/device/local_adverts.h"
#include "engine/scene/world.h"

namespace engine::device {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kRemoteForm =
    R"(a JSON object whose values are all texts, such as {"ISTest": "1|180|10"})";

json Table(const TextPairs& pairs) {
    // Starts as an object so that an empty table is written as {} and not null. A repeated key
    // keeps its last value.
    json table = json::object();
    for (const auto& [key, value] : pairs) table[key] = value;
    return table;
}

/// Texts that are not valid UTF-8 are written with replacement characters rather than refused.
std::string Dump(const json& object) {
    // The indent of -1 keeps the object on one line, and line ends inside texts are escaped, so
    // one event stays one line of the file.
    return object.dump(-1, ' ', false, json::error_handler_t::replace);
}

void Write(EventLog& log, const char* service, const std::string& name, json fields = json::object()) {
    // Set after the caller's fields, so service, name and time win over a field of the same name.
    fields["service"] = service;
    fields["name"] = name;
    if (World* world = World::CurrentOrNull()) fields["time"] = world->GetTime().realtimeSinceStartup;
    log.Write(Dump(fields));
}

const char* ActionName(AdAction action) {
    switch (action) {
        case AdAction::Show:
            return "show";
        case AdAction::FailedShow:
            return "failed-show";
        case AdAction::Clicked:
            return "clicked";
        case AdAction::RewardReceived:
            return "reward-received";
    }
    // Reached only by a value outside the enumeration. With no default case, compilers can warn
    // when a new action lacks a name.
    return "?";
}

const char* KindName(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::RewardedVideo:
            return "rewarded-video";
        case AdKind::Banner:
            return "banner";
    }
    return "?";
}

}  // namespace

// --- Named events

void LocalEventAnalytics::Release() {
    if (_go) _go->set_value();
    // A promise can be set only once, and a second set_value would throw. Dropping it makes
    // further calls harmless; the thread's own future keeps the shared state alive.
    _go.reset();
}

// Lets the check go before waiting for it, or the wait would never end. The callback runs on the
// check's thread while the caller is blocked here, so it must not wait for the caller or call Join
// itself.
void LocalEventAnalytics::Join() {
    Release();
    if (_check.joinable()) _check.join();
}

void LocalEventAnalytics::CheckDependencies(std::function<void(bool, const std::string&)> done) {
    // Ends an earlier check first: assigning to a thread that is still joinable would terminate
    // the program.
    Join();
    const fs::path file = _log->File();
    _go = std::make_shared<std::promise<void>>();
    std::shared_future<void> go = _go->get_future().share();
    if (World* world = World::CurrentOrNull()) {
        const double due = world->GetTime().unscaledTime + kCheckSeconds;
        world->AddHook(FramePhase::Input, this, [this, due] {
            World* w = World::CurrentOrNull();
            // A check begun at 2.0 is let go at the first frame from 2.5 on, and that frame waits
            // until the callback has returned. The small margin absorbs rounding in the sum of
            // frame times, and _go is null once the check has been released.
            if (_go && w && w->GetTime().unscaledTime + 1e-9 >= due) Join();
        });
    } else {
        Release();
    }
    // The thread works on its own copies of the path and the future, so it touches no member of
    // the service.
    _check = std::thread([file, go, done = std::move(done)] {
        go.wait();
        // The one thing this service needs is a folder it may write to.
        const fs::path folder = file.parent_path();
        std::error_code ec;
        // With no events file there is nothing to write, so the service counts as available. The
        // error code form is used because an exception leaving the thread would end the program.
        const bool available =
            file.empty() || (fs::is_directory(folder, ec) && access(folder.c_str(), W_OK) == 0);
        done(available,
             available ? "available" : fmt::format("the folder {} cannot be written", folder.string()));
    });
}

void LocalEventAnalytics::LogEvent(const std::string& name, const TextPairs& parameters) {
    Write(*_log, "events", name, {{"parameters", Table(parameters)}});
}

void LocalEventAnalytics::LogSpendVirtualCurrency(const std::string& item, double value,
                                                  const std::string& currency) {
    Write(*_log, "events", "spend_virtual_currency",
          {{"parameters", {{"item_name", item}, {"value", value}, {"virtual_currency_name", currency}}}});
}

// --- Buffered events

void LocalBufferedEvents::ReportEvent(const std::string& name, const TextPairs& table) {
    json fields = {{"service", "buffered"}, {"name", name}, {"table", Table(table)}};
    // Stamped here and not through Write at sending, so the line tells when the event happened
    // rather than when the buffer was sent.
    if (World* world = World::CurrentOrNull()) fields["time"] = world->GetTime().realtimeSinceStartup;
    _buffer.push_back(Dump(fields));
}

void LocalBufferedEvents::SendBufferNow() {
    for (const std::string& line : _buffer) _log->Write(line);
    // Cleared whether or not the log could write the lines, so each is tried once.
    _buffer.clear();
}

// --- Game analytics

LocalGameAnalytics::LocalGameAnalytics(std::shared_ptr<EventLog> log, fs::path folder)
    : _log(std::move(log)), _folder(std::move(folder)) {}

double LocalGameAnalytics::Now() const {
    World* world = World::CurrentOrNull();
    return world ? world->GetTime().realtimeSinceStartup : 0;
}

void LocalGameAnalytics::Initialize() {
    if (_started) return;
    _started = true;
    Write(*_log, "game-analytics", "start");
    World* world = World::CurrentOrNull();
    // With no frames to wait for, the configuration arrives inside this call. Listeners of
    // onRemoteConfigUpdated have to subscribe before Initialize to hear of it.
    if (!world) return Arrive();
    const double due = Now() + kArrivalSeconds;
    world->AddHook(FramePhase::Input, this, [this, due] {
        // The hook stays in place after the arrival, and _remoteReady keeps it from arriving
        // again.
        if (_remoteReady || Now() < due) return;
        Arrive();
    });
}

void LocalGameAnalytics::ReadRemoteFile() {
    // Emptied first, so every early return below leaves no values. A file that does not exist is
    // normal and gives no warning.
    _remote.clear();
    if (_folder.empty()) return;
    const fs::path file = _folder / kRemoteFile;
    std::error_code ec;
    if (!fs::exists(file, ec)) return;
    // Only a plain file of a sensible size is read: a pipe would block the game, a device would never end.
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) > kRemoteFileLimit || ec) {
        Console::Warning(
            fmt::format("{}: expected a plain file of at most {} bytes holding {}; the defaults stay",
                        file.string(), kRemoteFileLimit, kRemoteForm));
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The false turns exceptions off: bad JSON, an empty file included, comes back as a discarded
    // value. The stream test below catches a file that did not open.
    const json parsed = json::parse(text.str(), nullptr, false);
    bool texts = in.good() || in.eof();
    texts = texts && !parsed.is_discarded() && parsed.is_object();
    if (texts)
        for (const auto& [key, value] : parsed.items()) texts = texts && value.is_string();
    if (!texts) {
        Console::Warning(fmt::format("{}: expected {}; the defaults stay", file.string(), kRemoteForm));
        return;
    }
    // Copied only after every value has passed, so a file is taken whole or not at all: {"a": "1",
    // "b": 2} yields nothing, not even a.
    for (const auto& [key, value] : parsed.items()) _remote[key] = value.get<std::string>();
}

void LocalGameAnalytics::Arrive() {
    ReadRemoteFile();
    // Set before the event is raised, so listeners find the configuration ready and its values in
    // place. It becomes ready even when the file was absent or refused, then with 0 keys.
    _remoteReady = true;
    Write(*_log, "game-analytics", "remote-config", {{"keys", _remote.size()}});
    onRemoteConfigUpdated.Raise();
}

std::optional<std::string> LocalGameAnalytics::RemoteValue(const std::string& key) const {
    auto it = _remote.find(key);
    // No value tells a missing key apart from one whose text is empty.
    if (it == _remote.end()) return std::nullopt;
    return it->second;
}

std::string LocalGameAnalytics::RemoteConfigText() const {
    json object = json::object();
    for (const auto& [key, value] : _remote) object[key] = value;
    return Dump(object);
}

void LocalGameAnalytics::DesignEvent(const std::string& text) {
    Write(*_log, "game-analytics", "design", {{"event", text}});
}

void LocalGameAnalytics::AdEvent(AdAction action, AdKind kind, const std::string& sdkName,
                                 const std::string& placement, std::optional<double> durationSeconds) {
    json fields = {{"action", ActionName(action)},
                   {"adType", KindName(kind)},
                   {"sdk", sdkName},
                   {"placement", placement}};
    // The field is left out when the duration is unknown, rather than written as 0.
    if (durationSeconds) fields["duration"] = *durationSeconds;
    Write(*_log, "game-analytics", "ad", std::move(fields));
}

void LocalGameAnalytics::ResourceEvent(ResourceFlow flow, const std::string& currency, double amount,
                                       const std::string& itemType, const std::string& itemId) {
    // The direction is told by flow alone; the amount is written as passed, with no sign added.
    Write(*_log, "game-analytics", "resource",
          {{"flow", flow == ResourceFlow::Source ? "source" : "sink"},
           {"currency", currency},
           {"amount", amount},
           {"itemType", itemType},
           {"itemId", itemId}});
}

void LocalGameAnalytics::SetCustomDimension(int index, const std::string& value) {
    Write(*_log, "game-analytics", "custom-dimension", {{"index", index}, {"value", value}});
}

void LocalGameAnalytics::SubscribeAdImpressions() {
    // A second subscription would write each impression twice. Subscribing makes the advert
    // service if it is not there yet.
    if (_impressions) return;
    _impressions = true;
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner})
        Device::Adverts().Notifications(format).revenuePaid.Subscribe(
            this, [this](const AdInfo& info, double revenue) {
                Write(*_log, "game-analytics", "impression",
                      {{"network", info.networkName}, {"placement", info.placement}, {"revenue", revenue}});
            });
}

void LocalGameAnalytics::StartTimer(const std::string& key) {
    // Starting a key that already exists throws away its time and begins again from 0.
    _timers[key] = {0, Now()};
    Write(*_log, "game-analytics", "timer-start", {{"key", key}});
}

void LocalGameAnalytics::PauseTimer(const std::string& key) {
    auto it = _timers.find(key);
    if (it == _timers.end() || !it->second.runningSince) return;
    // Banks the stretch that just ended. A timer started at 10, paused at 14, resumed at 20 and
    // stopped at 23 holds 4 here, and StopTimer returns 4 + 3 = 7.
    it->second.accumulated += Now() - *it->second.runningSince;
    it->second.runningSince.reset();
    Write(*_log, "game-analytics", "timer-pause", {{"key", key}});
}

void LocalGameAnalytics::ResumeTimer(const std::string& key) {
    auto it = _timers.find(key);
    // Resuming a running timer must change nothing, since a new runningSince would lose the time
    // since the old one.
    if (it == _timers.end() || it->second.runningSince) return;
    it->second.runningSince = Now();
    Write(*_log, "game-analytics", "timer-resume", {{"key", key}});
}

double LocalGameAnalytics::StopTimer(const std::string& key) {
    auto it = _timers.find(key);
    // An unknown key gives 0 and writes no line. A known one is erased below, so stopping it twice
    // gives 0 the second time.
    if (it == _timers.end()) return 0;
    double seconds = it->second.accumulated;
    if (it->second.runningSince) seconds += Now() - *it->second.runningSince;
    _timers.erase(it);
    Write(*_log, "game-analytics", "timer-stop", {{"key", key}, {"seconds", seconds}});
    return seconds;
}

// --- Attribution and social

void LocalAttribution::TrackEvent(const std::string& name, const TextPairs& values) {
    Write(*_log, "attribution", name, {{"values", Table(values)}});
}

void LocalSocial::Start(std::function<void(bool, const std::string&)> onStarted,
                        std::function<void(bool)> onShown) {
    // Both callbacks run before Start returns, onStarted first, and either may be empty.
    Write(*_log, "social", "start");
    // Nobody logs in to a local service; the game is on screen.
    if (onStarted) onStarted(false, "bedside");
    if (onShown) onShown(true);
}

}  // namespace engine::device
