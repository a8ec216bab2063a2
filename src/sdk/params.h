#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/fwd.h"

namespace sudsway::sdk {

/// The parameters of one analytics event: `Params::New().Set("source", source).Set("tier", 3)`.
class Params {
public:
    /// For each type of value. A further new key is dropped with an error line.
    static constexpr std::size_t MaxParameterCount = 8;

    /// In the order of insertion.
    template <typename T>
    using Values = std::vector<std::pair<std::string, T>>;

    Values<std::string> stringVals;
    Values<int> intVals;
    Values<double> doubleVals;
    std::string customData;

    static Params New() { return {}; }

    Params& Set(std::string_view key, std::string_view value);
    Params& Set(std::string_view key, int value);
    Params& Set(std::string_view key, double value);
    Params& CustomString(std::string data);

    std::string ToString() const;
};

}  // namespace sudsway::sdk
