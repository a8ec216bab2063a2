#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/fwd.h"

// Dates and durations in ticks of 100 ns. Their arithmetic saturates, so no outside value can overflow it.

namespace sudsway::platform {

inline constexpr std::int64_t kTicksPerMillisecond = 10'000;
inline constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

/// A length of time, which may be negative.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr std::int64_t ticks() const { return ticks_; }

    // The parts of "1 day, 2 hours, 3 minutes and 4 seconds".
    int days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    int hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    int minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    int seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }

    double totalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    double totalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    double totalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    double totalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    double totalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return TimeSpan() - *this; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

/// A reading of a calendar clock, from year 1 to year 9999. It carries no zone: whoever keeps one knows whether it
/// is UTC or local. The default is the zero date, 0001-01-01T00:00:00.
class DateTime {
public:
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks) {}
    /// A field beyond its range carries over: month 13 is January of the next year.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // By the App's IClock, or the system's when it has none.
    static DateTime UtcNow();
    static DateTime Now();

    static DateTime UnixEpoch();
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t ticks() const { return ticks_; }
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;
    /// Takes this as UTC.
    DateTime ToLocal() const;
    /// Takes this as local time.
    DateTime ToUtc() const;

    int year() const;
    /// 1 to 12.
    int month() const;
    int day() const;
    /// 0 is Sunday.
    int dayOfWeek() const { return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7); }
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }
    /// The midnight that began this day.
    DateTime date() const { return *this - timeOfDay(); }
    TimeSpan timeOfDay() const { return TimeSpan(ticks_ % kTicksPerDay); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;

    DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(ticks_) + span).ticks()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime earlier) const { return TimeSpan(ticks_ - earlier.ticks_); }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks_ = 0;
};

/// "2026-01-31".
std::string FormatDate(DateTime date);
/// "2026-01-31T12:00:00.0000000".
std::string FormatRoundTrip(DateTime date);
/// "2026-01-31T12:00:00.0000000Z".
std::string FormatRoundTripUtc(DateTime utc);
/// "2026-01-31T12:00:00.25+02:00", with the device's offset. The zero date has none.
std::string FormatLocalIso(DateTime local);
/// "Sat, 31 Jan 2026 12:00:00 GMT".
std::string FormatHttpDate(DateTime utc);
/// "02:05:09", without days or a sign.
std::string FormatClock(TimeSpan span);

// Both read ISO 8601 (a date, then optionally a time, a fraction and a zone) and HTTP dates.
/// The result is UTC, and so is a text without a zone.
std::optional<DateTime> TryParseUtc(std::string_view text);
/// The result is local time, and so is a text without a zone.
std::optional<DateTime> TryParseLocal(std::string_view text);

}  // namespace sudsway::platform
