/*
 * Loads, shows and retries the single banner. Configure must choose the unit before anything is
 * requested, and Listen connects the mediation callbacks. Load starts a sequence that lets a fresh
 * SDK settle, then reports the request, asks for a bid and creates the banner. OnLoaded shows it
 * if wanted, while OnLoadFailed waits and calls Load again. Three flags carry the player-facing
 * state across these asynchronous steps.
 */
#include "ads/mediation/banner_ads.h"

#include "ads/mediation/ad_log.h"
#include "ads/mediation/ad_settings.h"
#include "ads/mediation/sdk_readings.h"
#include "ads/mediation/tb_ad_events.h"
#include "platform/scene/time.h"

namespace sudsway::ads {
namespace {

/// A mediation SDK that has only just started is given this long.
constexpr double kSettleSeconds = 2;

}  // namespace

void BannerAds::Configure() {
    // The publisher's remote unit wins; the game's own settings fill in when it is empty.
    bannerAdUnit_ = Remote().Get("tb_custom_banner_ad_unit_id_android");
    if (bannerAdUnit_.empty()) bannerAdUnit_ = AdSettings::Current().bannerUnit;
}

void BannerAds::Listen() {
    AdCallbacks& callbacks = context_.mediation.callbacks(AdFormat::Banner);
    callbacks.OnLoaded.Subscribe(this, &BannerAds::OnLoaded);
    callbacks.OnLoadFailed.Subscribe(this, &BannerAds::OnLoadFailed);
    callbacks.OnClicked.Subscribe(this, [this](const AdInfo& ad) {
        Report("OnAdClickedEvent", ad);
        context_.TellPartner(PartnerAdStep::Clicked, AdFormat::Banner, ad);
        TBAdEvents::OnTamberAdsAdClickedEvent.Raise();
    });
    callbacks.OnExpanded.Subscribe(this, [this](const AdInfo& ad) {
        Report("OnAdExpandedEvent", ad);
        TBAdEvents::OnTamberAdsAdExpandedEvent.Raise(ad.networkName);
    });
    callbacks.OnCollapsed.Subscribe(this, [this](const AdInfo& ad) {
        Report("OnAdCollapsedEvent", ad);
        TBAdEvents::OnTamberAdsAdCollapsedEvent.Raise(ad.networkName);
    });
}

void BannerAds::OnMediationInitialized() {
    // LoadWhenSettled measures the SDK's settling time from this moment.
    mediationInitializeTime_ = Time::SinceStartup();
}

void BannerAds::Load(bool autoShow) {
    isBannerAutoShowEnabled_ = autoShow;
    if (autoShow) wasHidden_ = false;
    wasDestroyed_ = false;
    // A sequence that is still waiting is not started twice, but it does not need to be: the flags
    // set above are read later, when the banner is created or loaded.
    if (!loading_.isRunning()) loading_ = StartSequence(*this, LoadWhenSettled());
}

void BannerAds::Show() {
    wasHidden_ = false;
    context_.mediation.ShowBanner(bannerAdUnit_);
}

void BannerAds::Hide() {
    wasHidden_ = true;
    // Without this, a banner that finishes loading after the call would show itself. wasHidden_
    // does the same for a retry.
    isBannerAutoShowEnabled_ = false;
    context_.mediation.HideBanner(bannerAdUnit_);
}

void BannerAds::Destroy() {
    // Stopping the sequences does not stop a bid or a load already handed to the SDK. Create and
    // OnLoaded check this flag for that case.
    wasDestroyed_ = true;
    loading_.Stop();
    retrying_.Stop();
    context_.mediation.DestroyBanner(bannerAdUnit_);
}

Sequence BannerAds::LoadWhenSettled() {
    // Loading 1.5 seconds after the SDK's start waits a full 2 seconds more, not the missing half;
    // after 3 seconds it goes ahead at once.
    if (Time::SinceStartup() - mediationInitializeTime_ <= kSettleSeconds) co_await RealSeconds(kSettleSeconds);
    RequestBanner();
    // Text that is no HTML colour leaves the background alone.
    if (const std::optional<Color> color = ParseHtmlColor(backgroundColor)) {
        context_.mediation.SetBannerBackgroundColor(bannerAdUnit_, *color);
    }
}

void BannerAds::RequestBanner() {
    kEventLog("RequestBanner");
    // The cycle number grows once per request, retries included, and the later events report the
    // same number. That ties them to their request.
    context_.Report("OnBannerRequested", Ilrd::CreateIlrd(bannerAdUnit_, AdFormat::Banner, ++bannerAdCycleId_));
    context_.TellPartner(PartnerAdStep::Load, AdFormat::Banner, AdInfo{.adUnitId = bannerAdUnit_});
    context_.Bid(*this, AdFormat::Banner, bannerAdUnit_, AdSettings::Current().bannerBiddingSlot, [this] { Create(); });
}

void BannerAds::Create() {
    // The bid may be answered after Destroy, and the banner must not come back then.
    if (wasDestroyed_) return;
    IAdMediation& mediation = context_.mediation;
    mediation.CreateBanner(bannerAdUnit_);
    mediation.SetBannerPlacement(bannerAdUnit_, "MY_BANNER_PLACEMENT");
    mediation.SetUnitExtraParameter(AdFormat::Banner, bannerAdUnit_, "adaptive_banner",
                                    isAdaptiveBannerEnabled ? "True" : "False");
}

void BannerAds::OnLoaded(const AdInfo& ad) {
    LogStep("OnAdLoadedEvent", ad);
    // A success starts the delays over, so the next failure waits for the first period again.
    bannerRequestTimerIndex_ = 0;
    Report("OnAdLoadedEvent", ad);
    context_.TellPartner(PartnerAdStep::Loaded, AdFormat::Banner, ad);
    TBAdEvents::OnTamberAdsAdLoadedEvent.Raise();
    if (isBannerAutoShowEnabled_ && !wasDestroyed_) Show();
    context_.ResetSound();
}

void BannerAds::OnLoadFailed(const std::string& adUnitId, const AdError& error) {
    LogStep("OnAdFailedEvent", error);
    // Stopping the old wait first keeps at most one retry pending. A destroyed banner gets none,
    // though its failure is still reported.
    retrying_.Stop();
    if (!wasDestroyed_) retrying_ = StartSequence(*this, RequestAgain());
    context_.Report("OnAdFailedEvent", Ilrd::CreateError(error, adUnitId, AdFormat::Banner, bannerAdCycleId_));
    context_.TellPartner(PartnerAdStep::LoadFailed, AdFormat::Banner, adUnitId, error);
    TBAdEvents::OnTamberAdsAdFailedEvent.Raise(error.message);
}

Sequence BannerAds::RequestAgain() {
    co_await context_.WaitToRetry(bannerRequestTimerIndex_);
    // The flag is read after the wait, so a Hide or Show in the meantime counts: a hidden banner
    // is loaded again without being shown.
    Load(!wasHidden_);
}

void BannerAds::Report(std::string_view step, const AdInfo& ad) const {
    context_.Report(step, Ilrd::CreateIlrd(ad, AdFormat::Banner, bannerAdCycleId_, /*isUsedEcpm=*/false));
}

}  // namespace sudsway::ads
