#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/records/ad_config.h"

namespace sudsway::ads {

struct FullScreenUnits;

/// A slot of the publisher's chain, joined with the unit that the game has for it.
struct PostbidResolvedUnit {
    std::string AdUnitId;
    std::string PostbidAdUnitName;
    sdk::AdConfig::PostbidAdunitConfig Slot;
};

struct PostbidResolvedChain {
    bool DisableUnitAfterConsecutiveFailCycles = false;
    bool PersistDynamicMultiplier = false;
    bool FailApplyNextCycle = false;
    bool MidMultRetries = false;
    std::vector<PostbidResolvedUnit> Units;

    /// Nothing when the section is missing, is switched off or has no usable slot.
    static std::optional<PostbidResolvedChain> TryFromAdChain(
        const std::optional<sdk::AdConfig::PostbidAdunitsConfig>& section, const FullScreenUnits& ids,
        std::string_view postbidChainKey);
};

/// The live state of one unit of a chain.
struct PostBidAdUnitState {
    static constexpr int kUnlimited = -1;

    int Index = 0;
    std::string Id;
    std::string PostbidAdUnitName;
    /// Of its last fill.
    double LastECPM = 0;

    int RetryAttempts = 0;
    int MaxRetryCount = 1;
    int ConsecutiveFailCycles = 0;
    int MaxConsecutiveFailCycles = 0;

    /// Its floor is the previous unit's eCPM times this.
    double FloorMultiplier = 0;
    double LastLoadFloorMultiplier = 0;

    // A dynamic multiplier steps up after a fill and down after failures.
    bool DynamicMultiplierEnabled = false;
    bool PersistDynamicMultiplier = false;
    double BaseMultiplier = 0, MinMultiplier = 0, MaxMultiplier = 0, StepUp = 0, StepDown = 0;

    /// The floor multiplier to four decimals; 0 unless it is positive.
    double normalisedMultiplier() const;
    bool isAboveMinimum() const;

    // These leave a fixed multiplier alone.
    void StepFloorMultiplierUp() { StepBy(StepUp); }
    void StepFloorMultiplierDown() { StepBy(-StepDown); }
    void StepBy(double step);
};

/// A chain as it runs: its rules, and its units in the order they are loaded.
struct PostBidConfig {
    bool DisableUnitAfterConsecutiveFailCycles = false;
    bool FailApplyNextCycle = false;
    bool MidMultRetries = false;
    /// Never empty.
    std::vector<PostBidAdUnitState> Units;

    static PostBidConfig From(PostbidResolvedChain chain);
};

}  // namespace sudsway::ads
