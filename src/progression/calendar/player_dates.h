#pragma once
// The dates the game keeps across runs. A date is an instant (seconds since the Unix epoch, UTC) read on the
// world's wall clock; calendar days and times of day are those of the local clock at that instant. In the
// store a date is the decimal text of a signed 64-bit number: 100-nanosecond ticks since 0001-01-01 UTC,
// with the top bit set for a local date (so the text of any date the game writes begins with a minus sign).
// Time away (since the last quit, reward, quest reset or level visit) is the difference of two instants,
// not of two local clock readings: a change of the clock's offset in between (summer time, a journey
// across zones) neither lengthens nor shortens an absence, and so neither pays for hours never spent away
// nor holds back a reward that is due.

#include <cstdint>
#include <optional>
#include <string>

struct PlayerDate {
    double utc = 0;

    friend bool operator==(PlayerDate, PlayerDate) = default;
};

namespace player_dates {

/// The wall clock's now.
PlayerDate Now();
/// Whole days since 1970-01-01 on the local calendar, and seconds since local midnight.
int64_t LocalDay(PlayerDate date);
double LocalSecondOfDay(PlayerDate date);
bool IsToday(PlayerDate date);
/// The same local clock time, a number of days later.
PlayerDate AddDays(PlayerDate date, int days);

std::string ToText(PlayerDate date);
/// None for text that is not a whole 64-bit decimal number, or for a date outside years 1 to 9999.
std::optional<PlayerDate> FromText(const std::string& text);

}  // namespace player_dates
