#pragma once

#include <string_view>

#include "core/save/saved_value.h"
#include "events/battle_pass/battle_pass_type.h"
#include "events/leaderboard/division_type.h"
#include "sdk/params.h"

namespace sudsway::core {

/// The one place where the game's analytics are formed. A level of kThisLevel is the one being played.
class AnalyticsExtension {
public:
    static constexpr int kThisLevel = -1;

    static constexpr SavedInt RewardedCount{"RewardedCount"};
    /// Interstitials shown.
    static constexpr SavedInt InterCount{"InterCount"};
    /// Attempts to show one.
    static constexpr SavedInt InterStartCount{"InterStartCount"};

    static void LogCustomEvent(std::string_view name, int level = kThisLevel, const sdk::Params& parameters = {});
    /// The amounts are sent as whole numbers.
    static void LogTransaction(std::string_view currency, float amount, float totalAmount, std::string_view source,
                               int level = kThisLevel);

    // Levels and time
    static void LogLevelStarted(int level, int floorId);
    static void LogLevelCompleted(int level, int floorId, int maxWasherReached);
    static void LogScoreReached(int score);
    static void LogTimeSpent(int minute);

    // Ads
    static void LogRVWatched(std::string_view source, int level = kThisLevel);
    static void LogTicketUsed(std::string_view source, int level = kThisLevel);
    static void LogRWImpression(std::string_view source, int level = kThisLevel);
    static void LogInterWatched();

    // Upgrades and offers
    static void LogUpgraded(std::string_view name, int upgradeLevel, int gameLevel = kThisLevel);
    static void LogPressureUpgraded(int upgradeLevel);
    static void LogPressureUpgradeRejected(int upgradeLevel);
    static void LogCapacityUpgraded(int upgradeLevel);
    static void LogCapacityUpgradeRejected(int upgradeLevel);
    static void LogHoseUpgraded(int upgradeLevel, int level = kThisLevel);
    static void LogHoseUpgradeRejected(int upgradeLevel, int level = kThisLevel);
    static void LogHandSkinUnlocked(int skinId);
    static void LogHandSkinRejected(int skinId);

    // Live events
    static void LogBattlePassRewardCollected(int tier, events::BattlePassType passType);
    static void LogLeaderboardPromoted(events::DivisionType maximumReachedDivision);
};

}  // namespace sudsway::core
