#pragma once

#include <string_view>

#include "platform/fwd.h"

namespace sudsway::sdk {

/// The SDK's saved counters.
class MetaDataUtils {
public:
    static MetaDataUtils& GetInstance();

    /// The level last passed to Vellum::LevelStarted; 0 before the first.
    int GetCurrentLevel() const;
    int GetTotalInterstitialCount() const;
    int GetTotalRewardedCount() const;
    int GetLevelCompleteCount() const;
    int GetTotalSessionCount() const;

    void IncrementByOne(std::string_view key);
    void CountLevelStart(int level, std::string_view levelId);
    void CountLevelComplete(int level, std::string_view levelId);
    void CountInterstitial();
    void CountRewarded();
    /// Also resets the counters that are per session.
    void CountSession();
};

}  // namespace sudsway::sdk
