/*
 * Runs a rewarded request from the tap to its single result. showRewardedVideo opens the request
 * and tries the replacement first, then a rewarded unit; what happens to the ad closes it. A
 * reward only sets isRewardAvailable_, and CheckReward turns that into Finished or Skipped when
 * the ad is hidden or the replacement completes. Failures end in Answer too, where isRequestOpen_
 * keeps a second result from going out.
 */
#include "ads/mediation/rewarded_ads.h"

#include "ads/mediation/ad_log.h"
#include "ads/mediation/rewarded_replacement.h"
#include "ads/mediation/sdk_readings.h"
#include "ads/mediation/tb_ad_events.h"
#include "sdk/tamber_event_utils.h"

namespace sudsway::ads {

RewardedAds::RewardedAds(AdContext& context, RewardedReplacement& replacement)
    : FullScreenAds(context, AdFormat::Rewarded, kRewardedWording, context.rewardedTracker), replacement_(replacement) {
    context.mediation.callbacks(AdFormat::Rewarded).OnRewardReceived.Subscribe(this, &RewardedAds::OnRewardReceived);
}

bool RewardedAds::IsAnyRewardedUnitReady() {
    if (!isBidFloorActive()) return SelectUnitToShow().has_value();
    return IsReady(BestBidFloorUnit([this](const std::string& id) { return IsLoaded(id); }));
}

void RewardedAds::showRewardedVideo(RewardedAdCategory category, TamberRewardedAd::RewardedAdSource source,
                                    std::string_view item) {
    context_.rewardedTracker.ShowTapped(category, source, item);
    if (isRequestOpen_) {
        if (replacement_.isInFlight()) kReplacementLog("showRewardedVideo ignored, replacement already in progress");
        return Refuse();
    }
    // Set before anything is shown, because Answer drops results while no request is open.
    isRequestOpen_ = true;
    MarkShowRequested();
    if (replacement_.TryShow()) return;

    const std::optional<std::string> unit = SelectUnitToShow();
    if (!unit) {
        // The returned duration is dropped; the call pairs with MarkShowRequested above.
        TakeDisplayDuration();
        return Answer(TBRewardedAdResult::Failed);
    }
    LogShowCall(*unit);
    ShowAd(*unit);
}

// Leaves isRequestOpen_ alone, so a request that is already open still gets its own result.
void RewardedAds::Refuse() const {
    if (rewardedAdResultCallback) rewardedAdResultCallback(TBRewardedAdResult::Failed);
}

// Clears the flag before calling out, so the callback may open a new request at once, and a second
// answer to a closed request does nothing.
void RewardedAds::Answer(TBRewardedAdResult result) {
    if (std::exchange(isRequestOpen_, false) && rewardedAdResultCallback) rewardedAdResultCallback(result);
}

void RewardedAds::FailRequest() {
    TakeDisplayDuration();
    context_.rewardedTracker.VideoFailedToPlay();
    context_.rewardedTracker.RefreshAd();
    Answer(TBRewardedAdResult::Failed);
    TBAdEvents::OnTamberAdsRewardedVideoFailedToPlayEvent.Raise();
}

// Doesn't answer the request; the flag waits for CheckReward, so for a video the result comes once
// it has closed.
void RewardedAds::GrantReward(const AdInfo& ad) {
    isRewardAvailable_ = true;
    TBAdEvents::OnTamberAdsRewardedVideoReceivedRewardEvent.Raise(ad.networkName);
    sdk::TamberEventUtils::GetInstance().SendRewardedEvents();
}

void RewardedAds::CheckReward() {
    // Reading the flag also clears it, so one reward finishes one request.
    if (std::exchange(isRewardAvailable_, false)) return Answer(TBRewardedAdResult::Finished);
    context_.rewardedTracker.VideoSkipped();
    context_.rewardedTracker.RefreshAd();
    Answer(TBRewardedAdResult::Skipped);
}

EventParameters RewardedAds::CreateAdRevenueParameters(const std::string& /*adUnitId*/) const {
    const TamberRewardedAd& tracker = context_.rewardedTracker;
    return {{"ad_format", std::string(TBAdFormat::RewardedAd)},
            {"ad_uuid", tracker.adUuid()},
            {"ad_placement_category", tracker.category()},
            {"ad_placement_source", tracker.source()},
            {"ad_placement_item", tracker.item()}};
}

void RewardedAds::OnLoaded(const AdInfo& ad, const Ilrd& /*record*/) {
    replacement_.OnRewardedLoaded();
    TBAdEvents::OnTamberAdsRewardedVideoLoadedEvent.Raise(ad.networkName);
}

// Leaves an open request unanswered, since a failed load isn't the end of a show.
void RewardedAds::OnLoadFailed(const std::string& adUnitId, const AdError& error) {
    context_.rewardedTracker.VideoFailedToPlay();
    context_.rewardedTracker.RefreshAd();
    TBAdEvents::OnTamberAdsRewardedVideoFailedEvent.Raise(adUnitId, error.message);
}

void RewardedAds::OnDisplayed(const AdInfo& /*ad*/, const Ilrd& record) {
    replacement_.NoteRewardedPresence();
    OnVideoShown(record);
}

void RewardedAds::OnClicked(const AdInfo& /*ad*/) {
    TBAdEvents::OnTamberAdsRewardedVideoClickedEvent.Raise();
}

void RewardedAds::OnRewardReceived(const AdInfo& ad) {
    constexpr std::string_view kStep = "OnRewardedVideoReceivedRewardEvent";
    LogStep(kStep, ad);
    SetCycleStart(ad.adUnitId);
    context_.Report(kStep, RecordOf(ad));
    GrantReward(ad);
}

void RewardedAds::OnDisplayFailed(const AdError& error, Ilrd record, Recovery recovery) {
    // The request stays open while a load is awaited; OnPendingShowExpired fails it if that wait
    // runs out.
    if (recovery == Recovery::WaitingForLoad) return;
    TakeDisplayDuration();
    Answer(TBRewardedAdResult::Failed);
    context_.Report(kRewardedWording.showFailed, record);
    context_.TellPartner(PartnerAdStep::ShowFailed, AdFormat::Rewarded, record.adUnitId, error);
    TBAdEvents::OnTamberAdsRewardedVideoFailedToPlayEvent.Raise();
}

void RewardedAds::OnHidden(const AdInfo& ad, Ilrd record) {
    context_.interstitialRules.OnRewardedClosed();
    record.displayDuration = TakeDisplayDuration();
    // Grants only when no reward is pending, so the reward event isn't raised twice for one ad. It
    // must precede CheckReward, which would otherwise answer Skipped, and Report, which gets the
    // record with grantedOnDismiss set.
    if (!isRewardAvailable_ && Remote().GetBool("corvex_rewarded_grant_on_dismiss_enabled", false)) {
        AdLog{"RW-GRANT"}("Granting reward on dismiss");
        record.grantedOnDismiss = true;
        GrantReward(ad);
    }
    CheckReward();
    context_.Report(kRewardedWording.hidden, record);
    TBAdEvents::OnTamberAdsRewardedVideoClosedEvent.Raise();
}

void RewardedAds::OnVideoShown(const Ilrd& record) {
    // Drops a reward left over from an earlier ad, for instance one that arrived after hiding, so
    // this ad can't finish on it.
    isRewardAvailable_ = false;
    context_.rewardedTracker.VideoShown(record);
    TBAdEvents::OnTamberAdsRewardedVideoShownEvent.Raise();
}

void RewardedAds::OnReplacementCompleted(const AdInfo& ad) {
    context_.interstitialRules.OnRewardedClosed();
    context_.rewardedTracker.RefreshAd();
    // Granting right before the check makes the result Finished without a reward callback from the
    // ad.
    GrantReward(ad);
    CheckReward();
    TBAdEvents::OnTamberAdsRewardedVideoClosedEvent.Raise();
}

// The request is still open from showRewardedVideo, so the rewarded ad shown here answers it
// through its own callbacks, and FailRequest closes it when there is no unit.
void RewardedAds::FallbackToRewardedAfterReplacementFailure() {
    const std::optional<std::string> unit = SelectUnitToShow();
    if (!unit) {
        kReplacementLog("Replacement show failed. No rewarded ad to fall back to");
        return FailRequest();
    }
    kReplacementLog("Replacement show failed. Falling back to rewarded, unit: {}", *unit);
    MarkShowRequested();
    ShowAd(*unit);
}

}  // namespace sudsway::ads
