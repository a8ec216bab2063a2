#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "platform/fwd.h"

namespace sudsway::core {

// A saved value that cannot be used, being of another kind, out of bounds or not a finite number, reads as its default
// and is logged once in an app run, however often it is read.

/// One key of PrefsStore with its default. Call it to read; nothing is cached.
struct SavedInt {
    std::string_view key;
    int fallback = 0;
    /// A stored value outside these bounds reads as the fallback.
    int least = std::numeric_limits<int>::min();
    int most = std::numeric_limits<int>::max();

    int operator()() const;
    void Set(int value) const;
    /// Stops at the bounds.
    void Add(int amount) const;
};

struct SavedBool {
    std::string_view key;

    bool operator()() const;
    void Set(bool value) const;
};

struct SavedString {
    std::string_view key;
    std::string_view fallback = {};

    std::string operator()() const;
    void Set(std::string_view value) const;
};

/// A saved float that is missing, or that is not a finite number, reads as `fallback`. With `wholeToo` an int counts
/// as well, as older saves hold some.
float ReadSavedFloat(std::string_view key, float fallback, bool wholeToo = false);

/// Says what was wrong with the value saved under `key`, and what it reads as instead: one line for each key in an
/// app run.
void LogUnusable(std::string_view key, std::string_view reason);

}  // namespace sudsway::core
