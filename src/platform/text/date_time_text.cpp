/*
 * Writes dates as ISO 8601 and HTTP text and reads both back. A DateReader consumes the text from
 * the left, picks the format by whether it opens with a day name, and yields the time as written
 * plus the offset, if one was given. TryParseUtc and TryParseLocal differ only in what they make
 * of that pair. The writers take the fields as they stand, and only FormatLocalIso asks for the
 * device's offset.
 */
#include <algorithm>
#include <array>
#include <cstdlib>

#include <fmt/format.h>

#include "platform/text/date_time.h"
#include "platform/text/strings.h"

namespace sudsway::platform {
namespace {

// In the order of dayOfWeek(), which indexes it when writing.
constexpr std::array<std::string_view, 7> kDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The time as it stands in the text. An empty offset means that no zone was named, which is not
// the same as an offset of zero.
struct WrittenDate {
    DateTime reading;
    std::optional<TimeSpan> utcOffset;

    // 12:00 with +02:00 is 10:00 UTC.
    DateTime utc() const { return reading - utcOffset.value_or(TimeSpan()); }
};

/// Reads a date from left to right. A fault is remembered and looked at once, at the end.
class DateReader {
public:
    explicit DateReader(std::string_view text) : rest_(Trim(text)) {}

    std::optional<WrittenDate> Read() {
        WrittenDate date;
        // The day name only selects the format; it is not compared with the date.
        date.reading = TakeName(kDayNames) ? HttpDay() : IsoDay();
        if (Take("T") || Take(" ")) {
            date.reading = date.reading + TimeOfDay();
            date.utcOffset = Zone();
        }
        // Text left over is a fault too, so a date followed by other words is refused.
        if (failed_ || !rest_.empty()) return std::nullopt;
        return date;
    }

private:
    // Consumes the word only when it matches, so a failed try leaves the text in place for the
    // next alternative.
    bool Take(std::string_view word) {
        if (!EqualsIgnoringCase(rest_.substr(0, word.size()), word)) return false;
        rest_.remove_prefix(word.size());
        return true;
    }

    std::optional<int> TakeName(std::span<const std::string_view> names) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (Take(names[i])) return static_cast<int>(i);
        }
        return std::nullopt;
    }

    void Require(bool holds) { failed_ = failed_ || !holds; }
    bool atDigit() const { return !rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9'; }

    int Digit() {
        Require(atDigit());
        // After a fault the reading goes on with zeros. Nothing is consumed then, but the callers
        // ask for a fixed number of digits or test atDigit() first, so it still ends.
        if (!atDigit()) return 0;
        const int digit = rest_.front() - '0';
        rest_.remove_prefix(1);
        return digit;
    }

    int Number(int digits, int min, int max) {
        int value = 0;
        for (int i = 0; i < digits; ++i) value = value * 10 + Digit();
        Require(value >= min && value <= max);
        return value;
    }

    DateTime Day(int year, int month, int day) {
        // Number lets 31 through for every month. Without this check the constructor would carry
        // 30 February 2026 over to 2 March.
        Require(day <= DateTime::DaysInMonth(year, month));
        return {year, month, day};
    }

    DateTime IsoDay() {
        const int year = Number(4, 1, 9999);
        Require(Take("-"));
        const int month = Number(2, 1, 12);
        Require(Take("-"));
        // Year and month are read in statements of their own, since C++ does not fix the order in
        // which arguments are evaluated.
        return Day(year, month, Number(2, 1, 31));
    }

    DateTime HttpDay() {
        Require(Take(", "));
        const int day = Number(2, 1, 31);
        Require(Take(" "));
        const std::optional<int> month = TakeName(kMonthNames);
        Require(month && Take(" "));
        // An unknown month has already failed above; the 0 merely gives the rest something to work
        // with.
        return Day(Number(4, 1, 9999), month.value_or(0) + 1, day);
    }

    TimeSpan TimeOfDay() {
        std::int64_t ticks = Number(2, 0, 23) * kTicksPerHour;
        Require(Take(":"));
        ticks += Number(2, 0, 59) * kTicksPerMinute;
        if (Take(":")) ticks += Number(2, 0, 59) * kTicksPerSecond;
        if (Take(".")) {
            Require(atDigit());
            // For .25 this adds 2 * 1,000,000 and 5 * 100,000 ticks. After seven digits place is
            // 0, so further ones are consumed but add nothing.
            for (std::int64_t place = kTicksPerSecond / 10; atDigit(); place /= 10) ticks += Digit() * place;
        }
        return TimeSpan(ticks);
    }

    std::optional<TimeSpan> Zone() {
        Take(" ");
        // A zero offset rather than none, so that TryParseLocal knows to convert.
        if (Take("Z") || Take("GMT") || Take("UTC")) return TimeSpan();
        const bool isBehind = Take("-");
        if (!isBehind && !Take("+")) return std::nullopt;
        std::int64_t ticks = Number(2, 0, 14) * kTicksPerHour;
        // Accepts +05:30, +0530 and +05.
        if (Take(":") || atDigit()) ticks += Number(2, 0, 59) * kTicksPerMinute;
        // The sign covers hours and minutes together: -05:30 is minus 330 minutes.
        return TimeSpan(isBehind ? -ticks : ticks);
    }

    std::string_view rest_;
    bool failed_ = false;
};

}  // namespace

