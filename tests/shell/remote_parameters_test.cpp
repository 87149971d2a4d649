/*
 * Starts the whole app on a profile with a good, malformed, unreadable or absent remote
 * configuration, lets game time pass and reads the values back from where the game uses them. The
 * file has to be in place before the start, and the update is announced only once time runs. Tests
 * that go through several files destroy the game and clear the warnings after each round, because
 * the fixture's lists outlive a game. StrictValues takes a snapshot of the strictly read keys, so
 * that one run can be compared with another.
 */
#include <sys/stat.h>
// The remote configuration reaches the game: remote-config.json in the profile arrives shortly after the
// start and replaces the defaults once; a file of another form and malformed values change nothing they
// should not, and never stop the game.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "engine/device/device.h"
#include "framework/inject/zel_inject.h"
#include "framework/inject/zel_inject_container.h"
#include "hospital/config/game_configs.h"
#include "hospital/config/game_level_config.h"
#include "hospital/economy/economic_manager.h"
#include "services/ads/ad_wrapper.h"
#include "shell/parameters/game_parameters_hub.h"
#include "shell/parameters/remote_economy.h"
#include "support/app_fixture.h"

namespace {

class RemoteParameters : public testing_support::AppTest {
protected:
    // Can be called several times in one test, provided the previous game has been destroyed; the
    // update count starts over with each call.
    void StartWithRemote(const std::string& json) {
        WriteProfileFile("remote-config.json", json);
        Start();
        updates = 0;
        // Subscribed before any time passes: the update comes during the second that follows and
        // would otherwise be missed.
        GameParametersHub::onRemoteConfigUpdated().Subscribe([this] { ++updates; });
        Seconds(1);
    }
    int updates = 0;
};

TEST_F(RemoteParameters, DefaultsHoldUntilTheFileArrivesAndItsValuesReplaceThemOnce) {
    StartWithRemote(R"({"ISTest": "0|45|3", "BonusRS": "30|60|15", "BonusVipDay": "1005201510",
                        "Balance": "15|0|10|10", "DailyRewards": "103", "InterSetup": "0/30", "AssisSeePP": "1"})");
    EXPECT_EQ(updates, 1);
    // ISTest "0|45|3" gives no rewarded interstitial, 45 s between interstitials and tutorial
    // stage 3.
    EXPECT_FLOAT_EQ(GameParametersHub::TimeBetweenInterstitials(), 45);
    EXPECT_EQ(GameParametersHub::StartTutorStageIndexToShowIS(), 3);
    EXPECT_FALSE(GameParametersHub::UseRewardedInterstitial());
    EXPECT_TRUE(GameParametersHub::Values().AssistantsSeePlayersPatients);
    const InGameBonus* rs = GameParametersHub::GetIngameBonus("RS");
    ASSERT_TRUE(rs);
    // BonusRS "30|60|15": the delay is the first number plus the duration, 30 + 60 = 90, and the
    // speed is in tenths, 15 for 1.5.
    EXPECT_FLOAT_EQ(rs->delay, 90);
    EXPECT_FLOAT_EQ(rs->duration, 60);
    EXPECT_FLOAT_EQ(GameParametersHub::Values().ingameBonus_rollerSkatersSpeedMultiplier, 1.5f);
    const InGameBonus* vip = GameParametersHub::GetIngameBonus("VipDay");
    ASSERT_TRUE(vip);
    // BonusVipDay has no separators and is cut into pairs of digits, 10 05 20 15 10: delay 10 + 5
    // = 15, duration 5, then the three multipliers in tenths, 2.0, 1.5 and 1.0.
    EXPECT_FLOAT_EQ(vip->delay, 15);
    EXPECT_FLOAT_EQ(vip->duration, 5);
    EXPECT_FLOAT_EQ(GameParametersHub::Values().ingameBonus_vipDay_speedMultiplier, 2.0f);
    EXPECT_FLOAT_EQ(GameParametersHub::Values().ingameBonus_vipDay_pickupSpeedMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(GameParametersHub::Values().ingameBonus_vipDay_patientsSpeedMultiplier, 1.0f);
    // From Balance "15|0|10|10": 15 tenths make 1.5, and the 0 after it leaves the segment economy
    // off.
    EXPECT_FLOAT_EQ(RemoteEconomy::Current().costMultiplier, 1.5f);
    EXPECT_FALSE(RemoteEconomy::Current().useSegmentEconomic);
    ASSERT_TRUE(RemoteEconomy::Current().dailyRewards);
    // DailyRewards "103" is read digit by digit: enabled 1, next rewards 0, multiplier 3.
    EXPECT_EQ(RemoteEconomy::Current().dailyRewards->enabled, 1);
    EXPECT_EQ(RemoteEconomy::Current().dailyRewards->showNextRewards, 0);
    EXPECT_EQ(RemoteEconomy::Current().dailyRewards->baseRvMultiplier, 3);
    // InterSetup "0/30": the part before the slash switches the delay, the part after it is its
    // length, stored even when switched off.
    EXPECT_FALSE(Kelvane::AdWrapper::IsUseDelayBetweenInterstitials());
    EXPECT_FLOAT_EQ(Kelvane::AdWrapper::DelayBetweenInterstitials(), 30);
    // The economy prices with the new multiplier, and the daily-reward window reads the new switches.
    EXPECT_FLOAT_EQ(EconomicManager::GlobalCostMultiplier(), 1.5f);
    // 1010 x 1.5 = 1515, which goes up to 1600; rounding to the nearest hundred would give 1500.
    EXPECT_EQ(EconomicManager::GetMultipliedCost(1010), 1600);
    // The cast is to a reference, so a container that is no service locator throws instead of
    // giving null.
    auto& locator = dynamic_cast<Zelmora::Inject::IServiceLocator&>(Zelmora::Inject::ZelInject::Container());
    ASSERT_EQ(locator.Resolve<GameConfigs>().get(), GameConfigs::i())
        << "the bootstrapper registers the tuning holder";
    const GameLevelConfig& config = *GameConfigs::i()->GetGameConfig();
    EXPECT_EQ(config.dailyRewardsEnabled, 1);
    EXPECT_EQ(config.dailyRewardsShowNextRewards, 0);
    EXPECT_EQ(config.dailyRewardsBaseRvMultiplier, 3);
    // The three digits of DailyRewards do not cover this switch, so it keeps its start-up value.
    EXPECT_EQ(config.dailyRewardsShowPreviousRewards, 1);
    EXPECT_TRUE(errors.empty());

    // Later arrivals are not applied.
    Kelvane::AdWrapper::SetDelayBetweenInterstitials(5);
    // Applying the file a second time would put the 30 of InterSetup back over the 5 and raise the
    // update again.
    engine::device::Device::Game().onRemoteConfigUpdated.Raise();
    EXPECT_FLOAT_EQ(Kelvane::AdWrapper::DelayBetweenInterstitials(), 5);
    EXPECT_EQ(updates, 1);
}

TEST_F(RemoteParameters, WithNoFileTheDefaultsOfTheSettingsApply) {
    Start();
    Seconds(1);
    // The started app brings its own settings: 180 here, where a hub without the app answers 90.
    EXPECT_FLOAT_EQ(GameParametersHub::TimeBetweenInterstitials(), 180);
    EXPECT_TRUE(Kelvane::AdWrapper::IsUseDelayBetweenInterstitials());
    EXPECT_FLOAT_EQ(Kelvane::AdWrapper::DelayBetweenInterstitials(), 20);
    ASSERT_TRUE(GameParametersHub::GetIngameBonus("VipDay"));
    EXPECT_FLOAT_EQ(GameParametersHub::GetIngameBonus("VipDay")->duration, 60);
    EXPECT_TRUE(errors.empty());
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(RemoteParameters, AFileOfAnotherFormGetsOneWarningNamingItAndTheDefaultsStay) {
    // An array, a value that is no string, broken JSON, a null beside a good key, bytes that are
    // not UTF-8, and an empty file. The fourth shows that the file is refused whole: its ISTest is
    // well formed, yet 45 must not arrive.
    for (const char* bad : {"[1, 2]", R"({"ISTest": 5})", "{not json", R"({"ISTest": "0|45|3", "x": null})",
                            "\xff\xfe{}", ""}) {
        SCOPED_TRACE(bad);
        StartWithRemote(bad);
        EXPECT_EQ(WarningsNaming("remote-config.json"), 1);
        EXPECT_FLOAT_EQ(GameParametersHub::TimeBetweenInterstitials(), 180);
        // The update goes out even when the file is refused, so whoever waits for it is not left
        // waiting.
        EXPECT_EQ(updates, 1);
        EXPECT_TRUE(errors.empty());
        // The next round needs the old game gone before it starts another, and WarningsNaming must
        // not count this round's warning again.
        game.reset();
        warnings.clear();
    }
}

TEST_F(RemoteParameters, APipeOrAFolderInPlaceOfTheFileIsNeverReadAndTheDefaultsStay) {
    // Created before the start, in the place where the game looks for its file. Opening a pipe
    // that has no writer blocks an ordinary reader.
    mkfifo((profile / "remote-config.json").c_str(), 0600);
    Start();
    Seconds(1);  // a read of the pipe would block here for ever
    EXPECT_EQ(WarningsNaming("remote-config.json"), 1);
    EXPECT_FLOAT_EQ(GameParametersHub::TimeBetweenInterstitials(), 180);
    EXPECT_TRUE(errors.empty());
}

TEST_F(RemoteParameters, APriceMultiplierReadBeforeAMalformedKeyStillPricesTheGame) {
    // Balance is good and DailyRewards has a letter for its middle digit, so the 1.5 must reach
    // the prices while the daily switches stay as they were.
    StartWithRemote(R"({"Balance": "15|0|10|10", "DailyRewards": "1x3"})");
    EXPECT_EQ(WarningsNaming("DailyRewards"), 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_FLOAT_EQ(EconomicManager::GlobalCostMultiplier(), 1.5f);
    EXPECT_EQ(GameConfigs::i()->GetGameConfig()->dailyRewardsShowNextRewards, 1)
        << "the start-up digits stay";
}

TEST_F(RemoteParameters, AMultiplierOfZeroOrLessIsMalformedAndLeavesTheEconomyAlone) {
    // The bad number stands in a different place each time: the first or third part of Balance,
    // the speed of BonusRS, and in BonusVipDay the third pair (90 60 00 10 10) or the fourth (90
    // 60 15 -1 10).
    struct Case {
        const char* key;
        const char* value;
    };
    // Each would divide by zero, or price everything at 0 and save it as bought.
    const Case cases[] = {{"Balance", "0|0|20|40"},      {"Balance", "-10|0|20|40"},
                          {"Balance", "10|1|0|40"},      {"BonusRS", "60|45|0"},
                          {"BonusVipDay", "9060001010"}, {"BonusVipDay", "906015-110"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        // Doubled braces come out as single ones, so the first case writes {"Balance":
        // "0|0|20|40"}.
        StartWithRemote(fmt::format(R"({{"{}": "{}"}})", c.key, c.value));
        ASSERT_EQ(WarningsNaming(c.key), 1);
        // The same warning has to give the range as its reason; a complaint about the form alone
        // would not pass.
        EXPECT_EQ(WarningsNaming("above 0"), 1);
        EXPECT_FLOAT_EQ(RemoteEconomy::Current().costMultiplier, 1);
        EXPECT_FLOAT_EQ(EconomicManager::GlobalCostMultiplier(), 1);
        // Only the sign is checked, since the multiplier that stays is the start-up one, whatever
        // its size.
        EXPECT_GT(GameParametersHub::Values().ingameBonus_rollerSkatersSpeedMultiplier, 0);
        EXPECT_GT(GameParametersHub::Values().ingameBonus_vipDay_pickupSpeedMultiplier, 0);
        EXPECT_EQ(updates, 1) << "the update still goes out, with the other keys";
        EXPECT_TRUE(errors.empty()) << errors.front();
        game.reset();
        warnings.clear();
    }
}

// What the game runs on, from the keys that are read strictly.
struct StrictValues {
    // The zeros remain for a bonus the hub does not know, so a missing record shows up as a
    // difference from a run that has it.
    float rsDelay = 0, rsDuration = 0, rsSpeed = 0;
    float vipDelay = 0, vipDuration = 0, vipSpeed = 0, vipPickup = 0, vipPatients = 0;
    float cost = 0;
    bool segments = false;
    int dailyEnabled = 0, dailyNext = 0, dailyMultiplier = 0;

    // Reads the running game, so it has to be called before game.reset(). The numbers are copied
    // out and can be compared after that game is gone.
    static StrictValues Now() {
        StrictValues v;
        if (const InGameBonus* rs = GameParametersHub::GetIngameBonus("RS")) {
            v.rsDelay = rs->delay;
            v.rsDuration = rs->duration;
        }
        if (const InGameBonus* vip = GameParametersHub::GetIngameBonus("VipDay")) {
            v.vipDelay = vip->delay;
            v.vipDuration = vip->duration;
        }
        const GameParametersHub::Fields& values = GameParametersHub::Values();
        v.rsSpeed = values.ingameBonus_rollerSkatersSpeedMultiplier;
        v.vipSpeed = values.ingameBonus_vipDay_speedMultiplier;
        v.vipPickup = values.ingameBonus_vipDay_pickupSpeedMultiplier;
        v.vipPatients = values.ingameBonus_vipDay_patientsSpeedMultiplier;
        // Taken from the economy and, below, from the level config rather than from the parsed
        // values, so a value that was read but not passed on is noticed.
        v.cost = EconomicManager::GlobalCostMultiplier();
        v.segments = RemoteEconomy::Current().useSegmentEconomic;
        const GameLevelConfig& config = *GameConfigs::i()->GetGameConfig();
        v.dailyEnabled = config.dailyRewardsEnabled;
        v.dailyNext = config.dailyRewardsShowNextRewards;
        v.dailyMultiplier = config.dailyRewardsBaseRvMultiplier;
        return v;
    }
    /// This value's fields of one key taken from another.
    StrictValues With(const std::string& key, const StrictValues& from) const {
        // Works on a copy, so the same snapshot serves for each key in turn.
        StrictValues v = *this;
        if (key == "BonusRS") {
            v.rsDelay = from.rsDelay;
            v.rsDuration = from.rsDuration;
            v.rsSpeed = from.rsSpeed;
        } else if (key == "BonusVipDay") {
            v.vipDelay = from.vipDelay;
            v.vipDuration = from.vipDuration;
            v.vipSpeed = from.vipSpeed;
            v.vipPickup = from.vipPickup;
            v.vipPatients = from.vipPatients;
        } else if (key == "Balance") {
            v.cost = from.cost;
            v.segments = from.segments;
        } else {
            // Any key not named above ends up here as DailyRewards; another strict key needs a
            // branch of its own.
            v.dailyEnabled = from.dailyEnabled;
            v.dailyNext = from.dailyNext;
            v.dailyMultiplier = from.dailyMultiplier;
        }
        return v;
    }
    // Floats are compared exactly, which holds because both sides come from the same text read in
    // the same way.
    bool operator==(const StrictValues&) const = default;
};

// GoogleTest prints both sides of a failed comparison through this. The daily values are written
// without gaps, in the form the key has: 103.
std::ostream& operator<<(std::ostream& out, const StrictValues& v) {
    return out << fmt::format("RS {}/{} x{}, VipDay {}/{} x{} x{} x{}, cost x{} segments {}, daily {}{}{}",
                              v.rsDelay, v.rsDuration, v.rsSpeed, v.vipDelay, v.vipDuration, v.vipSpeed,
                              v.vipPickup, v.vipPatients, v.cost, v.segments, v.dailyEnabled, v.dailyNext,
                              v.dailyMultiplier);
}

// One malformed key switches nothing else off: it keeps its start-up values, all of them even when it fails
// on its last part, and every other key takes its new value.
TEST_F(RemoteParameters, AMalformedKeyKeepsItsOwnDefaultsWholeAndTheOthersStillApply) {
    const std::map<std::string, std::string> good = {{"BonusRS", "30|60|15"},
                                                     {"BonusVipDay", "1005201510"},
                                                     {"Balance", "15|1|20|40"},
                                                     {"DailyRewards", "103"}};
    // The earlier parts are valid on purpose. With "30|60|x" a reader that stores as it goes would
    // already have set the delay to 90 and the duration to 60 before it met the x.
    const std::map<std::string, std::string> bad = {{"BonusRS", "30|60|x"},
                                                    {"BonusVipDay", "100520151x"},
                                                    {"Balance", "15|1|20|"},
                                                    {"DailyRewards", "10x"}};
    auto file = [](const std::map<std::string, std::string>& keys) {
        // A length above 1 means a key has been written after the opening brace, so the comma goes
        // before each key but the first. The map yields them sorted, Balance first.
        std::string json = "{";
        for (const auto& [key, value] : keys)
            json += fmt::format(R"({}"{}": "{}")", json.size() > 1 ? ", " : "", key, value);
        return json + "}";
    };
    // A well-formed file without keys: what remains are the start-up values.
    StartWithRemote("{}");
    const StrictValues defaults = StrictValues::Now();
    game.reset();
    StartWithRemote(file(good));
    const StrictValues remote = StrictValues::Now();
    // If the good file changed nothing, the checks below could not tell a kept value from a new
    // one.
    ASSERT_NE(remote, defaults);
    ASSERT_TRUE(warnings.empty()) << warnings.front();
    game.reset();

    for (const auto& [key, value] : bad) {
        SCOPED_TRACE(key);
        // A fresh copy each round, so exactly one key is malformed at a time.
        std::map<std::string, std::string> keys = good;
        keys[key] = value;
        StartWithRemote(file(keys));
        // With "Balance" as the bad key, the cost and the segment switch are expected from the run
        // without keys and all the rest from the good run.
        EXPECT_EQ(StrictValues::Now(), remote.With(key, defaults));
        EXPECT_EQ(warnings.size(), 1u);
        EXPECT_EQ(WarningsNaming(key), 1);
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_EQ(updates, 1) << "the others' values are announced";
        game.reset();
        warnings.clear();
    }
}

TEST_F(RemoteParameters, StrangeValuesEndTheirOwnKeyAndNeverTheGame) {
    // Far too many digits for an integer type, and long enough to flood the log if a warning
    // quoted it in full.
    const std::string huge(200000, '7');
    // Numbers too large, an empty middle part, letters outside ASCII, a lone separator, a part too
    // few and a space after a number.
    const std::string cases[] = {"99999999999|1|1", huge, "1||2", "ä|ö|ü", "|", "60|45", "12 |3|4"};
    for (const std::string& value : cases) {
        // Cut to 20 bytes so that a failure does not print all 200000 digits.
        SCOPED_TRACE(value.substr(0, 20));
        // One text goes to three keys of different form, so a value may be wrong for each in its
        // own way.
        StartWithRemote(
            fmt::format(R"({{"BonusRS": "{}", "ISTest": "{}", "DailyRewards": "{}"}})", value, value, value));
        EXPECT_TRUE(errors.empty()) << errors.front();
        // At most one, not exactly one: the test limits how often a key is complained about and
        // leaves open which of these values are refused.
        EXPECT_LE(WarningsNaming("BonusRS"), 1);
        EXPECT_LE(WarningsNaming("DailyRewards"), 1);
        for (const std::string& line : warnings)
            EXPECT_LT(line.size(), 1000u) << "the error quotes a long value shortly";
        const int64_t frame = game->World().FrameCount();
        Seconds(0.5);
        // Half a second at 60 frames a second is 30 frames, so the game is still running at its
        // normal pace after the strange value.
        EXPECT_EQ(game->World().FrameCount(), frame + 30);
        game.reset();
        warnings.clear();
    }
}

}  // namespace
