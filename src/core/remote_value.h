#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fwd.h"

namespace sudsway::core {

// One key of the remote configuration with its built-in default. Call it to read; nothing is cached, and a value that
// is missing or does not parse gives the default.

struct RemoteBool {
    std::string_view key;
    bool fallback;

    bool operator()() const;
};

struct RemoteInt {
    std::string_view key;
    int fallback;
    /// A value outside these bounds counts as unparsable.
    int least = std::numeric_limits<int>::min();
    int most = std::numeric_limits<int>::max();

    int operator()() const;
};

struct RemoteFloat {
    std::string_view key;
    float fallback;

    float operator()() const;
};

/// Empty by default.
struct RemoteText {
    std::string_view key;

    std::string operator()() const;
};

/// Indexes joined by commas, repeats and all. The built-in order is 0, 1, 2 and so on.
struct RemoteOrder {
    std::string_view key;
    int builtInLength;

    std::vector<int> operator()() const;
    std::vector<int> BuiltIn() const;
};

}  // namespace sudsway::core
