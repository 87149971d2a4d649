// The stored form of a date, and local days on an injected clock.

#include <gtest/gtest.h>

#include <iomanip>

#include "engine/scene/world.h"
#include "progression/calendar/player_dates.h"
#include "progression/calendar/player_static_data.h"
#include "support/world_fixture.h"

namespace {

// Gives each test a clock that moves only when told to, which is also why the tests may cast the
// world's clock to ManualClock.
class PlayerDates : public testing_support::WorldTest {
protected:
    void SetUp() override {
        // The base has to run first, because the world is used on the next line.
        WorldTest::SetUp();
        world->SetClock(std::make_unique<engine::ManualClock>());
    }
};

TEST_F(PlayerDates, ALocalDateIsItsUtcTicksSinceYearOneWithTheTopBitSet) {
    // 1970-01-01 is 621355968000000000 ticks after 0001-01-01; with bit 63 set the number is negative.
    EXPECT_EQ(player_dates::ToText({0}), "-8602016068854775808");
    const PlayerDate date{1'800'000'000.25};
    const std::optional<PlayerDate> back = player_dates::FromText(player_dates::ToText(date));
    ASSERT_TRUE(back);
    // A tick is 100 nanoseconds, so the round trip may lose a fraction of a second but nothing
    // near this limit.
    EXPECT_NEAR(back->utc, date.utc, 1e-4);
}

TEST_F(PlayerDates, AUtcOrUnstatedDateIsReadInItsKind) {
    constexpr int64_t kEpochTicks = 621'355'968'000'000'000;
    static_cast<engine::ManualClock&>(world->Clock()).SetOffset(2 * 3600);
    // Bit 62 marks the ticks as UTC, so the two-hour offset is not applied and the epoch reads as
    // 0. With neither bit set, the same ticks mean midnight local time, which is 7200 s earlier in
    // UTC.
    const std::optional<PlayerDate> utc =
        player_dates::FromText(std::to_string(kEpochTicks | (int64_t{1} << 62)));
    ASSERT_TRUE(utc);
    EXPECT_DOUBLE_EQ(utc->utc, 0);
    const std::optional<PlayerDate> local = player_dates::FromText(std::to_string(kEpochTicks));
    ASSERT_TRUE(local);
    EXPECT_DOUBLE_EQ(local->utc, -2 * 3600.0) << "a clock time of no stated kind is local";
}

TEST_F(PlayerDates, ADateStoredNowIsReadBackAndOneAfterNowIsNone) {
    auto& clock = static_cast<engine::ManualClock&>(world->Clock());
    // Clock times between whole ticks, which the stored form rounds up or down.
    for (const double at :
         {1'800'000'000.0, 1'800'000'000.3, 1'800'000'000.0166667, 1'812'345'678.987654321}) {
        clock.Set(at);
        PlayerStaticData::SaveCurrentTime("stamp");
        // Rounding can put the stored stamp a fraction of a tick after the present, and it must
        // still load at once. A stamp a whole frame ahead, as further down, is refused.
        EXPECT_TRUE(PlayerStaticData::LoadDateTime("stamp")) << std::setprecision(17) << at;
        clock.Advance(1.0 / 60);
        EXPECT_TRUE(PlayerStaticData::LoadDateTime("stamp"))
            << "a frame later, " << std::setprecision(17) << at;
        clock.Set(at - 1.0 / 60);
        EXPECT_FALSE(PlayerStaticData::LoadDateTime("stamp"))
            << "the clock set back, " << std::setprecision(17) << at;
    }
}

TEST_F(PlayerDates, TextThatIsNotADateIsNone) {
    // Each text fails in its own way: a letter after digits, a leading space that lenient parsers
    // skip, a number too big for 64 bits, and one that fits but lies past the last date that ticks
    // can express.
    for (const char* text : {"", "-", "12a", " 12", "99999999999999999999", "4611686018427387903", "1.5"})
        EXPECT_FALSE(player_dates::FromText(text)) << '"' << text << '"';
}

TEST_F(PlayerDates, DaysAndClockTimesAreTheLocalOnes) {
    auto& clock = static_cast<engine::ManualClock&>(world->Clock());
    clock.SetOffset(3 * 3600);
    clock.Set(86400.0 * 100 + 22 * 3600);  // 22:00 UTC is 01:00 the next local day
    const PlayerDate now = player_dates::Now();
    EXPECT_EQ(player_dates::LocalDay(now), 101);
    EXPECT_DOUBLE_EQ(player_dates::LocalSecondOfDay(now), 3600);
    // It is 01:00 local time, 3600 s into the day: 3599 s ago was one second after midnight, and
    // 3601 s ago was still yesterday.
    EXPECT_TRUE(player_dates::IsToday({now.utc - 3599}));
    EXPECT_FALSE(player_dates::IsToday({now.utc - 3601}));
    EXPECT_DOUBLE_EQ(player_dates::AddDays(now, 2).utc, now.utc + 2 * 86400);
}

TEST(TeleportIncome, IsTheTimeAwayTimesTheStaffsShareInSinglePrecision) {
    // 3 × 0.06 in single precision is 0.17999999…, so 600 s at 50 a patient pays 1619, not 1620.
    EXPECT_EQ(PlayerStaticData::TeleportIncome(600, 3, 50), 1619);
    EXPECT_EQ(PlayerStaticData::TeleportIncome(600, 0, 50), 0) << "no staff, no income";
    // A NaN has to be caught before the result becomes an integer, since C++ leaves that
    // conversion undefined.
    EXPECT_EQ(PlayerStaticData::TeleportIncome(600, 3, std::nan("")), 0) << "no room bought";
    EXPECT_EQ(PlayerStaticData::TeleportIncome(-600, 3, 50), 0) << "a clock set back";
}

}  // namespace
