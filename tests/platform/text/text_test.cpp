/*
 * Checks the text helpers for numbers, colours, strings, dates and hashes, mostly with tables of
 * input and expected output, weighted towards limits and malformed text. The parsers give an empty
 * result instead of a partial one. Tests that read the time or draw random identifiers need a
 * TestApp, because clock and entropy come from the running app.
 */
#include <limits>

#include <gmock/gmock.h>

#include "platform/math.h"
#include "platform/text/date_time.h"
#include "platform/text/hashes.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "support/test_app.h"

namespace sudsway::platform {
namespace {

TEST(Numbers, ParseOnlyWholeFiniteValues) {
    EXPECT_EQ(TryParseInt(" +42\n"), 42);
    EXPECT_EQ(TryParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(TryParseFloat("-7.5e1"), -75);
    EXPECT_EQ(TryParseBool(" TRUE "), true);
    for (const char* text : {"", "7.5", "2147483648", "+-1", "1 2", "0x10"}) EXPECT_FALSE(TryParseInt(text)) << text;
    for (const char* text : {"", "nan", "inf", "1e39", "7,5", "1f"}) EXPECT_FALSE(TryParseFloat(text)) << text;
}

TEST(Colors, ReadHexDigitsInEveryLengthAndNothingElse) {
    // Short forms double each digit, and alpha comes last: FA08 becomes FFAA00 with alpha 0x88, or
    // 136 / 255.
    const std::pair<const char*, Color> cases[] = {
        {"3D7BE0", Color::Hex(0x3D7BE0)},
        {"fa0", Color::Hex(0xFFAA00)},
        {"FA08", Color::Hex(0xFFAA00, 0x88 / 255.f)},
        {"3D7BE080", Color::Hex(0x3D7BE0, 0x80 / 255.f)},
    };
    for (const auto& [digits, color] : cases) {
        EXPECT_EQ(ParseColorHex(digits), color) << digits;
        EXPECT_EQ(ParseHtmlColor(std::string("#") + digits), color) << digits;
    }
    // "0x3D7B" and "-0000001" have a permitted length, so checking the length alone or using a
    // number parser would let them in.
    for (const char* digits : {"", "F", "12345", "1234567", "GG0000", "0x3D7B", "-0000001", "3D7BE0FF00"})
        EXPECT_FALSE(ParseColorHex(digits)) << digits;
    for (const char* text : {"3D7BE0", "#", "##3D7BE0", " #3D7BE0"}) EXPECT_FALSE(ParseHtmlColor(text)) << text;
}

TEST(Numbers, Format) {
    // 1.005f is really a little below 1.005, so rounding must start from its shortest decimal to
    // reach 1.01. FormatSignedWhole sends halves to the even neighbour, 10.5 to 10 and -3.5 to -4,
    // and a result of zero loses its minus.
    const std::pair<std::string, const char*> cases[] = {
        {FormatNumber(0.1f), "0.1"},      {FormatNumber(1e10f), "10000000000"},
        {FormatFixed(1.005f, 2), "1.01"}, {FormatFixed(-99.96, 1), "-100.0"},
        {FormatFixed(-0.001, 2), "0.00"}, {FormatFixed(9.5, 0), "10"},
        {FormatTrimmed(20.04, 1), "20"},  {FormatTrimmed(2.55f, 1), "2.6"},
        {FormatSignedWhole(10.5), "+10"}, {FormatSignedWhole(-3.5), "-4"},
        {FormatSignedWhole(-0.4), "+0"},  {FormatThousands(-123456), "-123,456"},
        {FormatThousands(1000), "1,000"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Numbers, TruncateWithinTheRangeOfTheirType) {
    using Limits = std::numeric_limits<std::int64_t>;
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // Fractions are cut towards zero and values out of range stop at the nearest limit. 2^63 is
    // one past the maximum and has to be caught before a cast, which would be undefined.
    const std::pair<double, std::int64_t> cases[] = {
        {-1.9, -1},
        {3.4e38, Limits::max()},
        {0x1p63, Limits::max()},
        {-0x1p63, Limits::min()},
        {-1e300, Limits::min()},
        {kInfinity, Limits::max()},
        {-kInfinity, Limits::min()},
        {std::nan(""), 0},
    };
    for (const auto& [value, whole] : cases) EXPECT_EQ(TruncateToInt64(value), whole) << value;
}

TEST(Strings, KeepCharactersWholeAndEscapeBytes) {
    EXPECT_THAT(Split(",a,,b", ','), testing::ElementsAre("", "a", "", "b"));
    // The replacement contains the pattern, so text already replaced must not be searched again.
    EXPECT_EQ(ReplaceAll("aXaa", "a", "aa"), "aaXaaaa");
    EXPECT_EQ(Utf8Length("añ€😀"), 4u);
    EXPECT_EQ(Utf8Truncate("añ€😀", 3), "añ€");
    EXPECT_EQ(UrlEscape("a-_ /&ñ"), "a-_%20%2F%26%C3%B1");
    EXPECT_EQ(FormEscape("a b+%20"), "a+b%2B%2520");
}

TEST(DateTime, CalendarArithmeticCarriesAndSaturates) {
    // Ticks are 100 nanoseconds counted from 0001-01-01: 719162 days of 864000000000 ticks.
    EXPECT_EQ(DateTime(1970, 1, 1).ticks(), 621355968000000000);
    // 31 January has no match in February, so the day drops to the 29th of the leap year; month 13
    // below carries into January 2026.
    EXPECT_EQ(DateTime(2024, 1, 31, 6).AddMonths(1), DateTime(2024, 2, 29, 6));
    EXPECT_EQ(DateTime(2025, 13, 1).AddSeconds(-1), DateTime(2025, 12, 31, 23, 59, 59));
    EXPECT_EQ(FormatRoundTrip(DateTime(2026, 1, 1).AddDays(1e300)), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<std::int64_t>::min()), DateTime());
    EXPECT_EQ(FormatClock(TimeSpan::FromHours(26.5)), "02:30:00");
}

TEST(DateTime, AClockSetBeyondTheCalendarReadsAsItsEnds) {
    test::TestApp t;
    t.clock->unixSeconds = 1e300;
    EXPECT_EQ(FormatRoundTrip(DateTime::UtcNow()), "9999-12-31T23:59:59.9999999");
    t.clock->unixSeconds = -1e300;
    EXPECT_EQ(DateTime::UtcNow(), DateTime());
}

TEST(DateTime, WritesAndReadsZones) {
    test::TestApp t;
    // -12600 seconds are three and a half hours behind UTC, so noon there reads 08:30 locally.
    t.clock->utcOffsetSeconds = -12600;
    const DateTime noon(2026, 3, 10, 12);
    EXPECT_EQ(DateTime::UtcNow(), noon);
    EXPECT_EQ(FormatHttpDate(noon), "Tue, 10 Mar 2026 12:00:00 GMT");
    const DateTime local = DateTime::Now().AddSeconds(0.25);
    EXPECT_EQ(FormatLocalIso(local), "2026-03-10T08:30:00.25-03:30");
    EXPECT_EQ(TryParseLocal(FormatLocalIso(local)), local);
    EXPECT_EQ(FormatLocalIso({}), "0001-01-01T00:00:00");
    EXPECT_EQ(TryParseLocal("0001-01-01T00:00:00"), DateTime());

    // One nanosecond is less than a tick and is dropped, 14:00 at +0200 is noon UTC, and a text
    // with no zone counts as UTC.
    for (const char* text : {"2026-03-10T12:00:00.000000001Z", "2026-03-10 14:00+0200", "2026-03-10T12:00:00",
                             "Tue, 10 Mar 2026 12:00:00 GMT"}) {
        EXPECT_EQ(TryParseUtc(text), noon) << text;
    }
    for (const char* text : {"", "2026-02-29", "2026-13-01", "2026-03-10T24:00", "2026-03-10x", "Tue, 10 Foo 2026"}) {
        EXPECT_FALSE(TryParseUtc(text)) << text;
    }
}

TEST(Hashes, MatchPublishedVectors) {
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(ToHex(HmacSha256({}, {})), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
    // These two bytes need both characters in which the alphabets differ, + and / against - and _,
    // and the URL form drops the padding.
    EXPECT_EQ(Base64Encode("\xFB\xFF"), "+/8=");
    EXPECT_EQ(Base64UrlEncode("\xFB\xFF"), "-_8");
    EXPECT_EQ(Base64UrlDecode("-_8"), "\xFB\xFF");
    EXPECT_EQ(Base64Decode("AA=="), std::string(1, '\0'));
    for (const char* text : {"A", "A===", "AA=A", "AA!A"}) EXPECT_FALSE(Base64Decode(text)) << text;
}

TEST(Hashes, UuidsRepeatOnlyWhenSeeded) {
    const auto firstOfRun = [](std::shared_ptr<IEntropy> entropy) {
        test::TestApp t;
        t.app.Provide<IEntropy>(std::move(entropy));
        std::string first = NewUuid();
        EXPECT_THAT(first,
                    testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
        EXPECT_NE(NewUuid(), first);
        return first;
    };
    EXPECT_NE(firstOfRun(nullptr), firstOfRun(nullptr));
    // Two sources with the same seed are made, since a shared one would already have moved on
    // after the first run.
    EXPECT_EQ(firstOfRun(std::make_shared<SeededEntropy>(1)), firstOfRun(std::make_shared<SeededEntropy>(1)));
}

}  // namespace
}  // namespace sudsway::platform
