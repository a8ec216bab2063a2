#pragma once

#include "ads/mediation/full_screen_ads.h"

namespace sudsway::ads {

class RewardedReplacement;

/// The wrapper's rewarded videos. Every request gets exactly one result; one that is made while another is open gets
/// Failed at once.
class RewardedAds final : public FullScreenAds {
public:
    std::function<void(TBRewardedAdResult)> rewardedAdResultCallback;

    RewardedAds(AdContext& context, RewardedReplacement& replacement);

    bool IsAnyRewardedUnitReady();
    void showRewardedVideo(RewardedAdCategory category, TamberRewardedAd::RewardedAdSource source,
                           std::string_view item);
    /// Answers a request that never opened.
    void Refuse() const;

    /// A video, or the interstitial that replaces it, is on screen.
    void OnVideoShown(const Ilrd& record);
    void OnReplacementCompleted(const AdInfo& ad);
    void FallbackToRewardedAfterReplacementFailure();

private:
    void OnRewardReceived(const AdInfo& ad);
    void GrantReward(const AdInfo& ad);
    void CheckReward();
    void Answer(TBRewardedAdResult result);
    void FailRequest();

    EventParameters CreateAdRevenueParameters(const std::string& adUnitId) const override;
    void OnLoaded(const AdInfo& ad, const Ilrd& record) override;
    void OnLoadFailed(const std::string& adUnitId, const AdError& error) override;
    void OnDisplayed(const AdInfo& ad, const Ilrd& record) override;
    void OnClicked(const AdInfo& ad) override;
    void OnDisplayFailed(const AdError& error, Ilrd record, Recovery recovery) override;
    void OnHidden(const AdInfo& ad, Ilrd record) override;
    void OnPendingShowExpired() override { FailRequest(); }

    RewardedReplacement& replacement_;
    bool isRequestOpen_ = false;
    /// The video on screen has earned its reward.
    bool isRewardAvailable_ = false;
};

}  // namespace sudsway::ads
