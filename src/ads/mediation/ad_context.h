#pragma once

#include "ads/mediation/display_rules.h"
#include "ads/mediation/ilrd.h"
#include "ads/mediation/impression_reporter.h"
#include "ads/mediation/placement_trackers.h"
#include "ads/mediation/recent_ecpms.h"
#include "platform/scene/sequence.h"
#include "sdk/adapters.h"

namespace sudsway::ads {

/// What the units of the wrapper share: the SDKs, the reporting and the retry delays.
class AdContext final : public Object {
public:
    IAdMediation& mediation;
    /// As the SDK's core had them when the wrapper was made. Other threads read them.
    const sdk::AdapterSet adapters;

    RecentEcpms recentEcpms;
    InterstitialRules interstitialRules;
    TamberInterstitialAd interstitialTracker;
    TamberRewardedAd rewardedTracker;
    ImpressionReporter impressions{*this};

    AdContext();

    /// Sends a record to the publisher, with the recent eCPMs.
    void Report(std::string_view step, Ilrd record) const;
    void TellPartner(PartnerAdStep step, AdFormat format, const AdInfo& ad) const;
    void TellPartner(PartnerAdStep step, AdFormat format, const std::string& adUnitId, const AdError& error) const;

    /// Hands the header bidder's answer to the unit and calls `then`, unless `owner` has gone. Without a slot there is
    /// no bidding to wait for.
    void Bid(Object& owner, AdFormat format, const std::string& adUnitId, const std::string& slotId,
             std::function<void()> then);

    /// Whole seconds. An entry that is no number counts as 0.
    void SetRetryPeriods(const std::vector<std::string>& periods);
    /// Waits for the delay at `index`, and for a frame at least; then moves `index` on.
    Sequence WaitToRetry(std::size_t& index) const;

    void ResetSound();

private:
    PartnerAdEvent PartnerEvent(PartnerAdStep step, AdFormat format, const std::string& adUnitId) const;

    std::vector<int> timers_;
};

}  // namespace sudsway::ads
