/*
 * Reads remote keys and stores them as game parameters. ApplyRemoteParameterValues first takes the
 * two lenient keys, starting from defaults, then runs one parser function for each strict key.
 * Such a parser wraps its value in a StrictKey, whose checks throw RemoteParameterError, and
 * converts everything into locals before it writes to GameParametersHub or RemoteEconomy. That
 * order is what keeps the previous values whole when a part turns out to be bad.
 */
#include "shell/game/remote_parameters.h"

#include <fmt/format.h>

#include <vector>
#include "engine/core/console.h"
#include "engine/core/quoted.h"

#include "services/remote/remote_config.h"
#include "shell/parameters/game_parameters_hub.h"
#include "shell/parameters/remote_economy.h"

namespace Kelvane {

namespace {

constexpr float kTenths = 10;
constexpr size_t kVipDayLength = 10;

using engine::Quoted;

// Holds one key's text, read once at construction, together with a description of the expected
// form for error messages. Positions passed to its methods count from 1 and serve only the
// message, while indexes count from 0.
class StrictKey {
public:
    StrictKey(ConfigId key, const char* form)
        : _key(key), _form(form), _value(RemoteConfig::GetConfig(key)) {}

    const std::string& Value() const { return _value; }
    std::vector<std::string> Parts() const { return SplitAll(_value, '|'); }

