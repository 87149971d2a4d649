// The start-up windows as a returning player meets them: the daily reward first, then the offline income,
// then the sign that both are done; each paid once, whatever the clock and the stored dates say.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/device/device.h"
#include "engine/device/local_adverts.h"
#include "hospital/config/game_configs.h"
#include "hospital/config/game_level_config.h"
#include "progression/calendar/player_static_data.h"
#include "support/progression_fixture.h"
#include "ui/overlays/daily_reward_overlay.h"
#include "ui/overlays/offline_income_overlay.h"

namespace {

using engine::device::Device;

// Both are in seconds, the unit of RestartAfter and Clock().Advance, so kDay is 86400.
constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

// SetUp plays a complete first run, so the dates are stamped and the profile exists before a test
// begins. Most tests then use RestartAfter to come back later on the same profile, which makes
// them a returning player.
class StartWindows : public testing_support::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        StartAt(Utc(2027, 5, 3, 9));
        // Longer than the two seconds the windows wait, so a window that wrongly opens on the
        // first run would be up by now.
        Seconds(3);
    }
    // These are looked up at each call because a restart builds the game anew. A reference kept
    // from before it would point into the old run.
    PlayerStaticData& Calendar() { return *PlayerStaticData::i(); }
    DailyRewardOverlay& Daily() { return Gui().Get<DailyRewardOverlay>(); }
    OfflineIncomeOverlay& Offline() { return Gui().Get<OfflineIncomeOverlay>(); }
    const GameLevelConfig& Tuning() { return *GameConfigs::i()->GetGameConfig(); }
    // A missing key reads as 0, the same as a player who has taken no day.
    int Gained() { return Prefs().GetInt(PlayerStaticData::kGainedDailyRewards, 0); }
    void CloseAdvert(double afterSeconds) {
        Seconds(afterSeconds);
        Device::Adverts().CloseShowing();
        Seconds(0.5);
    }
};

TEST_F(StartWindows, TheFirstRunOpensNoWindowAndIsDoneAtOnce) {
    EXPECT_FALSE(Shown<DailyRewardOverlay>());
    EXPECT_FALSE(Shown<OfflineIncomeOverlay>());
    EXPECT_TRUE(Calendar().IsAllStartWindowsClosed());
    const std::string first = Prefs().GetString(PlayerStaticData::kFirstStartDate);
    // The ASSERT protects the next line, which reads the first character.
    ASSERT_FALSE(first.empty());
    // The date is kept as the text of a signed 64-bit number, where a set top bit makes the value
    // negative.
    EXPECT_EQ(first[0], '-') << "a local date is written with its top bit set";
    EXPECT_TRUE(Prefs().HasKey(PlayerStaticData::kLastDailyRewardDate)) << "stamped as 0 days ago";
    EXPECT_TRUE(errors.empty());
}

