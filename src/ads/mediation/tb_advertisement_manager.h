#pragma once

#include "ads/mediation/banner_ads.h"
#include "ads/mediation/interstitial_ads.h"
#include "ads/mediation/rate_us_prompt.h"
#include "ads/mediation/rewarded_ads.h"
#include "ads/mediation/rewarded_replacement.h"
#include "ads/mediation/tb_ad_events.h"
#include "platform/scene/component.h"

namespace sudsway::ads {

/// Which formats are loaded once the mediation SDK has started.
struct AdInitConfig {
    bool loadInterstitial = true;
    bool loadRewarded = true;
    bool loadBanner = false;
};

/// The publisher's wrapper around the mediation SDK, kept for the whole run. It starts the SDK and is the face of the
/// units that do the rest. It needs the App's IAdMediation and the publisher SDK's core.
class TBAdvertisementManager final : public Component, public TBAdEvents {
public:
    /// Null until the first is made.
    static inline StaticRef<TBAdvertisementManager> instance;
    /// Made on first use.
    static TBAdvertisementManager& Instance();
    static void StartAdManager() { Instance(); }

    /// Call it in the frame in which the wrapper is made. It may be repeated.
    void Init(const AdInitConfig& config = {});
    void init(bool /*isDebugEnabled*/) { Init(); }
    bool isMediationInitialized() const { return isMediationInitialized_; }
    /// Any thread may call it. `action` runs early in a later frame.
    void ExecuteOnMainThread(std::function<void()> action) const;

    /// Gets the one result of each showRewardedVideo.
    std::function<void(TBRewardedAdResult)>& rewardedAdResultCallback() { return rewarded_.rewardedAdResultCallback; }
    bool isRewardedVideoAvailable();
    void showRewardedVideo(RewardedAdCategory category, TamberRewardedAd::RewardedAdSource source,
                           std::string_view item);

    bool isInterstitialReady() { return interstitials_.isInterstitialReady(); }
    void showInterstitial(TamberInterstitialAd::InterstitialAdSource source) {
        interstitials_.showInterstitial(source);
    }
    AdShowResult ShouldShowInterstitial() const {
        return context_.interstitialRules.ShouldShowInterstitial(isAdFreeDay_);
    }
    bool IsTimerReady(double realTime) const { return context_.interstitialRules.IsTimerReady(realTime); }

    void loadBanner(bool autoShow);
    void showBanner() { banner_.Show(); }
    void hideBanner() { banner_.Hide(); }
    void destroyBanner() { banner_.Destroy(); }
    void SetBannerBackground(std::string htmlColor) { banner_.backgroundColor = std::move(htmlColor); }
    void SetAdaptiveBannerEnabled(bool enabled) { banner_.isAdaptiveBannerEnabled = enabled; }
    /// In canvas units; -1 until the mediation SDK has started.
    float GetBannerHeight() const;
    AdShowResult ShouldShowBanner() const { return bannerRules_.ShouldShowBanner(isAdFreeDay_); }

    void InitRateUs() { rateUs_.InitRateUs(); }
    void ShowRateUs() { rateUs_.ShowRateUs(); }
    void ShowRateUsLevelBased() { rateUs_.ShowRateUsLevelBased(); }
    void ShowRateUsIncremental() { rateUs_.ShowRateUsIncremental(); }
    bool IsRateUsTimerReady(double realTime) { return rateUs_.IsRateUsTimerReady(realTime); }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void InitMediation(std::string_view consent);
    void OnSdkInitializedEvent();
    Sequence LoadAdsAfterInitialization();
    Sequence AnnounceWhenAttributed();
    bool IsMediationReady() const;

    AdContext context_;
    InterstitialAds interstitials_{context_, replacement_};
    RewardedAds rewarded_{context_, replacement_};
    RewardedReplacement replacement_{context_, interstitials_, rewarded_};
    BannerAds banner_{context_};
    BannerRules bannerRules_;
    RateUsPrompt rateUs_;

    const MainThreadQueue mainThread_ = MainThreadQueue::Current();
    AdInitConfig adInitConfig_;
    bool isAdFreeDay_ = false;
    bool isMediationInitialized_ = false;
    bool hasAttributionId_ = false;
};

}  // namespace sudsway::ads
