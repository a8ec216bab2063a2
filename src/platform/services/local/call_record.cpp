/*
 * Keeps each call as one line of text and drops the oldest once 200 are held, so counts cover
 * recent calls only.
 */
#include "platform/services/local/call_record.h"

#include <algorithm>

#include "platform/log.h"

namespace sudsway::platform {

int CallRecord::CountCalls(std::string_view start) const {
    // Matches by prefix: "TrackEvent a" also counts "TrackEvent abc".
    return static_cast<int>(std::ranges::count_if(calls_, [&](const auto& call) { return call.starts_with(start); }));
}

void CallRecord::Record(std::string call, const EventParameters& parameters) {
    for (const auto& [key, value] : parameters) call += fmt::format(" {}={}", key, value);
    if (logCalls) Log::Info("[{}] {}", service_, call);
    if (calls_.size() == kCapacity) calls_.pop_front();
    calls_.push_back(std::move(call));
}

}  // namespace sudsway::platform