TEST_F(StartWindows, TheyWaitForTheLevelToBePlayedAndNeverOpenOverTheLobby) {
    // The time is read before the game goes away, and the next start is worked out from it.
    const double now = Clock().NowUtc();
    game->Quit();
    game.reset();
    // StartAt is used here in place of RestartAfter because its last argument, false, leaves the
    // game waiting in the lobby.
    StartAt(now + kDay + kHour, std::nullopt, false);
    // Ten seconds is far beyond the usual delay, so a window that counted from the load would have
    // opened over the lobby.
    Seconds(10);
    ASSERT_TRUE(Shown<LobbyOverlay>());
    EXPECT_FALSE(Calendar().IsInitialized());
    EXPECT_FALSE(Shown<DailyRewardOverlay>()) << "not over the lobby";
    EXPECT_FALSE(Shown<OfflineIncomeOverlay>());

    TouchTheStick();
    Seconds(.5);
    EXPECT_FALSE(Shown<LobbyOverlay>());
    EXPECT_TRUE(Calendar().IsInitialized());
    // Together with the half second above this makes 2.4 s since the stick was touched. The delay
    // counts from that touch, not from the load ten seconds earlier.
    Seconds(1.9);
    ASSERT_TRUE(Shown<DailyRewardOverlay>()) << "two seconds after the level is played";
    EXPECT_EQ(Daily().CurrentDay(), 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(StartWindows, ADayLaterTheDailyRewardComesFirstAndTheOfflineIncomeAfterIt) {
    // The extra hour puts the absence safely past a full day, so the daily reward is due, and it
    // is long enough for the offline income too.
    RestartAfter(kDay + kHour);
    // The two checks enclose the delay: still closed at 1.9 s, open at 2.4 s.
    Seconds(1.9);
    EXPECT_FALSE(Shown<DailyRewardOverlay>()) << "two seconds after the level loads";
    Seconds(0.5);
    ASSERT_TRUE(Shown<DailyRewardOverlay>());
    EXPECT_EQ(Daily().CurrentDay(), 1);
    EXPECT_FALSE(Calendar().IsAllStartWindowsClosed());

    const int cash = PlayerMoney::Money();
    Press(Daily()._claimButton);
    // The day is stored at the press, well before the cash arrives. A game that dies in between
    // could lose the cash but could not claim the same day twice.
    EXPECT_EQ(Gained(), 1) << "the day is taken with the claim, before its reward lands";
    Seconds(1.0);
    EXPECT_EQ(PlayerMoney::Money(), cash) << "the cash counts when its icons land";
    Seconds(1.5);
    // The table is indexed by the day itself, so day 1 is entry 1.
    EXPECT_EQ(PlayerMoney::Money(), cash + Tuning().dailyRewardsByDays[1].value);
    Seconds(1.2);
    EXPECT_FALSE(Shown<DailyRewardOverlay>());
    ASSERT_TRUE(Shown<OfflineIncomeOverlay>()) << "half a second after the daily window";
    EXPECT_EQ(Offline().Reward(), Tuning().offlineIncomePerRooms[1]);
    EXPECT_EQ(Gained(), 1) << "counted once";

    Seconds(2.5);
    const int before = PlayerMoney::Money();
    Press(Offline()._noThanksButton);
    // Read straight after the press: unlike the daily cash, this sum does not wait for icons to
    // land.
    EXPECT_EQ(PlayerMoney::Money(), before + Tuning().offlineIncomePerRooms[1]);
    Seconds(0.5);
    EXPECT_TRUE(Calendar().IsAllStartWindowsClosed());

    // An hour is too short for the daily reward, because the day now counts from the claim and not
    // from the first run.
    RestartAfter(kHour);
    Seconds(3);
    EXPECT_FALSE(Shown<DailyRewardOverlay>()) << "the next day is a day after this claim";
    EXPECT_TRUE(errors.empty());
}

TEST_F(StartWindows, ADailyWindowThatCannotOpenAfterItsDelayStillLetsTheSequenceGoOn) {
    RestartAfter(kDay + kHour);
    // The day was due when asked, and is gone by the time the window would open.
    GameConfigs::i()->GetGameConfig()->dailyRewardsByDays.resize(1);
    // The table now holds entry 0 alone, so day 1 is gone when the delay runs out. If the sequence
    // waited for a window that never showed, the offline income would never come.
    Seconds(3);
    EXPECT_FALSE(Shown<DailyRewardOverlay>());
    EXPECT_EQ(Gained(), 0) << "no day is taken for a window never shown";
    ASSERT_TRUE(Shown<OfflineIncomeOverlay>()) << "the offline income follows all the same";
    Seconds(2.5);
    Press(Offline()._noThanksButton);
    Seconds(0.5);
    EXPECT_TRUE(Calendar().IsAllStartWindowsClosed());
    EXPECT_TRUE(errors.empty());
}

TEST_F(StartWindows, APauseBehindTheDailyWindowKeepsTheAbsenceThatStartedTheRun) {
    RestartAfter(kDay + kHour);
    Seconds(2.5);
    ASSERT_TRUE(Shown<DailyRewardOverlay>());
    // A pause and an instant return look like an absence of no length. If that replaced the 25
    // hours the run began with, no offline income would be left to pay.
    game->SetPaused(true);
    game->SetPaused(false);
    Press(Daily()._claimButton);
    // Four seconds cover the landing of the cash, the closing of the window and the half-second
    // gap before the next one.
    Seconds(4);
    EXPECT_TRUE(Shown<OfflineIncomeOverlay>());
}

TEST_F(StartWindows, OneAbsencePaysOnceEvenWhenTheGameDiesAfterThePayment) {
    // Two hours is enough for the offline income but not for the daily reward, so the offline
    // window comes up alone.
    RestartAfter(2 * kHour);
    Seconds(2.5);
    ASSERT_TRUE(Shown<OfflineIncomeOverlay>());
    Seconds(2.5);
    // Moves the clock on after the window has opened. A stamp written at the start or at the
    // opening would now be at least ten seconds behind the one expected below.
    Clock().Advance(10);
    Press(Offline()._noThanksButton);
    const std::optional<PlayerDate> stamped = PlayerStaticData::LoadDateTime(PlayerStaticData::kLastQuitTime);
    ASSERT_TRUE(stamped);
    EXPECT_DOUBLE_EQ(stamped->utc, Clock().NowUtc()) << "the absence ends with its payment";
    EXPECT_TRUE(Prefs().SaveRequested()) << "and reaches the disk with this frame";
}

TEST_F(StartWindows, AnAbsenceOfExactlyTheTuningIsNotPaidAndOneSecondMoreIs) {
    // The limit is 3600 s and it is exclusive: 3600 pays nothing and 3601 opens the window.
    for (const auto& [away, opens] : {std::pair{3600.0, false}, std::pair{3601.0, true}}) {
        RestartAfter(away);
        Seconds(3);
        EXPECT_EQ(Shown<OfflineIncomeOverlay>(), opens) << away << " s away";
        EXPECT_TRUE(Calendar().IsAllStartWindowsClosed() != opens);
        // Taking the payment finishes the sequence for the case that opened a window; the other
        // case has nothing to press.
        if (opens) Press(Offline()._noThanksButton);
        Seconds(1);
    }
}

TEST_F(StartWindows, AClockSetBackPaysNothingAndBlocksNothingOnceItIsRightAgain) {
    // A negative time starts the game three days before it was last left, so both stored dates lie
    // in the future.
    RestartAfter(-3 * kDay);
    Seconds(3);
    EXPECT_FALSE(Shown<DailyRewardOverlay>());
    EXPECT_FALSE(Shown<OfflineIncomeOverlay>()) << "a quit time ahead of the clock pays nothing";
    EXPECT_TRUE(Calendar().IsAllStartWindowsClosed());
    // This is about two hours after the first run, too soon for a day counted from there. The
    // reward can be due only if it is counted from a date stamped while the clock was back.
    RestartAfter(3 * kDay + 2 * kHour);
    Seconds(2.5);
    EXPECT_TRUE(Shown<DailyRewardOverlay>()) << "the day is due again once the clock is right";
    EXPECT_TRUE(errors.empty());
}

TEST_F(StartWindows, AMalformedRemoteValueLeavesTheStartUpWindowsAndTheTeleportIncomeOn) {
    const std::pair<const char*, const char*> malformed[] = {
        {"BonusRS", "x"}, {"BonusVipDay", "90601505xx"}, {"Balance", "10|0|20"}, {"DailyRewards", "1"}};
    for (const auto& [key, value] : malformed) {
        SCOPED_TRACE(key);
        // A good DailyRewards value travels with each of the other malformed keys, to prove that
        // one bad value does not throw away its neighbours. It is left out when DailyRewards is
        // itself the bad one.
        const bool dailyGood = std::string(key) != "DailyRewards";
        // Doubled braces print as single ones, so the first case writes {"BonusRS": "x",
        // "DailyRewards": "104"}. The 4 at the end is the multiplier checked below.
        WriteProfileFile("remote-config.json", fmt::format(R"({{"{}": "{}"{}}})", key, value,
                                                           dailyGood ? R"(, "DailyRewards": "104")" : ""));
        RestartAfter(kDay + kHour);
        Seconds(2.5);
        // This holds for the malformed DailyRewards as well: the value is ignored and the reward
        // stays on.
        ASSERT_TRUE(Shown<DailyRewardOverlay>());
        if (dailyGood) {
            EXPECT_EQ(Tuning().dailyRewardsBaseRvMultiplier, 4) << "the good value applies";
        }
        Press(Daily()._claimButton);
        Seconds(4);
        ASSERT_TRUE(Shown<OfflineIncomeOverlay>());
        Seconds(2.5);
        Press(Offline()._noThanksButton);
        Seconds(0.5);
        EXPECT_TRUE(Calendar().IsAllStartWindowsClosed());
        GameParametersHub::LevelChanged(0, 1);
        EXPECT_TRUE(PlayerStaticData::LoadDateTime(std::string(PlayerStaticData::kSceneQuitTimePrefix) + "0"))
            << "the level change is followed";
        // The warnings are cleared at the end of each lap, so this counts the ones from this start
        // alone.
        EXPECT_EQ(WarningsNaming(key), 1);
        // The message after the check is built only when the check fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
        warnings.clear();
    }
}

TEST_F(StartWindows, ALevelLeftByTeleportIsStampedAndEveryOtherStartsUnvisited) {
    // "-1" is the stored mark for a level that has not been left yet.
    for (int level = 0; level < PlayerStaticData::kLevelsWithQuitTime; ++level)
        EXPECT_EQ(Prefs().GetString(PlayerStaticData::kSceneQuitTimePrefix + std::to_string(level)), "-1");
    GameParametersHub::LevelChanged(0, 1);
    EXPECT_TRUE(PlayerStaticData::LoadDateTime(std::string(PlayerStaticData::kSceneQuitTimePrefix) + "0"));
    // Ten minutes away gives the teleport income some time to count, so the refusal comes from the
    // rooms and not from an absence of zero.
    Clock().Advance(600);
    // Back to level 0, whose rooms have no staff: nothing earned, no window.
    EXPECT_FALSE(Calendar().ShowOfflineIncomeWindowFromTeleport(0.5f, 0));
    Seconds(1);
    EXPECT_FALSE(Shown<OfflineIncomeOverlay>());
}

// A plain TEST, because the StartWindows fixture would already have started the game before the
// remote value could be written.
TEST(DailyRewardsSwitch, OffRemotelyTheWindowNeverOpensAndNoDateIsWritten) {
    class Run : public testing_support::ProgressionTest {
    public:
        // The base class leaves TestBody pure, so the local class has to define it before an
        // object can be made. The steps are in Go, which calls SetUp and TearDown itself.
        void TestBody() override {}
        void Go() {
            SetUp();
            // The leading 0 switches the rewards off, which the check on dailyRewardsEnabled
            // confirms.
            WriteProfileFile("remote-config.json", R"({"DailyRewards": "012"})");
            StartAt(Utc(2027, 5, 3, 9));
            Seconds(3);
            EXPECT_EQ(GameConfigs::i()->GetGameConfig()->dailyRewardsEnabled, 0);
            EXPECT_FALSE(Prefs().HasKey(PlayerStaticData::kLastDailyRewardDate));
            // Three days would make a reward due if the switch were on.
            RestartAfter(3 * kDay);
            Seconds(3);
            EXPECT_FALSE(Shown<DailyRewardOverlay>());
            TearDown();
        }
    } run;
    run.Go();
}

// One stored state and what the next start makes of it. gained is text so that "none" can mean a
// key that was never written. currentDay is the day after the ones gained, so "6" gives 7, and it
// is compared only when the window opens.
struct StoredDay {
    const char* gained;
    const char* lastDate;
    bool opens;
    int currentDay;
};

// Named by what is stored, so that each case keeps its name from run to run.
void PrintTo(const StoredDay& day, std::ostream* out) {
    *out << "gained " << day.gained << ", date '" << day.lastDate << "'";
}

class StoredDays : public StartWindows, public ::testing::WithParamInterface<StoredDay> {};

TEST_P(StoredDays, ReadSafely) {
    Prefs().SetString(PlayerStaticData::kLastDailyRewardDate, GetParam().lastDate);
    // With "none" the key is left out altogether, which is a different start from a stored 0.
    if (std::string(GetParam().gained) != "none")
        Prefs().SetInt(PlayerStaticData::kGainedDailyRewards, std::stoi(GetParam().gained));
    // By this time a usable old date is due, so a window that stays closed comes from what was
    // stored and not from too short a wait.
    RestartAfter(kDay + kHour);
    Seconds(2.5);
    EXPECT_EQ(Shown<DailyRewardOverlay>(), GetParam().opens);
    if (GetParam().opens) {
        EXPECT_EQ(Daily().CurrentDay(), GetParam().currentDay);
    }
    EXPECT_TRUE(errors.empty());
}

// A stored date that does not parse or lies out of range counts as missing: stamped now, so not yet due.
INSTANTIATE_TEST_SUITE_P(Dates, StoredDays,
                         ::testing::Values(StoredDay{"none", "yesterday", false, 0},
                                           StoredDay{"none", "-86020160688547758080", false, 0},
                                           StoredDay{"none", "4611686018427387903", false, 0},
                                           StoredDay{"none", "12 34", false, 0},
                                           StoredDay{"2", "", false, 0}));
// A reward day past the end means finished; a negative one is day 1.
INSTANTIATE_TEST_SUITE_P(Days, StoredDays,
                         ::testing::Values(StoredDay{"99", "-8601855376854775808", false, 0},
                                           StoredDay{"6", "-8601855376854775808", true, 7},
                                           StoredDay{"7", "-8601855376854775808", false, 0},
                                           StoredDay{"-4", "-8601855376854775808", true, 1}));

}  // namespace
