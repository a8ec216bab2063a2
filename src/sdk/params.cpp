/*
 * Collects an event's parameters in three insertion-ordered lists, one per value type, and renders
 * them as text. The Set overloads differ just in the list and the type name they hand to Store. A
 * key is therefore unique within its type, but may stand once as a string, once as an int and once
 * as a double.
 */
#include "sdk/params.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/text/strings.h"

namespace sudsway::sdk {
namespace {

template <typename T>
void Store(Params::Values<T>& values, std::string_view key, T value, std::string_view typeName) {
    // The search comes before the size check, so a key that is already there can still be changed
    // when its list is full.
    const auto found = std::ranges::find_if(values, [&](const auto& entry) { return entry.first == key; });
    if (found != values.end()) {
        found->second = std::move(value);
    } else if (values.size() < Params::MaxParameterCount) {
        values.emplace_back(key, std::move(value));
    } else {
        Log::Error("You cannot set more than {} {} values for event parameters.", Params::MaxParameterCount, typeName);
    }
}

}  // namespace

Params& Params::Set(std::string_view key, std::string_view value) {
    Store(stringVals, key, std::string(value), "string");
    return *this;
}

Params& Params::Set(std::string_view key, int value) {
    Store(intVals, key, value, "int");
    return *this;
}

Params& Params::Set(std::string_view key, double value) {
    Store(doubleVals, key, value, "double");
    return *this;
}

Params& Params::CustomString(std::string data) {
    customData = std::move(data);
    return *this;
}

// Strings come first, then ints, then doubles, whatever the order of the Set calls. customData is
// left out.
std::string Params::ToString() const {
    std::vector<std::string> pairs;
    const auto add = [&](const auto& values) {
        for (const auto& [key, value] : values) pairs.push_back(fmt::format("{}={}", key, value));
    };
    add(stringVals);
    add(intVals);
    add(doubleVals);
    return "{" + Join(pairs, ", ") + "}";
}

}  // namespace sudsway::sdk
