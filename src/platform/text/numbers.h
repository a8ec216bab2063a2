#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/fwd.h"

// Numbers as text. The decimal separator is a point on every device.

namespace sudsway::platform {

// The whole text must be the value, apart from blanks around it and a sign. Out of range or not finite: nothing.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> TryParseBool(std::string_view text);

/// The shortest text that reads back as the same value, never with an exponent: "2", "0.1", "1500000".
std::string FormatNumber(float value);
std::string FormatNumber(double value);

/// Exactly `decimals` decimals. The number is rounded as it is written, halves away from zero: 1.005 gives "1.01".
std::string FormatFixed(float value, int decimals);
std::string FormatFixed(double value, int decimals);

/// At most `decimals` decimals: "2", "2.5".
std::string FormatTrimmed(float value, int decimals);
std::string FormatTrimmed(double value, int decimals);

/// Rounded half to even: "12", "-3", "0".
std::string FormatWhole(double value);
/// Likewise, always with a sign: "+12", "-3", "+0".
std::string FormatSignedWhole(double value);
/// "1,234,567".
std::string FormatThousands(std::int64_t value);

/// The double that is written as `value` is: 0.1 for 0.1f, where a cast gives 0.10000000149.
double WidenAsWritten(float value);

}  // namespace sudsway::platform
