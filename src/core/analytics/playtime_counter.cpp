/*
 * Adds a second to the saved playtime on every tick and reports when a new whole minute is
 * reached. Both the total and the last minute sent are saved, so counting goes on across app runs.
 */
#include "core/analytics/playtime_counter.h"

#include <fmt/core.h>

#include "core/analytics/analytics_channels.h"
#include "core/analytics/analytics_extension.h"
#include "core/flow/kept_instance.h"
#include "core/save/player_data.h"

namespace sudsway::core {
namespace {

constexpr std::initializer_list<int> timeSpentMinuteListFB{5, 10, 15, 20, 25, 30, 40, 50};

}  // namespace

void PlaytimeCounter::Awake() {
    KeepFirstInstance(instance, *this);
}

void PlaytimeCounter::Start() {
    InvokeRepeating("Timer", 0, 1, Timer);
}

void PlaytimeCounter::Timer() {
    PlayerData::TotalPlaytime.Add(1);
    // Whole minutes only: 299 seconds give 4 and 300 give 5.
    const int minutes = PlayerData::TotalPlaytime() / 60;
    // Lets one tick a minute through and stops the rest.
    if (PlayerData::LastSentPlaytimeEvent() >= minutes) return;

    if (IsAmong(minutes, timeSpentMinuteListFB)) LogAppEvent(fmt::format("Time Spent in App {0} Min", minutes));
    // Independent of the list above, so minute 5 sends both "Time Spent in App 5 Min" and
    // "spent_5_mins".
    if (minutes % 5 == 0) LogAppEvent(fmt::format("spent_{0}_mins", minutes));
    AnalyticsExtension::LogTimeSpent(minutes);
    PlayerData::LastSentPlaytimeEvent.Add(1);
}

}  // namespace sudsway::core
