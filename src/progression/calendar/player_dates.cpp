/*
 * Turns instants into local calendar days and into stored tick text, and back. Local readings add
 * the offset the world's clock gives for that same instant, then split the shifted seconds into
 * days and seconds of the day. ToText and FromText mirror each other up to rounding, but FromText
 * also takes text with neither kind bit.
 */
#include "progression/calendar/player_dates.h"

#include <charconv>
#include <cmath>

#include "engine/scene/world.h"

namespace player_dates {

namespace {
constexpr double kSecondsPerDay = 86400;
/// Seconds from 0001-01-01 to 1970-01-01.
constexpr int64_t kEpochSeconds = 62'135'596'800;
constexpr int64_t kTicksPerSecond = 10'000'000;
/// The last tick of 9999-12-31.
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
constexpr uint64_t kLocalBit = uint64_t{1} << 63;
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
constexpr uint64_t kUtcKind = uint64_t{1} << 62;

const engine::WallClock& Clock() {
    return engine::World::Current().Clock();
}

double LocalSeconds(PlayerDate date) {
    return date.utc + static_cast<double>(Clock().UtcOffsetSeconds(date.utc));
}
}  // namespace

PlayerDate Now() {
    return {Clock().NowUtc()};
}

int64_t LocalDay(PlayerDate date) {
    // Floor, not truncation, keeps times before 1970 on their own day: local second -1 belongs to
    // day -1, not 0.
    return static_cast<int64_t>(std::floor(LocalSeconds(date) / kSecondsPerDay));
}

double LocalSecondOfDay(PlayerDate date) {
    const double local = LocalSeconds(date);
    return local - std::floor(local / kSecondsPerDay) * kSecondsPerDay;
}

bool IsToday(PlayerDate date) {
    return LocalDay(date) == LocalDay(Now());
}

PlayerDate AddDays(PlayerDate date, int days) {
    // On the local clock: a change of offset in between keeps the time of day.
    const double local = LocalSeconds(date) + days * kSecondsPerDay;
    // The offset at the target is needed, yet looking it up takes an instant, so the old offset
    // gives a first guess. Noon local with the offset going from 3600 to 7200 is guessed at 11:00
    // UTC and ends at 10:00 UTC.
    const double guess = local - static_cast<double>(Clock().UtcOffsetSeconds(date.utc));
    return {local - static_cast<double>(Clock().UtcOffsetSeconds(guess))};
}

std::string ToText(PlayerDate date) {
    // The epoch itself, utc 0, gives 621,355,968,000,000,000 ticks.
    const double ticks = std::round((date.utc + static_cast<double>(kEpochSeconds)) * kTicksPerSecond);
    auto bits = static_cast<uint64_t>(std::clamp(ticks, 0.0, static_cast<double>(kMaxTicks)));
    return std::to_string(static_cast<int64_t>(bits | kLocalBit));
}

std::optional<PlayerDate> FromText(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    const auto bits = static_cast<uint64_t>(value);
    const auto ticks = static_cast<int64_t>(bits & kTicksMask);
    if (ticks > kMaxTicks) return std::nullopt;
    const double utc = static_cast<double>(ticks) / kTicksPerSecond - static_cast<double>(kEpochSeconds);
    if ((bits & kLocalBit) || (bits & kUtcKind)) return PlayerDate{utc};
    // A date of no stated kind reads as a local clock time.
    return PlayerDate{utc - static_cast<double>(Clock().UtcOffsetSeconds(utc))};
}

}  // namespace player_dates