std::string FormatDate(DateTime date) {
    return fmt::format("{:04}-{:02}-{:02}", date.year(), date.month(), date.day());
}

std::string FormatRoundTrip(DateTime date) {
    // Seven digits show each tick of 100 ns, so no precision is lost.
    return fmt::format("{}T{}.{:07}", FormatDate(date), FormatClock(date.timeOfDay()), date.ticks() % kTicksPerSecond);
}

std::string FormatRoundTripUtc(DateTime utc) {
    // Only adds the letter; the caller has to pass a time that is already UTC.
    return FormatRoundTrip(utc) + 'Z';
}

std::string FormatLocalIso(DateTime local) {
    std::string text = FormatRoundTrip(local);
    while (text.ends_with('0')) text.pop_back();
    // The point stops the stripping before it reaches the seconds: .2500000 becomes .25, and
    // .0000000 leaves just the point, which goes here.
    if (text.ends_with('.')) text.pop_back();
    if (local == DateTime()) return text;
    const TimeSpan offset = local - local.ToUtc();
    // Hours and minutes of a negative span are both negative, so the sign is written once by
    // itself. That also keeps it for -00:30, where the hours are 0.
    return fmt::format("{}{}{:02}:{:02}", text, offset < TimeSpan() ? '-' : '+', std::abs(offset.hours()),
                       std::abs(offset.minutes()));
}

std::string FormatHttpDate(DateTime utc) {
    return fmt::format("{}, {:02} {} {:04} {} GMT", kDayNames[utc.dayOfWeek()], utc.day(), kMonthNames[utc.month() - 1],
                       utc.year(), FormatClock(utc.timeOfDay()));
}

std::string FormatClock(TimeSpan span) {
    // Hours wrap at 24, so a span of 26 hours reads 02:00:00.
    return fmt::format("{:02}:{:02}:{:02}", std::abs(span.hours()), std::abs(span.minutes()), std::abs(span.seconds()));
}

std::optional<DateTime> TryParseUtc(std::string_view text) {
    const std::optional<WrittenDate> date = DateReader(text).Read();
    if (!date) return std::nullopt;
    return date->utc();
}

std::optional<DateTime> TryParseLocal(std::string_view text) {
    const std::optional<WrittenDate> date = DateReader(text).Read();
    if (!date) return std::nullopt;
    // Text with a zone names a moment and is converted to the device's time; without one it is
    // taken as local already.
    return date->utcOffset ? date->utc().ToLocal() : date->reading;
}

}  // namespace sudsway::platform
