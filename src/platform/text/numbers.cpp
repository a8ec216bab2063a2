/*
 * Parses and formats numbers without regard to the locale, on top of from_chars and to_chars. The
 * parsers share one template that trims the text and insists on using all of it. Float overloads
 * first widen to the double with the same shortest text and then share the double code. Fixed
 * decimals are rounded on the decimal text and not on the binary value, and the trimmed form cuts
 * zeros from that result.
 */
#include "platform/text/numbers.h"

#include <array>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "platform/text/strings.h"

namespace sudsway::platform {
namespace {

template <typename T>
std::optional<T> TryParse(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus. "+-5" keeps its plus and is therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Stopping early refuses "12px", and the last test refuses "inf" and "nan", which from_chars
    // reads as floating-point values.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// Adds one in the last place of an unsigned decimal text.
void Increment(std::string& digits) {
    // Carries from right to left past the point: "9.99" becomes "0.00" and then, with the leading
    // 1 added below, "10.00".
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit == '.') continue;
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) {
    return TryParse<int>(text);
}

std::optional<std::int64_t> TryParseInt64(std::string_view text) {
    return TryParse<std::int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParse<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParse<double>(text);
}

std::optional<bool> TryParseBool(std::string_view text) {
    if (EqualsIgnoringCase(Trim(text), "true")) return true;
    if (EqualsIgnoringCase(Trim(text), "false")) return false;
    return std::nullopt;
}

std::string FormatNumber(float value) {
    return FormatNumber(WidenAsWritten(value));
}

std::string FormatNumber(double value) {
    // Also catches negative zero, which would otherwise be written as "-0".
    if (value == 0) return "0";
    // Room for the smallest double written out in full.
    std::array<char, 400> text;
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed).ptr};
}

std::string FormatFixed(float value, int decimals) {
    return FormatFixed(WidenAsWritten(value), decimals);
}

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return FormatNumber(value);
    std::string text = FormatNumber(std::abs(value));
    if (!Contains(text, ".")) text += '.';
    // The length to keep, counting the point. For 1.005 with 2 decimals it is 4, so the digit at
    // index 4, a 5, rounds "1.00" up to "1.01".
    const std::size_t length = text.find('.') + 1 + std::max(decimals, 0);
    const bool roundsUp = text.size() > length && text[length] >= '5';
    text.resize(length, '0');
    if (roundsUp) Increment(text);
    if (text.ends_with('.')) text.pop_back();
    // Keeps the sign off a result that rounded to zero: -0.001 with 2 decimals gives "0.00".
    const bool isZero = text.find_first_not_of("0.") == std::string::npos;
    return value < 0 && !isZero ? '-' + text : text;
}

std::string FormatTrimmed(float value, int decimals) {
    return FormatTrimmed(WidenAsWritten(value), decimals);
}

std::string FormatTrimmed(double value, int decimals) {
    std::string text = FormatFixed(value, decimals);
    // Without a point the zeros are significant: "100" must not shrink to "1".
    if (!Contains(text, ".")) return text;
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string FormatWhole(double value) {
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives "2" and 3.5 gives
    // "4".
    return FormatNumber(std::nearbyint(value));
}

std::string FormatSignedWhole(double value) {
    const std::string text = FormatWhole(value);
    return text.starts_with('-') ? text : '+' + text;
}

std::string FormatThousands(std::int64_t value) {
    std::string text = fmt::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Working from the right keeps the remaining positions valid. For -123456 the loop stops at
    // index 1, so no comma follows the sign.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(text.begin() + at, ',');
    return text;
}

double WidenAsWritten(float value) {
    // Infinity and NaN are refused by the parser and fall back to the plain conversion.
    return TryParseDouble(fmt::to_string(value)).value_or(value);
}

}  // namespace sudsway::platform
