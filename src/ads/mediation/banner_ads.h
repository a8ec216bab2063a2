#pragma once

#include "ads/mediation/ad_context.h"

namespace sudsway::ads {

/// The wrapper's banner. A load that is under way or is retried respects the last show, hide or destroy.
class BannerAds final : public Object {
public:
    /// An HTML colour, for the next load.
    std::string backgroundColor;
    /// For the next creation.
    bool isAdaptiveBannerEnabled = false;

    explicit BannerAds(AdContext& context) : context_(context) {}

    void Configure();
    void Listen();
    void OnMediationInitialized();

    void Load(bool autoShow);
    void Show();
    void Hide();
    void Destroy();

private:
    Sequence LoadWhenSettled();
    void RequestBanner();
    void Create();
    Sequence RequestAgain();

    void OnLoaded(const AdInfo& ad);
    void OnLoadFailed(const std::string& adUnitId, const AdError& error);
    void Report(std::string_view step, const AdInfo& ad) const;

    AdContext& context_;
    std::string bannerAdUnit_;
    int bannerAdCycleId_ = 0;
    std::size_t bannerRequestTimerIndex_ = 0;
    double mediationInitializeTime_ = 0;
    SequenceHandle loading_, retrying_;

    bool isBannerAutoShowEnabled_ = true;
    bool wasHidden_ = false;
    bool wasDestroyed_ = false;
};

}  // namespace sudsway::ads
