#pragma once

#include <optional>

#include "platform/services/ad_mediation.h"
#include "platform/text/json_record.h"

namespace sudsway::ads {

/// The formats as the publisher names them.
struct TBAdFormat {
    static constexpr std::string_view Interstitial = "Fullscreen";
    static constexpr std::string_view RewardedAd = "Rewarded Video";
    static constexpr std::string_view Banner = "Banner";

    static std::string Of(AdFormat format);
};

/// The impression-level record that goes to the publisher with every step of an ad.
struct Ilrd {
    std::optional<double> revenue, ecpm;

    // A post-bid unit
    std::optional<std::string> adUnitName;
    std::optional<double> floorMultiplier, previousEcpm, floorEcpm;
    std::optional<int> consecutiveFailCycles, maxConsecutiveFailCycles;

    std::optional<bool> isRewardedReplacement;
    std::optional<std::string> replacementReason;
    /// Milliseconds since the show was asked for.
    std::optional<double> displayDuration;
    std::optional<bool> grantedOnDismiss;
    std::optional<std::vector<double>> recentInterstitialEcpms, recentRewardedEcpms;
    std::optional<int> suppressedCalls;

    std::string networkName, adUnitId, placement, networkPlacement, creativeId, adFormat;
    int cycleId = 0;
    bool isReadyToShow = false;
    std::optional<std::string> errorMessage, adLoadFailInfo;

    static Ilrd CreateIlrd(const AdInfo& ad, AdFormat format, int cycleId, bool isUsedEcpm);
    static Ilrd CreateIlrd(const std::string& adUnitId, AdFormat format, int cycleId);
    static Ilrd CreateError(const AdError& error, const std::string& adUnitId, AdFormat format, int cycleId);

    std::string ConvertToJson() const { return ToJsonText(*this); }
    void Fields(FieldVisitor& v);
};

}  // namespace sudsway::ads
