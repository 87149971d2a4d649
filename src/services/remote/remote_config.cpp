/*
 * Looks up text values by key and turns them into numbers, lists or A/B test branches. Each lookup
 * finds the item entered on the current component, then Selected chooses between debug key, remote
 * value and default. The current component, the debug keys and one waiting callback are shared
 * through the run's state. Awake must have run before items can be found, and it also subscribes
 * to the arrival of new values.
 */
#include "services/remote/remote_config.h"

#include "engine/core/quoted.h"

#include <charconv>

#include "engine/core/run_state.h"
#include "engine/device/device.h"
#include "framework/logger/z.h"

namespace Kelvane {

namespace {

constexpr const char* kTag = "[RemoteConfig]";

struct RemoteState {
    engine::Ref<RemoteConfig> current;
    // A single slot: a second registration before the next arrival replaces the first.
    std::function<void()> configUpdateCallback;
    // Test key to the decision key forced for it; kept by the run, so it outlasts a component.
    std::map<std::string, std::string> debugKeys;
};

RemoteState& State() {
    return engine::RunState<RemoteState>();
}

engine::device::GameAnalytics& Service() {
    return engine::device::Device::Game();
}

/// The value the service has for the key, the default when it lacks the key; the default before it is ready.
std::string Selected(const RemoteConfig::ConfigItem& item, const std::string& key, bool withOverride) {
    // Once the service is ready, a debug key counts only if the caller asks for overrides; then
    // comes the remote value, then the default. With debug "B", remote "A" and default "C", an
    // overriding reader gets "B" and a plain one "A".
    if (Service().IsRemoteConfigReady()) {
        if (withOverride) {
            auto it = State().debugKeys.find(key);
            if (it != State().debugKeys.end()) return it->second;
        }
        return Service().RemoteValue(key).value_or(item.defaultValue);
    }
    // Before the service is ready the debug key applies to every reader, whatever withOverride
    // says.
    auto it = State().debugKeys.find(key);
    if (it != State().debugKeys.end()) return it->second;
    return item.defaultValue;
}

}  // namespace

// from_chars accepts a minus but no plus, hence the plus is removed first. "+12" gives 12; "12a"
// fails because parsing stops before the end, and "99999999999" because it does not fit an int. On
// failure `out` keeps its value, which the list form of GetConfigAsInt relies on.
bool ParseWholeNumber(std::string_view text, int& out) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

std::vector<std::string> SplitAll(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    // The end of the text counts as a last separator, so the loop runs one step past the final
    // character. "a,,b" gives "a", "" and "b"; an empty text gives one empty part, so the result
    // is never empty.
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == separator) {
            parts.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

void DecisionA::Execute() {
    Z::Log("Test decision A.");
}

void DecisionB::Execute() {
    Z::Log("Test decision B.");
}

RemoteConfig* RemoteConfig::Current() {
    RemoteConfig* current = State().current.Get();
    Z::Assert(current == nullptr, "Not initialized yet!", kTag);
    return current;
}

bool RemoteConfig::IsInitialized() {
    return Current() != nullptr;
}

// Without a current component the callback is dropped, not kept for a later one.
void RemoteConfig::OnConfigUpdate(std::function<void()> callback) {
    if (IsInitialized()) State().configUpdateCallback = std::move(callback);
}

void RemoteConfig::Awake() {
    State().current = this;
    Z::Verbose("Initialized.", kTag);
    Service().onRemoteConfigUpdated.Subscribe(this, &RemoteConfig::OnArrived);
}

void RemoteConfig::OnDestroy() {
    // Undoes the subscription of Awake; otherwise the service would go on calling a destroyed
    // component.
    Service().onRemoteConfigUpdated.Unsubscribe(this, &RemoteConfig::OnArrived);
    // Leaves a component that woke later in place as the current one.
    if (State().current.Get() == this) State().current.Reset();
}

void RemoteConfig::OnArrived() {
    Z::Verbose("Remote configuration arrived.", kTag);
    Z::Verbose("JSON: " + Service().RemoteConfigText(), kTag);
    EventConfigUpdate.Raise();
    // The slot is emptied before the call, so the callback can register a new one for the next
    // arrival without having it wiped. Clearing by hand is needed because a moved-from
    // std::function has an unspecified content.
    std::function<void()> callback = std::move(State().configUpdateCallback);
    State().configUpdateCallback = nullptr;
    if (callback) callback();
}

// Returns a copy of the first item with that name; later duplicates are not reached. An unknown
// key, or no current component, gives an empty item: kind ABTest, no default, no decisions.
RemoteConfig::ConfigItem RemoteConfig::GetConfigItem(const std::string& key) {
    RemoteConfig* current = Current();
    if (!current) return {};
    for (const ConfigItem& item : current->configs)
        if (item.name == key) return item;
    Z::Error(fmt::format("Can't find `{}` test! ({})", key, -1), kTag);
    return {};
}

std::string RemoteConfig::GetConfig(const std::string& key) {
    const ConfigItem item = GetConfigItem(key);
    // The warning does not stop the lookup. An unknown key also lands here, as an empty item has
    // the kind ABTest, and can still receive a remote value.
    if (item.kind != Kind::Config)
        Z::Warning(fmt::format("Requesting `{}` as config value but it's a `{}` value.", key,
                               engine::EnumName(item.kind)),
                   kTag);
    return Selected(item, key, false);
}

void RemoteConfig::GetConfig(const std::string& key, char separator, std::vector<std::string>& result) {
    const std::string value = GetConfig(key);
    std::vector<std::string> parts = SplitAll(value, separator);
    // The caller's vector sets the expected length and holds the fallback values. With three
    // elements, the value "5,10" splits into two parts and leaves all three as they were.
    if (parts.size() != result.size()) {
        Z::Warning(fmt::format("Length of config values is not equals to server version! (value={})",
                               engine::Quoted(value)),
                   kTag);
        return;
    }
    result = std::move(parts);
}

int RemoteConfig::GetConfigAsInt(const std::string& key) {
    int value = -1;
    // A configured -1 looks the same to the caller as a value that is not a number.
    return ParseWholeNumber(GetConfig(key), value) ? value : -1;
}

void RemoteConfig::GetConfigAsInt(const std::string& key, char separator, std::vector<int>& result) {
    const std::string value = GetConfig(key);
    const std::vector<std::string> parts = SplitAll(value, separator);
    if (parts.size() != result.size()) {
        Z::Warning(fmt::format("Length of config values is not equals to server version! (value={})",
                               engine::Quoted(value)),
                   kTag);
        return;
    }
    // The result of the parse is ignored on purpose: a bad part leaves its element alone. {1, 2,
    // 3} with "4,x,6" becomes {4, 2, 6}.
    for (size_t i = 0; i < parts.size(); ++i) ParseWholeNumber(parts[i], result[i]);
}

// Makes no check of the kind, and a debug key overrides the remote value.
std::string RemoteConfig::GetKey(const std::string& key) {
    return Selected(GetConfigItem(key), key, true);
}

// Keys come in the order entered on the component, duplicates included; the list is empty for an
// unknown test.
std::vector<std::string> RemoteConfig::GetKeys(const std::string& key) {
    std::vector<std::string> keys;
    if (!IsInitialized()) return keys;
    for (const DecisionItem& decision : GetConfigItem(key).decisions) keys.push_back(decision.key);
    return keys;
}

// Finds the chosen branch but does not execute it; the caller does, after checking for null. Null
// comes back without a component, for an item of another kind, or when neither the selected nor
// the default key has a decision.
Decision* RemoteConfig::GetDecision(const std::string& key) {
    if (!IsInitialized()) return nullptr;
    const ConfigItem item = GetConfigItem(key);
    if (item.kind != Kind::ABTest) {
        Z::Warning(fmt::format("Requesting `{}` as ABTest value but it's a `{}` value.", key,
                               engine::EnumName(item.kind)),
                   kTag);
        return nullptr;
    }
    // Serves the log line alone; Selected looks the debug key up again itself.
    const bool overridden = State().debugKeys.contains(key);
    const std::string selecting = Selected(item, key, true);
    Z::Verbose(fmt::format("Decision for `{}`: `{}`{}", key, selecting, overridden ? " (debug key)" : ""),
               kTag);
    for (const DecisionItem& decision : item.decisions)
        if (decision.key == selecting) return decision.decision.Get();
    Z::Warning(fmt::format("Decision `{}` of `{}` not found; trying the default.", selecting, key), kTag);
    // Reached when the remote or debug key names no entered branch. If "C" is selected but only
    // "A" and "B" exist with default "A", the decision of "A" is returned.
    for (const DecisionItem& decision : item.decisions)
        if (decision.key == item.defaultValue) {
            Z::Verbose(fmt::format("Default decision `{}` of `{}`.", item.defaultValue, key), kTag);
            return decision.decision.Get();
        }
    return nullptr;
}

// Neither the test nor the value is checked against the entered items; a wrong value shows up in
// GetDecision, which then tries the default. Setting the same test again replaces the earlier
// value.
void RemoteConfig::SetDebugKey(const std::string& key, const std::string& value) {
    State().debugKeys[key] = value;
    Z::Log(fmt::format("Set debug key `{}` for `{}` test.", value, key), kTag);
}

}  // namespace Kelvane
