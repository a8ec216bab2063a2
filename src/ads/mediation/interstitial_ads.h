#pragma once

#include "ads/mediation/full_screen_ads.h"

namespace sudsway::ads {

class RewardedReplacement;

/// The wrapper's interstitials, including those that stand in for a rewarded video.
class InterstitialAds final : public FullScreenAds {
public:
    InterstitialAds(AdContext& context, RewardedReplacement& replacement);

    /// Each check is reported, though not every repeat of the same answer.
    bool isInterstitialReady();
    void showInterstitial(TamberInterstitialAd::InterstitialAdSource source);

private:
    struct ShowCall {
        std::string adUnitId;
        bool isReady = false;
        double time = 0;
    };

    void ReportInterstitialShowCall(const std::string& adUnitId, bool isReady);
    /// The unit that a show would go to, ready or not.
    std::optional<std::string> PreferredUnit();

    EventParameters CreateAdRevenueParameters(const std::string& adUnitId) const override;
    bool AllowFallback(const std::string& failedUnitId, const PostBidAdUnitState& fallback) override;
    void Annotate(Ilrd& record) const override;
    void OnLoaded(const AdInfo& ad, const Ilrd& record) override;
    void OnLoadFailed(const std::string& adUnitId, const AdError& error) override;
    void OnDisplayed(const AdInfo& ad, const Ilrd& record) override;
    void OnClicked(const AdInfo& ad) override;
    void OnDisplayFailed(const AdError& error, Ilrd record, Recovery recovery) override;
    void OnHidden(const AdInfo& ad, Ilrd record) override;

    RewardedReplacement& replacement_;
    std::optional<ShowCall> lastShowCall_;
    int suppressedShowCallCount_ = 0;
};

}  // namespace sudsway::ads
