#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "platform/fwd.h"

namespace sudsway::core {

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

}  // namespace sudsway::core
