#pragma once
// Text values by key from the remote configuration. Before it has arrived a reader gets the default entered
// on the component; afterwards the remote value, or the default when the remote configuration lacks the key.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace Kelvane {

enum class ConfigId {
    InterDebrief = 0,
    InterSetup = 1,
    InterFromLvl = 2,
    DebugTest = 3,
    ISTest = 4,
    AssisSeePP = 5,
    BonusRS = 6,
    BonusVipDay = 7,
    Balance = 8,
    DailyRewards = 10
};

/// A branch of an A/B test.
class Decision : public engine::Behaviour {
public:
    virtual void Execute() {}
};
class DecisionA : public Decision {
public:
    void Execute() override;
};
class DecisionB : public Decision {
public:
    void Execute() override;
};

class RemoteConfig : public engine::Behaviour {
public:
    enum class Kind { ABTest = 0, Config = 1 };
    struct DecisionItem {
        std::string key;
        engine::Ref<Decision> decision;
    };
    struct ConfigItem {
        Kind kind = Kind::ABTest;
        std::string name;
        std::string defaultValue;
        std::string comment;
        std::vector<DecisionItem> decisions;
    };

    // Set by the scene.
    std::vector<ConfigItem> configs;

    /// Raised each time new remote values arrive.
    engine::Event<> EventConfigUpdate;

    static RemoteConfig* Current();
    static bool IsInitialized();
    /// Runs once, at the next arrival.
    static void OnConfigUpdate(std::function<void()> callback);

    // By key name; the templates below take the enum value, whose name is the key.
    static ConfigItem GetConfigItem(const std::string& key);
    static std::string GetConfig(const std::string& key);
    /// Copies the parts into `result` when there are as many as its length; otherwise warns.
    static void GetConfig(const std::string& key, char separator, std::vector<std::string>& result);
    /// -1 when the value is not a whole number.
    static int GetConfigAsInt(const std::string& key);
    /// Each part that is a whole number replaces the element at its place, when there are as many parts as
    /// elements; otherwise warns and changes nothing.
    static void GetConfigAsInt(const std::string& key, char separator, std::vector<int>& result);
    static std::string GetKey(const std::string& key);
    static std::vector<std::string> GetKeys(const std::string& key);
    static Decision* GetDecision(const std::string& key);
    static void SetDebugKey(const std::string& key, const std::string& value);

    template <class T>
    static std::string GetConfig(T key) {
        return GetConfig(Name(key));
    }
    template <class T>
    static void GetConfig(T key, char separator, std::vector<std::string>& result) {
        GetConfig(Name(key), separator, result);
    }
    template <class T>
    static int GetConfigAsInt(T key) {
        return GetConfigAsInt(Name(key));
    }
    template <class T>
    static void GetConfigAsInt(T key, char separator, std::vector<int>& result) {
        GetConfigAsInt(Name(key), separator, result);
    }
    template <class T>
    static ConfigItem GetConfigItem(T key) {
        return GetConfigItem(Name(key));
    }

private:
    template <class T>
    static std::string Name(T key) {
        return std::string(engine::EnumName(key));
    }
    void Awake() override;
    void OnDestroy() override;
    void OnArrived();
};

/// Parses a whole decimal integer, sign allowed; nothing else around it, and no overflow.
bool ParseWholeNumber(std::string_view text, int& out);
/// Splits at every separator: two in a row enclose an empty part.
std::vector<std::string> SplitAll(std::string_view text, char separator);

}  // namespace Kelvane

template <>
struct engine::EnumNames<Kelvane::ConfigId> {
    using E = Kelvane::ConfigId;
    static constexpr std::array<std::pair<E, std::string_view>, 10> values = {
        {{E::InterDebrief, "InterDebrief"},
         {E::InterSetup, "InterSetup"},
         {E::InterFromLvl, "InterFromLvl"},
         {E::DebugTest, "DebugTest"},
         {E::ISTest, "ISTest"},
         {E::AssisSeePP, "AssisSeePP"},
         {E::BonusRS, "BonusRS"},
         {E::BonusVipDay, "BonusVipDay"},
         {E::Balance, "Balance"},
         {E::DailyRewards, "DailyRewards"}}};
};

template <>
struct engine::EnumNames<Kelvane::RemoteConfig::Kind> {
    using E = Kelvane::RemoteConfig::Kind;
    static constexpr std::array<std::pair<E, std::string_view>, 2> values = {
        {{E::ABTest, "ABTest"}, {E::Config, "Config"}}};
};
