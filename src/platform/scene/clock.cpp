/*
 * Reads wall time and the local offset from the system, or repeats the values that a manual clock
 * was given.
 */
#include "platform/scene/clock.h"

#include <chrono>
#include <ctime>

#include "platform/math.h"

namespace sudsway::platform {

std::int64_t SystemClock::UnixMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t ManualClock::UnixMilliseconds() const {
    // Parts of a millisecond are dropped.
    return TruncateToInt64(unixSeconds * 1000);
}

int SystemClock::UtcOffsetSeconds(std::int64_t unixSeconds) const {
    const std::time_t moment = unixSeconds;
    std::tm local{};
    // A moment that cannot be converted counts as UTC.
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

}  // namespace sudsway::platform
