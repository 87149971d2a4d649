// The local notifications over days: when each is due, moved out of the night, dropped and scheduled again,
// and what opening the game from one does.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/device/device.h"
#include "engine/device/notifications.h"
#include "progression/boosters/in_game_bonuses.h"
#include "progression/calendar/player_static_data.h"
#include "progression/notifications/push_event_functions.h"
#include "progression/notifications/push_manager.h"
#include "support/progression_fixture.h"
#include "support/world_fixture.h"
#include "ui/overlays/offline_income_overlay.h"

namespace {

using engine::device::Device;

constexpr double kMinute = 60;
constexpr double kHour = 3600;

// Looks at notifications from two sides: the device's pending list, which says what will be
// delivered, and the record stored under each uid, which outlives a run. The tests move the clock,
// restart or pause the game, and then compare both.
class LocalNotifications : public testing_support::ProgressionTest {
protected:
    /// When the pending notification of that uid is delivered, or -1.
    double PendingAt(const std::string& uid) {
        const auto pending = Device::Notifications().Pending();
        // Finding the text at position 0 means the data starts with it. The bar belongs to the
        // match, so a uid that merely begins with the same letters is not taken for this one.
        const auto it = std::find_if(
            pending.begin(), pending.end(),
            [&](const engine::device::PendingNotification& n) { return n.data.rfind(uid + "|", 0) == 0; });
        // No real delivery time here is negative, so the tests check for "below 0" when nothing
        // should be pending.
        return it == pending.end() ? -1 : it->deliverAt;
    }
    // PendingAt stops at the first match and cannot notice a duplicate, so the tests that schedule
    // again also count.
    int PendingCount(const std::string& uid) {
        int n = 0;
        for (const auto& pending : Device::Notifications().Pending())
            n += pending.data.rfind(uid + "|", 0) == 0;
        return n;
    }
    bool HasRecord(const std::string& uid) {
        return Prefs().HasKey(AbstractPushEventFunctions::kRecordPrefix + uid);
    }
};

TEST_F(LocalNotifications,
       TheDailyReminderComesAtTheFirstStartsTimeTomorrowAndTheCallFourHoursAfterOutOfTheNight) {
    StartAt(Utc(2027, 5, 3, 23, 30));
    Seconds(1);
    // Brings the clock to about a minute before noon on 10 May. The reminder still uses 23:30, the
    // time of the very first start, and not the time of this one.
    RestartAfter(Utc(2027, 5, 10, 12) - Utc(2027, 5, 3, 23, 30) - 60);
    Seconds(1);
    // Tomorrow at 23:30 is in the quiet hours: 12 hours later. The call, 03:30, likewise.
    EXPECT_DOUBLE_EQ(PendingAt("dailyReward"), Utc(2027, 5, 12, 11, 30));
    // 23:30 on 11 May plus 4 hours is 03:30 on the 12th, and 12 hours more make 15:30. The call is
    // counted from the unmoved reminder: from 11:30 it would also come out at 15:30, but without
    // needing a move of its own.
    EXPECT_DOUBLE_EQ(PendingAt("emergencyCall"), Utc(2027, 5, 12, 15, 30));
    EXPECT_EQ(PendingCount("dailyReward"), 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(LocalNotifications, RecordsKeptFromTheLastRunAreScheduledAgainOnce) {
    StartAt(Utc(2027, 5, 10, 12));
    Seconds(1);
    const double daily = PendingAt("dailyReward");
    ASSERT_GT(daily, 0);
    RestartAfter(30 * kMinute);
    Seconds(1);
    // Noon tomorrow stays noon tomorrow although this start is at 12:30, and the counts below show
    // that the kept record replaced nothing and doubled nothing.
    EXPECT_DOUBLE_EQ(PendingAt("dailyReward"), daily);
    EXPECT_EQ(PendingCount("dailyReward"), 1);
    EXPECT_EQ(PendingCount("emergencyCall"), 1);
}

TEST_F(LocalNotifications, AReminderDueTodayOrOnADayGoneIsDroppedAndTomorrowsScheduled) {
    StartAt(Utc(2027, 5, 10, 12));
    Seconds(1);
    ASSERT_DOUBLE_EQ(PendingAt("dailyReward"), Utc(2027, 5, 11, 12));
    ASSERT_DOUBLE_EQ(PendingAt("emergencyCall"), Utc(2027, 5, 11, 16));
    // One return to the game: when it happens, and when the reminder and the call must then be
    // due.
    struct Back {
        double at, daily, call;
        const char* what;
    };
    // The rows build on each other, since the clock is never set back. The first return is at
    // 09:00, three hours before that day's reminder, which gives way to the one on the 12th; the
    // second comes after the 12th has passed, so the next is on the 15th.
    const Back backs[] = {
        {Utc(2027, 5, 11, 9), Utc(2027, 5, 12, 12), Utc(2027, 5, 12, 16), "today's, not yet delivered"},
        {Utc(2027, 5, 14, 15), Utc(2027, 5, 15, 12), Utc(2027, 5, 15, 16), "a day gone, not it again"},
    };
    for (const Back& back : backs) {
        // Measured from the present clock, because starting and running the game has already moved
        // it.
        RestartAfter(back.at - Clock().NowUtc());
        Seconds(1);
        EXPECT_DOUBLE_EQ(PendingAt("dailyReward"), back.daily) << back.what;
        EXPECT_DOUBLE_EQ(PendingAt("emergencyCall"), back.call) << back.what;
        EXPECT_EQ(PendingCount("dailyReward"), 1) << back.what;
        EXPECT_EQ(PendingCount("emergencyCall"), 1) << back.what;
    }
}

TEST_F(LocalNotifications, TheIncomeReminderComesSeventyMinutesAfterLeavingAndGoesWhenThePlayerIsBack) {
    StartAt(Utc(2027, 5, 10, 21));
    Seconds(1);
    game->SetPaused(true);
    // 21:00 plus 70 minutes is 22:10, which the quiet hours move by 12 hours to 10:10 the next
    // morning.
    EXPECT_DOUBLE_EQ(PendingAt("getYourIncome"), Utc(2027, 5, 11, 10, 10)) << "22:10 is in the night";
    Clock().Advance(30 * kMinute);
    game->SetPaused(false);
    Seconds(0.1);
    // Back after 30 minutes, before the reminder was due: both the pending notification and its
    // record have to go.
    EXPECT_LT(PendingAt("getYourIncome"), 0);
    EXPECT_FALSE(HasRecord("getYourIncome"));
    EXPECT_GT(PendingAt("dailyReward"), 0) << "the others are scheduled again";
}

TEST_F(LocalNotifications, AnIncomeReminderLeftFromARunEndedInTheBackgroundGoesWhenTheGameStartsAgain) {
    StartAt(Utc(2027, 5, 10, 12));
    Seconds(1);
    game->SetPaused(true);
    ASSERT_TRUE(HasRecord("getYourIncome"));
    // There is no SetPaused(false) before the restart, so the return from the background never
    // happens and the new run has to clear the record itself.
    RestartAfter(20 * kMinute);  // closed while away, started again before the reminder was due
    Seconds(1);
    EXPECT_FALSE(HasRecord("getYourIncome"));
    EXPECT_LT(PendingAt("getYourIncome"), 0) << "the player is in the game";
    EXPECT_GT(PendingAt("dailyReward"), 0) << "the others are kept";
}

TEST_F(LocalNotifications, AfterAnIncomeReminderWasDeliveredNoOtherComesThatDay) {
    StartAt(Utc(2027, 5, 10, 21));
    Seconds(1);
    game->SetPaused(true);
    // The reminder was due at 10:10, so by 11:00 it has been delivered. Coming back then stores
    // the time of last use, which is checked below.
    Clock().Set(Utc(2027, 5, 11, 11));
    game->SetPaused(false);
    Seconds(0.1);
    EXPECT_TRUE(PlayerStaticData::LoadDateTime(GetYourIncomePushEventFunctions::kLastUse));
    // Leaving again at 12:00 on the same day must schedule nothing, while leaving on the 12th
    // must.
    Clock().Advance(kHour);
    game->SetPaused(true);
    EXPECT_LT(PendingAt("getYourIncome"), 0);
    game->SetPaused(false);
    Clock().Set(Utc(2027, 5, 12, 15));
    game->SetPaused(true);
    EXPECT_GT(PendingAt("getYourIncome"), 0) << "the next day it comes again";
    game->SetPaused(false);
}

TEST_F(LocalNotifications, OpeningDataIsHandedOnOnlyWhenItSplitsInTwo) {
    StartAt(Utc(2027, 5, 10, 12));
    Seconds(1);
    // Cut at the bars, "dailyReward" gives one part, "dailyReward|a|b" three and "dailyReward|"
    // two, the second empty. "emergencyCall|" also gives two, but it belongs to the other event
    // and must leave the daily reward's key alone.
    for (const auto& [data, used] : {std::pair{"dailyReward", false}, std::pair{"dailyReward|a|b", false},
                                     std::pair{"emergencyCall|", false}, std::pair{"dailyReward|", true}}) {
        // Cleared each round, so that a key found afterwards was written by this start.
        Prefs().DeleteKey(DailyRewardPushEventFunctions::kLastUsed);
        RestartAfter(kMinute, data);
        Seconds(1);
        EXPECT_EQ(Prefs().HasKey(DailyRewardPushEventFunctions::kLastUsed), used) << data;
    }
}

TEST_F(LocalNotifications, TheEmergencyCallStartsTheVipDayOnlyOnceTheStartWindowsHaveClosed) {
    StartAt(Utc(2027, 5, 10, 12));
    Seconds(1);
    RestartAfter(3 * 3600, "emergencyCall|");  // the offline income window comes first
    Seconds(2.5);
    ASSERT_TRUE(Shown<OfflineIncomeOverlay>());
    EXPECT_FALSE(InGameBonuses::IsRunning(InGameBonuses::kVipDay));
    Seconds(2.5);
    // Closing the income window is what lets the day start; until then the booster has to wait,
    // however long the window stays open.
    Press(Gui().Get<OfflineIncomeOverlay>()._noThanksButton);
    Seconds(0.5);
    EXPECT_TRUE(InGameBonuses::IsRunning(InGameBonuses::kVipDay)) << "the level's boosters start it";

    // A minute away brings no income window, so the start only has to wait for that decision,
    // which falls between 1.5 and 2.5 seconds in.
    RestartAfter(60, "emergencyCall|");
    Seconds(1.5);
    EXPECT_FALSE(InGameBonuses::IsRunning(InGameBonuses::kVipDay)) << "the absence is not decided yet";
    Seconds(1);
    EXPECT_TRUE(InGameBonuses::IsRunning(InGameBonuses::kVipDay))
        << "too short for income: the windows are done, and the day starts";
}

TEST_F(LocalNotifications, DroppingWhatHasNoRecordDoesNothing) {
    StartAt(Utc(2027, 5, 10, 12));
    Seconds(1);
    ASSERT_EQ(PushManager::I()->_pushes.size(), 3u);
    // The income reminder is taken by its place, third in the list, so changing the order of the
    // pushes breaks this test.
    AbstractPushEventFunctions* income = PushManager::I()->_pushes[2].eventClass.Get();
    ASSERT_NE(income, nullptr);
    ASSERT_FALSE(HasRecord("getYourIncome"));
    int passes = 0;
    // Counts the passes of rescheduling. Dropping a notification that has no record must not set
    // one off.
    AbstractPushEventFunctions::reinitializeEvent().Subscribe([&passes](bool) { ++passes; });
    income->UnregisterNotification();
    EXPECT_EQ(passes, 0);
    EXPECT_GT(PendingAt("dailyReward"), 0);
}

class QuietHours : public testing_support::WorldTest {};

TEST_F(QuietHours, MoveTheNightOnByTwelveHours) {
    world->SetClock(std::make_unique<engine::ManualClock>(0, 2 * 3600));
    // Local clock times (the clock runs two hours ahead of UTC) and where they go.
    const std::pair<double, double> times[] = {{21 * kHour + 59 * kMinute, 21 * kHour + 59 * kMinute},
                                               {22 * kHour, 34 * kHour},
                                               {24 * kHour, 36 * kHour},
                                               {33 * kHour + 59 * kMinute, 45 * kHour + 59 * kMinute},
                                               {34 * kHour, 34 * kHour}};
    // The quiet hours run from 22:00 up to, but not including, 10:00. They are 12 hours long, so a
    // move of 12 hours always lands outside them: 22:00 becomes 10:00, and 09:59 becomes 21:59.
    // Hours above 24 are on the next day.
    for (const auto& [local, safe] : times) {
        // The function takes UTC, so the two hours are taken off before the call and put back for
        // the comparison.
        const PlayerDate moved = TimeRespectsManager::ConvertToSafeTime({local - 2 * kHour});
        EXPECT_DOUBLE_EQ(moved.utc + 2 * kHour, safe) << local / kHour << " h";
    }
}

}  // namespace
