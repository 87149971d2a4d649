/*
 * Reads the system clock and the machine's time zone.
 */
#include "engine/core/time.h"

#include <ctime>

namespace engine {

double WallClock::NowUtc() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

int64_t WallClock::UtcOffsetSeconds(double utcSeconds) const {
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    // Seconds east of UTC, daylight saving included: 3600 for UTC+1.
    return local.tm_gmtoff;
}

}  // namespace engine
