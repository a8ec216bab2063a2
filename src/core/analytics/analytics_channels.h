#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "platform/services/outside_sdk.h"

namespace sudsway::core {

// The outside SDKs that hear of milestones. One that is absent, or not ready, hears nothing.

/// The milestone's token is a setting, under a name such as "level_11".
void TrackMilestone(std::string_view kind, int number, std::string_view value = {});
void LogAppEvent(std::string_view name, const EventParameters& parameters = {});
void LogMobileAnalytics(std::string_view name);

inline bool IsAmong(int number, std::initializer_list<int> numbers) {
    return std::ranges::find(numbers, number) != numbers.end();
}

}  // namespace sudsway::core
