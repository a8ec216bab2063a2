/*
 * Decides when ads may show and passes each result back to whoever asked. Awake subscribes to the
 * wrapper's events and starts it, and the static methods then check their rules and call the
 * wrapper. A rewarded request is either paid at once with a ticket or parked in openRequest until
 * RewardedAdResultCallback answers it. The saved time of the last ad and the cool-down left by a
 * video together decide when the next interstitial may show.
 */
#include "ads/ads_manager.h"

#include <fmt/format.h>

#include "ads/mediation/tb_advertisement_manager.h"
#include "ads/revenue/video_attribution_manager.h"
#include "core/analytics/analytics_extension.h"
#include "core/remote_variables.h"
#include "core/save/currency.h"
#include "core/save/player_data.h"
#include "meta/rewards/reward.h"
#include "platform/scene/app.h"
#include "platform/services/haptics.h"
#include "platform/text/numbers.h"
#include "sdk/vellum_core.h"

namespace sudsway::ads {
namespace {

using core::AnalyticsExtension;
using core::PlayerData;
using core::RemoteVariables;
using Wrapper = TBAdvertisementManager;

/// The local clock's ticks when the last interstitial closed or the last video paid.
constexpr core::SavedString kLastInterstitialSeconds{"LastInterstitialSeconds", "0"};

/// The rewarded request that awaits its result. It outlasts a scene, as the video does.
struct OpenRequest {
    // Empty while no video is under way. RequestRewarded refuses a new request as long as this is
    // set.
    std::function<void(bool)> shouldReward;
    // Seconds since the last ad, measured when the video was requested, so that the time spent
    // watching does not count towards the interstitial's cool-down.
    double interTimePassedAtRewardedStart = 0;
};

const PerRun<OpenRequest> openRequest;
/// The cool-down that a video has left; without one it is the usual.
const PerRun<std::optional<int>> interTimerAfterRewarded;

// A saved text that is no number counts as tick 0, like the default. The result is then huge and
// the cool-down counts as over.
double SecondsSinceLastAd() {
    const DateTime last(TryParseInt64(kLastInterstitialSeconds()).value_or(0));
    return (DateTime::Now() - last).totalSeconds();
}

// Without a value, CurrentInterTimer falls back to the remote frequency. Only the time is saved;
// the special length lasts no longer than the run.
void StartCoolDown(std::optional<int> seconds) {
    *interTimerAfterRewarded = seconds;
    kLastInterstitialSeconds.Set(std::to_string(DateTime::Now().ticks()));
}

/// What was left of the running cool-down when the video started, but no less than the pause after a video.
int CoolDownAfterRewarded(double interTimePassed) {
    // With a usual cool-down of 60 and a pause of 20: after 24.6 seconds 35.4 remain, which gives
    // 35; after 50 seconds 10 remain, which is less than the pause, so the result is 20. The cap
    // at the usual value matters when the time passed is negative, as after the clock was set
    // back.
    const int usual = RemoteVariables::interstitial_freq();
    const int afterVideo = RemoteVariables::inter_frequency_after_rewarded();
    const double remaining = usual - interTimePassed;
    return remaining >= 0 && remaining > afterVideo ? std::min(usual, TruncateToInt(remaining)) : afterVideo;
}

void ResumeHaptics() {
    Haptics::ProcessApplicationFocus(true);
}

}  // namespace

// A second manager returns before it subscribes, so events are not handled twice. The instance is
// set ahead of the service check because RequestRewarded needs it even when only tickets can pay.
void AdsManager::Awake() {
    if (instance) return;
    instance = this;
    // Tickets work without either.
    if (!FindService<IAdMediation>() || !sdk::VellumCore::Instance) return;

    // Subscribed before the wrapper is started, or the initialized event could be missed and
    // Initialized would stay false.
    ListenToWrapper();
    meta::Reward::OnRewardClaimed.Subscribe(this, [](const meta::Reward& reward) {
        if (reward.Type == meta::RewardType::NoAds) HideBanner();
    });
    VideoAttributionManager::Init();
    // Initialized belongs to the run, not to the scene. A manager in a later scene therefore skips
    // the start but still subscribes and sets the result callback.
    if (!*Initialized) Wrapper::Instance().Init({.loadInterstitial = true, .loadRewarded = true, .loadBanner = false});
    Wrapper::Instance().rewardedAdResultCallback() = RewardedAdResultCallback;
}

void AdsManager::ListenToWrapper() {
    Wrapper::OnTamberAdsSdkInitializedEvent.Subscribe(this, [] {
        *Initialized = true;
        // The start above leaves the banner out, so it is first requested here, if the remote
        // variable wants one.
        if (RemoteVariables::banner_active()) ShowBanner();
    });
    // Impressions are counted when the ad has really appeared. ShowInterstitial counts attempts,
    // so the two numbers can differ.
    Wrapper::OnTamberAdsInterstitialShownEvent.Subscribe(this, [] {
        AnalyticsExtension::LogCustomEvent("int_ad_impression");
        AnalyticsExtension::InterCount.Add(1);
        ++*SessionInterCount;
        AnalyticsExtension::LogInterWatched();
    });
    Wrapper::OnTamberAdsInterstitialDismissedEvent.Subscribe(this, [] {
        // Passing no value also drops the cool-down that an earlier video left.
        StartCoolDown(std::nullopt);
        ResumeHaptics();
    });
    Wrapper::OnTamberAdsInterstitialClickedEvent.Subscribe(this,
                                                           [] { AnalyticsExtension::LogCustomEvent("int_ad_tapped"); });
    Wrapper::OnTamberAdsRewardedVideoClickedEvent.Subscribe(this,
                                                            [] { AnalyticsExtension::LogCustomEvent("rw_ad_tapped"); });
    // ShowInterstitial switches haptics off before the ad. An ad that fails to show must switch
    // them on again, just as a dismissed one does.
    Wrapper::OnTamberAdsInterstitialAdShowFailedEvent.Subscribe(this, ResumeHaptics);
    Wrapper::OnTamberAdsRewardedVideoFailedToPlayEvent.Subscribe(this, ResumeHaptics);
    Wrapper::OnTamberAdsRewardedVideoClosedEvent.Subscribe(this, ResumeHaptics);
}

bool AdsManager::isRewardedAvailable() {
    return instance && *Initialized && Wrapper::instance->isRewardedVideoAvailable();
}

int AdsManager::CurrentInterTimer() {
    return interTimerAfterRewarded->value_or(RemoteVariables::interstitial_freq());
}

bool AdsManager::isInterstitialAvailable() {
    // The limit is inclusive: with a cool-down of 30, an interstitial is allowed at exactly 30
    // seconds.
    return SecondsSinceLastAd() >= CurrentInterTimer() &&
           PlayerData::CurrentLevel() >= RemoteVariables::first_inter_level() && !PlayerData::IsAnyNoAdsActive();
}

void AdsManager::ShowInterstitial() {
    if (!instance || !Wrapper::instance || !instance->InterActive || !RemoteVariables::ads_enabled()) return;
    if (!Wrapper::instance->isInterstitialReady() || !isInterstitialAvailable()) return;

    // Done only after every check has passed, since haptics come back only through the wrapper's
    // events.
    Haptics::ProcessApplicationFocus(false);
    ++*InterWatchedCount;
    AnalyticsExtension::InterStartCount.Add(1);
    Wrapper::instance->showInterstitial(TamberInterstitialAd::InterstitialAdSource::LevelComplete);
}

void AdsManager::ShowRewarded(RewardedAdCategory adType, std::string_view source, int level) {
    // The source is copied because the answer may come long after the caller's view has ended.
    const auto announce = [source = std::string(source)](bool granted) { RewardedAdCallback.Raise(granted, source); };
    RequestRewarded(announce, adType, source, level);
}

void AdsManager::RequestRewarded(std::function<void(bool)> answer, RewardedAdCategory adType, std::string_view source,
                                 int level) {
    // While a video is open, a further request is refused before tickets are looked at, so it
    // costs none.
    if (!instance || openRequest->shouldReward) return answer(false);

    *TicketUsed = PlayerData::SkipTickets().Value() > 0 && RemoteVariables::shop_enabled();
    if (*TicketUsed) {
        // A ticket grants the reward without a video: no request is opened and the interstitial's
        // cool-down stays as it was.
        PlayerData::SkipTickets().Spend(1);
        // The answer may end whatever `source` refers to.
        AnalyticsExtension::LogTicketUsed(source, level);
        return answer(true);
    }
    if (!isRewardedAvailable()) return answer(false);

    *openRequest = {std::move(answer), SecondsSinceLastAd()};
    AnalyticsExtension::LogRWImpression(source, level);
    // The request is stored before this call because the result callback takes it from there. A
    // source of "hose" becomes the placement "rw_hose".
    Wrapper::instance->showRewardedVideo(adType, TamberRewardedAd::RewardedAdSource::NormalLevel,
                                         fmt::format("rw_{}", source));
}

void AdsManager::RewardedAdResultCallback(TBRewardedAdResult result) {
    // Closed ahead of the answer, which may ask for the next video.
    const OpenRequest request = std::exchange(*openRequest, {});
    const bool isFinished = result == TBRewardedAdResult::Finished;
    // Only a finished video restarts the cool-down. One that was broken off leaves both the saved
    // time and the length alone.
    if (isFinished) StartCoolDown(CoolDownAfterRewarded(request.interTimePassedAtRewardedStart));
    if (request.shouldReward) request.shouldReward(isFinished);
}

void AdsManager::ShowBanner() {
    if (!Wrapper::instance || !RemoteVariables::ads_enabled() || PlayerData::IsAnyNoAdsActive()) return;
    Wrapper::instance->loadBanner(true);
}

// The banner is destroyed as well as hidden, so ShowBanner has to load it anew.
void AdsManager::HideBanner() {
    if (!Wrapper::instance) return;
    Wrapper::instance->hideBanner();
    Wrapper::instance->destroyBanner();
}

}  // namespace sudsway::ads
