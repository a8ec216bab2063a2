#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fwd.h"

namespace sudsway::core {

/// The kinds of value that PrefsStore lacks. Saves on players' devices depend on these encodings.
class PrefsCodec {
public:
    /// The int 1 is true, and any other is false.
    static bool GetBool(std::string_view key, bool fallback = false);
    static void SetBool(std::string_view key, bool value);

    /// Two ints, under the key with "_lowBits" and "_highBits" appended.
    static std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0);
    static void SetLong(std::string_view key, std::int64_t value);

    /// An absent key gives `defaultSize` copies of `defaultValue`. A corrupt array is logged and reads as empty.
    static std::vector<int> GetIntArray(std::string_view key, int defaultValue = 0, int defaultSize = 0);
    static void SetIntArray(std::string_view key, std::span<const int> values);

    static std::vector<std::string> GetStringArray(std::string_view key);
    /// False, with nothing stored, when a string is longer than 255 characters.
    static bool SetStringArray(std::string_view key, std::span<const std::string> values);
};

}  // namespace sudsway::core
