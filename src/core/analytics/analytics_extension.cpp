/*
 * Turns game happenings into analytics events. Most methods shape one event and pass it through
 * LogCustomEvent to Vellum, while levels, playtime and ads also go to the outside channels when
 * their number is on a list. The level placeholder is resolved just before sending. The rewarded
 * and interstitial counts are saved values, so their milestones run across sessions.
 */
#include "core/analytics/analytics_extension.h"

#include <fmt/core.h>

#include "ads/ads_manager.h"
#include "core/analytics/analytics_channels.h"
#include "core/flow/level_manager.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "platform/math.h"
#include "sdk/vellum.h"

namespace sudsway::core {
namespace {

using sdk::Params;
using sdk::Vellum;

// Counts outside these lists send no app event. The milestone numbers for attribution are separate
// and are given where they are used.
constexpr std::initializer_list<int> listOfRwCounts{1, 2, 3, 4, 5, 6, 7, 8, 10, 15, 20, 25};
constexpr std::initializer_list<int> listOfInterCounts{1, 2, 3, 5, 7, 8, 10, 15, 20, 25, 30, 40};
constexpr std::initializer_list<int> listOfLevelNumbersFb{1,  2,  3,  4,  5,  6,  7,  8,  9,   10,  15,
                                                          20, 30, 40, 50, 60, 70, 80, 90, 100, 120, 150};

/// The completed levels that attribution hears of, some with what such a player is worth.
constexpr std::pair<int, std::string_view> kLevelMilestones[] = {
    {11, "3$"}, {21, "4$"}, {31, "5$"}, {40, ""},  {41, "6$"}, {51, "7$"}, {75, ""},
    {125, ""},  {150, ""},  {200, ""},  {250, ""}, {300, ""},  {400, ""},  {500, ""},
};

// Only kThisLevel is replaced; another number passes through unchanged, so resolving a level twice
// does no harm.
int Resolved(int level) {
    return level == AnalyticsExtension::kThisLevel ? PlayerData::LevelNumber() : level;
}

// For events with a single parameter. The level is handed on unresolved, since LogCustomEvent
// resolves it.
template <typename Value>
void LogWith(std::string_view name, std::string_view key, Value value, int level = AnalyticsExtension::kThisLevel) {
    AnalyticsExtension::LogCustomEvent(name, level, Params::New().Set(key, value));
}

// The id of the level's data, not its number. It is read at the moment of the call, so it belongs
// to the current level even if the caller passes another number.
std::string LevelId() {
    return std::to_string(*LevelManager::CurrentLevelJSONId);
}

}  // namespace

void AnalyticsExtension::LogCustomEvent(std::string_view name, int level, const Params& parameters) {
    Vellum::Event(name, Resolved(level), parameters);
}

void AnalyticsExtension::LogTransaction(std::string_view currency, float amount, float totalAmount,
                                        std::string_view source, int level) {
    Vellum::Transaction(currency, Resolved(level), TruncateToInt64(amount), TruncateToInt64(totalAmount), source);
}

void AnalyticsExtension::LogLevelStarted(int level, int floorId) {
    // Resolved here because the number is also written into the app event's text, where -1 would
    // otherwise appear.
    level = Resolved(level);
    Vellum::LevelStarted(level, LevelId(), Params::New().Set("floor_id", floorId));
    LogAppEvent("Level Started", {{"Level", std::to_string(level)}});
}

// Level 11 sends the milestone "level_11" with "3$" but no "Completed Level 11", as it is only in
// the first table. Level 40 is in both: it sends "level_40" without a value, then "Completed Level
// 40" and "Level40". The general completion events follow for every level.
void AnalyticsExtension::LogLevelCompleted(int level, int floorId, int maxWasherReached) {
    // Must come before the comparisons below, which would never match the placeholder.
    level = Resolved(level);
    for (const auto& [milestone, value] : kLevelMilestones) {
        if (milestone == level) TrackMilestone("level", level, value);
    }
    if (IsAmong(level, listOfLevelNumbersFb)) {
        LogAppEvent(fmt::format("Completed Level {}", level));
        LogMobileAnalytics(fmt::format("Level{}", level));
    }
    Vellum::LevelCompleted(level, LevelId(),
                           Params::New().Set("floor_id", floorId).Set("max_washer_level_reached", maxWasherReached));
    LogAppEvent("Level Completed", {{"Level", std::to_string(level)}});
}

void AnalyticsExtension::LogScoreReached(int score) {
    LogWith("score_reached", "score", score);
}

void AnalyticsExtension::LogTimeSpent(int minute) {
    // Sends "playtime_15" and "playtime_45" to attribution; Vellum hears of each minute passed in.
    if (IsAmong(minute, {15, 45})) TrackMilestone("playtime", minute);
    LogWith("playtime", "minute", minute);
}

void AnalyticsExtension::LogRVWatched(std::string_view source, int level) {
    // With the shop enabled, a reward paid for by a ticket is no watched video: it neither raises
    // the count nor sends an event. TicketUsed is read only when the shop is enabled.
    if (RemoteVariables::shop_enabled() && *ads::AdsManager::TicketUsed) return;
    RewardedCount.Add(1);
    // Read after the increment, so the first video counts as 1. The 15th sends both the milestone
    // "rewarded_15" and "Watched 15 Rewarded Video"; the 75th sends the milestone but no such app
    // event.
    const int count = RewardedCount();
    if (IsAmong(count, {15, 20, 75, 100})) TrackMilestone("rewarded", count);
    // The source is sent twice, once as part of the event's name and once as a parameter of
    // "rewarded_watched".
    LogCustomEvent(fmt::format("rw_{}", source), level);
    LogWith("rewarded_watched", "source", source, level);
    LogMobileAnalytics("rewarded_watched");
    if (IsAmong(count, listOfRwCounts)) LogAppEvent(fmt::format("Watched {0} Rewarded Video", count));
}

void AnalyticsExtension::LogTicketUsed(std::string_view source, int level) {
    LogWith("skip_ticked_used", "source", source, level);
}

void AnalyticsExtension::LogRWImpression(std::string_view source, int level) {
    LogWith("rw_ad_impression", "source", source, level);
}

void AnalyticsExtension::LogInterWatched() {
    // Only reads the count, unlike LogRVWatched, which raises its own. The value saved at the time
    // of the call decides what is sent.
    const int count = InterCount();
    if (IsAmong(count, {15, 20})) TrackMilestone("interstitial", count);
    if (IsAmong(count, listOfInterCounts)) LogAppEvent(fmt::format("Watched {0} Fullscreen Video", count));
}

void AnalyticsExtension::LogUpgraded(std::string_view name, int upgradeLevel, int gameLevel) {
    // The upgrade's name becomes part of the event's name, so each kind of upgrade is an event of
    // its own.
    LogWith(fmt::format("upgrade_{}", name), "upgrade_level", upgradeLevel, gameLevel);
}

void AnalyticsExtension::LogPressureUpgraded(int upgradeLevel) {
    LogWith("pressure_upgraded_", "upgrade_level", upgradeLevel);
}

void AnalyticsExtension::LogPressureUpgradeRejected(int upgradeLevel) {
    LogWith("pressure_upgrade_rejected", "upgrade_level", upgradeLevel);
}

void AnalyticsExtension::LogCapacityUpgraded(int upgradeLevel) {
    LogWith("capacity_upgraded", "upgrade_level", upgradeLevel);
}

void AnalyticsExtension::LogCapacityUpgradeRejected(int upgradeLevel) {
    LogWith("capacity_upgrade_rejected", "upgrade_level", upgradeLevel);
}

void AnalyticsExtension::LogHoseUpgraded(int upgradeLevel, int level) {
    LogWith("hose_upgraded", "upgrade_level", upgradeLevel, level);
}

void AnalyticsExtension::LogHoseUpgradeRejected(int upgradeLevel, int level) {
    LogWith("hose_upgrade_rejected", "upgrade_level", upgradeLevel, level);
}

void AnalyticsExtension::LogHandSkinUnlocked(int skinId) {
    LogWith("hand_skin_unlocked", "skin_id", skinId);
}

void AnalyticsExtension::LogHandSkinRejected(int skinId) {
    LogWith("hand_skin_rejected", "skin_id", skinId);
}

void AnalyticsExtension::LogBattlePassRewardCollected(int tier, events::BattlePassType passType) {
    // Calls LogCustomEvent directly, because LogWith carries one parameter and this event has two.
    LogCustomEvent("battle_pass_reward_collected", kThisLevel,
                   Params::New().Set("tier", tier).Set("pass_type", NameOf(passType)));
}

void AnalyticsExtension::LogLeaderboardPromoted(events::DivisionType maximumReachedDivision) {
    LogWith("leaderboard_promoted", "reached_league", NameOf(maximumReachedDivision));
}

}  // namespace sudsway::core
