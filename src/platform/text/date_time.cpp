/*
 * Does the calendar and clock arithmetic on counts of 100 ns ticks since the start of year 1.
 * Durations are built through Exact or Rounded, which clamp before they multiply, and DateTime
 * clamps its result to the years 1 to 9999. Calendar fields come from converting the tick count to
 * a chrono day, and StartOfMonth goes the other way. The current time and the local offset come
 * from the App's clock service, or from the system clock when there is none.
 */
#include "platform/text/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "platform/scene/app.h"
#include "platform/scene/clock.h"

namespace sudsway::platform {
namespace {

namespace chrono = std::chrono;
using Limits = std::numeric_limits<std::int64_t>;

// Days from 0001-01-01 to 1970-01-01, the distance between the zero of DateTime and that of
// chrono.
constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * kTicksPerDay;
constexpr std::int64_t kLastYear = 9999;

TimeSpan Exact(std::int64_t count, std::int64_t unit) {
    // Clamping the count first keeps the product in range: for seconds it stops at 922,337,203,685
    // either way.
    return TimeSpan(std::clamp(count, Limits::min() / unit, Limits::max() / unit) * unit);
}

/// The whole units are multiplied as integers, since a double cannot hold every tick of a long span.
TimeSpan Rounded(double count, std::int64_t unit) {
    if (std::isnan(count)) return {};
    double whole = 0;
    // The clamp keeps the cast below defined, even for infinity. For 1.5 seconds, whole gives
    // 10,000,000 ticks and the fraction 5,000,000; both parts carry the sign.
    const double fraction = std::modf(std::clamp(count, -0x1p62, 0x1p62), &whole);
    return Exact(static_cast<std::int64_t>(whole), unit) + TimeSpan(std::llround(fraction * unit));
}

const IClock& Clock() {
    static const SystemClock systemClock;
    // Looked up on every call, and only while an App exists to be asked.
    const IClock* provided = App::Exists() ? FindService<IClock>() : nullptr;
    return provided ? *provided : systemClock;
}

TimeSpan UtcOffsetAt(DateTime utc) {
    return Exact(Clock().UtcOffsetSeconds(utc.ToUnixSeconds()), kTicksPerSecond);
}

chrono::year_month_day CalendarDay(DateTime date) {
    return chrono::sys_days(chrono::days(date.ticks() / kTicksPerDay - kDaysBeforeUnixEpoch));
}

DateTime StartOfMonth(std::int64_t year, std::int64_t month) {
    // Months are counted in one row so that they carry: 2025 and month 13 give 24312, which is
    // year 2026, remainder 0, January.
    const std::int64_t index = year * 12 + month - 1;
    if (index / 12 < 1) return {};
    if (index / 12 > kLastYear) return DateTime(DateTime::kMaxTicks);
    const chrono::sys_days first = chrono::year(static_cast<int>(index / 12)) / static_cast<int>(index % 12 + 1) / 1;
    return DateTime(kUnixEpochTicks + first.time_since_epoch().count() * kTicksPerDay);
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return Rounded(milliseconds, kTicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return Rounded(seconds, kTicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return Rounded(minutes, kTicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return Rounded(hours, kTicksPerHour);
}

TimeSpan TimeSpan::FromDays(double days) {
    return Rounded(days, kTicksPerDay);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    // A sum overflows only when both sides have the same sign, so one of them tells which limit to
    // take.
    if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) sum = other.ticks_ > 0 ? Limits::max() : Limits::min();
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    // The smallest value has no positive counterpart, so the largest stands in for it.
    return *this + TimeSpan(other.ticks_ == Limits::min() ? Limits::max() : -other.ticks_);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // The 64-bit 1 widens the whole sum. Days and times may lie outside their range: day 0 is the
    // last day of the month before.
    const std::int64_t seconds = (((day - std::int64_t{1}) * 24 + hour) * 60 + minute) * 60 + second;
    *this = StartOfMonth(year, month) + Exact(seconds, kTicksPerSecond);
}

DateTime DateTime::UtcNow() {
    return FromUnixMilliseconds(Clock().UnixMilliseconds());
}

DateTime DateTime::Now() {
    return UtcNow().ToLocal();
}

DateTime DateTime::UnixEpoch() {
    return DateTime(kUnixEpochTicks);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return UnixEpoch() + Exact(seconds, kTicksPerSecond);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return UnixEpoch() + Exact(milliseconds, kTicksPerMillisecond);
}

int DateTime::DaysInMonth(int year, int month) {
    // Going through StartOfMonth lets a month beyond 12 carry over here too.
    const chrono::year_month_day first = CalendarDay(StartOfMonth(year, month));
    return static_cast<int>(static_cast<unsigned>((first.year() / first.month() / chrono::last).day()));
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Dividing before subtracting rounds down on both sides of 1970: half a second before it gives
    // -1, where the other order would give 0.
    return ticks_ / kTicksPerSecond - kUnixEpochTicks / kTicksPerSecond;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return ticks_ / kTicksPerMillisecond - kUnixEpochTicks / kTicksPerMillisecond;
}

DateTime DateTime::ToLocal() const {
    return *this + UtcOffsetAt(*this);
}

// Where +01:00 becomes +02:00 at 01:00 UTC, local 01:30 taken as UTC finds +02:00 and leads to
// 23:30 the day before. The offset there is +01:00, so the answer is 00:30.
DateTime DateTime::ToUtc() const {
    // The offset depends on the answer; a second look settles it near a change of daylight saving.
    return *this - UtcOffsetAt(*this - UtcOffsetAt(*this));
}

int DateTime::year() const {
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

DateTime DateTime::AddMonths(int months) const {
    // Starts from the first of the month so that the day cannot spill over: 31 January 2026 plus
    // one month is 1 February plus 27 days. The 64-bit month keeps a huge count from overflowing.
    const DateTime first = StartOfMonth(year(), std::int64_t{month()} + months);
    return first.AddDays(std::min(day(), DaysInMonth(first.year(), first.month())) - 1) + timeOfDay();
}

}  // namespace sudsway::platform
