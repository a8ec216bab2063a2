/*
 * Formats a number of seconds as hours, minutes and seconds; negative and NaN input both give
 * 00:00:00.
 */
#include "platform/text/countdown.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/text/date_time.h"

namespace sudsway::platform {

std::string FormatCountdown(double seconds) {
    const TimeSpan left = std::max(TimeSpan::FromSeconds(seconds), TimeSpan());
    // hours() wraps at 24 and would show 90,000 seconds as 01 instead of 25.
    return fmt::format("{:02}:{:02}:{:02}", left.ticks() / kTicksPerHour, left.minutes(), left.seconds());
}

}  // namespace sudsway::platform