    // Does not return, which lets the checks below use it in place of a result.
    [[noreturn]] void Fail(const std::string& what) const {
        throw RemoteParameterError(
            fmt::format("remote key {} holds {}: {}; it takes {}. This key keeps its previous values",
                        engine::EnumName(_key), Quoted(_value), what, _form));
    }
    int Integer(const std::string& part, int position) const {
        int value = 0;
        if (!ParseWholeNumber(part, value)) Fail(fmt::format("part {} is not a whole number", position));
        return value;
    }
    // The result refers into the caller's vector, which must outlive it. Asking for index 2 of a
    // value with two parts fails with "it has 2 parts, fewer than 3".
    const std::string& Part(const std::vector<std::string>& parts, size_t index) const {
        if (index >= parts.size())
            Fail(fmt::format("it has {} parts, fewer than {}", parts.size(), index + 1));
        return parts[index];
    }
    /// A multiplier in tenths; 0 or less would divide by zero or give everything away.
    float Multiplier(const std::string& part, int position) const {
        const int tenths = Integer(part, position);
        if (tenths <= 0)
            Fail(fmt::format("the multiplier at part {} is {}, and must be above 0", position, tenths));
        // 15 becomes 1.5; the smallest accepted value, 1, becomes 0.1.
        return static_cast<float>(tenths) / kTenths;
    }

private:
    ConfigId _key;
    const char* _form;
    std::string _value;
};

// A value of 60|30|15 stores the bonus "RS" with 90 (delay plus duration) and 30, and a speed
// multiplier of 1.5. Parts after the third are ignored.
void BonusRS() {
    const StrictKey key(ConfigId::BonusRS,
                        "at least three whole numbers a|b|c: delay, duration, speed in tenths");
    const std::vector<std::string> parts = key.Parts();
    const int delay = key.Integer(key.Part(parts, 0), 1);
    const int duration = key.Integer(key.Part(parts, 1), 2);
    const float speed = key.Multiplier(key.Part(parts, 2), 3);
    GameParametersHub::AddIngameBonus(
        {"RS", static_cast<float>(delay) + static_cast<float>(duration), static_cast<float>(duration)});
    GameParametersHub::Values().ingameBonus_rollerSkatersSpeedMultiplier = speed;
}

// The digits carry no separators, so each number has exactly two places and a multiplier can reach
// 9.9 at most. 6030151220 gives delay 60, duration 30, speed 1.5, pickup 1.2 and patient speed
// 2.0, and the bonus is stored with 90 and 30.
void BonusVipDay() {
    const StrictKey key(
        ConfigId::BonusVipDay,
        "ten digits in five pairs: delay, duration, then the speed, pickup and patient speed in "
        "tenths");
    const std::string& text = key.Value();
    if (text.size() != kVipDayLength) return;
    auto pair = [&](int index) { return text.substr(static_cast<size_t>(index) * 2, 2); };
    const int delay = key.Integer(pair(0), 1);
    const int duration = key.Integer(pair(1), 2);
    const float speed = key.Multiplier(pair(2), 3);
    const float pickup = key.Multiplier(pair(3), 4);
    const float patients = key.Multiplier(pair(4), 5);
    GameParametersHub::AddIngameBonus(
        {"VipDay", static_cast<float>(delay) + static_cast<float>(duration), static_cast<float>(duration)});
    GameParametersHub::Fields& values = GameParametersHub::Values();
    values.ingameBonus_vipDay_speedMultiplier = speed;
    values.ingameBonus_vipDay_pickupSpeedMultiplier = pickup;
    values.ingameBonus_vipDay_patientsSpeedMultiplier = patients;
}

void Balance() {
    const StrictKey key(ConfigId::Balance,
                        "at least four whole numbers a|b|c|d: the cost multiplier in tenths, 1 for segment "
                        "pricing, and the two segment divisors in tenths");
    const std::vector<std::string> parts = key.Parts();
    const float cost = key.Multiplier(key.Part(parts, 0), 1);
    // Only 1 switches segment pricing on; another whole number means off, and text that is no
    // number rejects the key.
    const bool segments = key.Integer(key.Part(parts, 1), 2) == 1;
    const float first = key.Multiplier(key.Part(parts, 2), 3);
    const float second = key.Multiplier(key.Part(parts, 3), 4);
    RemoteEconomy& economy = RemoteEconomy::Current();
    economy.costMultiplier = cost;
    economy.useSegmentEconomic = segments;
    economy.segments = RemoteEconomy::Segments{segments, first, second};
}

void DailyRewards() {
    const StrictKey key(ConfigId::DailyRewards,
                        "three digits: switched on, show the next rewards, advert multiplier");
    const std::string& text = key.Value();
    int digits[3] = {};
    // Checks run character by character, so 1x is rejected for its second character and not for
    // its length. 105 gives 1, 0 and 5, and characters after the third are ignored.
    for (int i = 0; i < 3; ++i) {
        if (static_cast<size_t>(i) >= text.size())
            key.Fail(fmt::format("it has {} characters, fewer than 3", text.size()));
        const char c = text[static_cast<size_t>(i)];
        if (c < '0' || c > '9') key.Fail(fmt::format("character {} is not a digit", i + 1));
        digits[i] = c - '0';
    }
    RemoteEconomy::Current().dailyRewards = RemoteEconomy::DailyRewards{digits[0], digits[1], digits[2]};
}

}  // namespace

void ApplyRemoteParameterValues() {
    std::vector<int> interstitials{1, 90, 10};
    RemoteConfig::GetConfigAsInt(ConfigId::ISTest, '|', interstitials);
    GameParametersHub::SetUseRewardedInterstitial(false);
    // With 1|60|5 the time between interstitials becomes 60 and the tutorial stage index 5; the
    // defaults give 90 and 10.
    GameParametersHub::SetTimeBetweenInterstitials(static_cast<float>(interstitials[1]));
    GameParametersHub::SetStartTutorStageIndexToShowIS(interstitials[2]);

    std::vector<int> assistants{0};
    RemoteConfig::GetConfigAsInt(ConfigId::AssisSeePP, '|', assistants);
    GameParametersHub::Values().AssistantsSeePlayersPatients = assistants[0] == 1;

    // Each key stands alone: a malformed one is reported and keeps its previous values, and the others
    // still apply, so that one bad value switches nothing else off.
    for (void (*key)() : {BonusRS, BonusVipDay, Balance, DailyRewards}) {
        try {
            // A parser added to this list must finish its checks before its first write, since
            // nothing is rolled back here. Only RemoteParameterError is caught; another exception
            // would leave the loop and skip the remaining keys.
            key();
        } catch (const RemoteParameterError& error) {
            engine::Console::Error(error.what());
        }
    }
}

}  // namespace Kelvane
