#include "ads/mediation/interstitial_ads.h"

#include "ads/mediation/ad_log.h"
#include "ads/mediation/rewarded_replacement.h"
#include "ads/mediation/sdk_readings.h"
#include "ads/mediation/tb_ad_events.h"
#include "platform/scene/time.h"
#include "sdk/tamber_event_utils.h"

namespace sudsway::ads {

InterstitialAds::InterstitialAds(AdContext& context, RewardedReplacement& replacement)
    : FullScreenAds(context, AdFormat::Interstitial, kInterstitialWording, context.interstitialTracker),
      replacement_(replacement) {}

std::optional<std::string> InterstitialAds::PreferredUnit() {
    // Post-bid takes precedence over bid floors, and the plain unit serves when neither is active.
    if (isPostBidActive()) return SelectUnitToShow();
    if (!isBidFloorActive()) return plainUnit();
    return BestBidFloorUnit([this](const std::string& id) { return IsLoaded(id); });
}

bool InterstitialAds::isInterstitialReady() {
    std::optional<std::string> unit = PreferredUnit();
    if (isBidFloorActive() && !IsLoaded(*unit)) unit.reset();
    const bool isPlain = !isPostBidActive() && !isBidFloorActive();
    // A plain unit need only be loaded, while post-bid and bid-floor units go through IsReady.
    // With no unit the answer is no, reported under an empty id.
    const bool isReady = unit && (isPlain ? IsLoaded(*unit) : IsReady(*unit));
    ReportInterstitialShowCall(unit.value_or(""), isReady);
    return isReady;
}

void InterstitialAds::ReportInterstitialShowCall(const std::string& adUnitId, bool isReady) {
    const int throttle = Remote().GetInt("corvex_interstitial_show_call_event_throttle_seconds", 5);
    const double now = Time::SinceStartup();
    // A repeat has the same unit and the same answer. The first check, or a changed answer, is
    // reported at once whatever the time.
    const bool isRepeat = lastShowCall_ && lastShowCall_->adUnitId == adUnitId && lastShowCall_->isReady == isReady;
    // With the default of 5 seconds, equal checks at 0, 2, 4 and 6 seconds report the first, count
    // the next two, and report the last with suppressedCalls at 2. Suppressed checks leave
    // lastShowCall_ alone, so steady polling cannot put off the next report for ever.
    if (isRepeat && now - lastShowCall_->time < throttle) {
        ++suppressedShowCallCount_;
        return;
    }
    Ilrd record{.adUnitId = adUnitId, .cycleId = cycleId(), .isReadyToShow = isReady};
    // Reading the count also resets it, so a suppressed check is reported once. The count may
    // belong to the previous answer if this report was caused by a change.
    if (suppressedShowCallCount_ > 0) record.suppressedCalls = std::exchange(suppressedShowCallCount_, 0);
    context_.Report("OnInterstitialUserShowCall", record);
    lastShowCall_ = ShowCall{adUnitId, isReady, now};
}

void InterstitialAds::showInterstitial(TamberInterstitialAd::InterstitialAdSource source) {
    // Comes before the refusal below, so the tracker hears of a refused call too.
    context_.interstitialTracker.ShowCalled(source);
    // The show could only fail, and its failure could be taken for the replacement's.
    if (replacement_.isInFlight()) return TBAdEvents::OnTamberAdsInterstitialAdShowFailedEvent.Raise();

    MarkShowRequested();
    // Has to precede ShowAd: a remembered replacement on the same unit would give this show its
    // revenue parameters and its rewarded events.
    replacement_.ForgetImpression();
    if (const std::optional<std::string> unit = PreferredUnit()) {
        LogShowCall(*unit);
        ShowAd(*unit);
    }
}

EventParameters InterstitialAds::CreateAdRevenueParameters(const std::string& adUnitId) const {
    const std::string format(TBAdFormat::Interstitial);
    // The replacement brings its own id and placement, since the tracker's describe the
    // interstitial slot. The format stays "Fullscreen" in both cases.
    if (const ReplacementImpression* impression = replacement_.ImpressionOn(adUnitId)) {
        return {{"ad_format", format},
                {"is_rewarded_replacement", "true"},
                {"replacement_reason", impression->reason},
                {"ad_uuid", impression->adUuid},
                {"ad_placement_category", impression->category},
                {"ad_placement_source", impression->source},
                {"ad_placement_item", impression->item}};
    }
    const TamberInterstitialAd& tracker = context_.interstitialTracker;
    return {{"ad_format", format}, {"ad_uuid", tracker.adUuid()}, {"ad_placement_source", tracker.source()}};
}

bool InterstitialAds::AllowFallback(const std::string& failedUnitId, const PostBidAdUnitState& fallback) {
    // The order of the tests matters: TryMoveTo is reached only when the failed unit carries the
    // replacement in flight. Any other failure may fall back freely.
    if (!replacement_.IsInFlightOn(failedUnitId) || replacement_.TryMoveTo(fallback.Id)) return true;
    kReplacementLog("Fallback unit[{0}] not eligible for replacement. Stopping chain", fallback.Index);
    return false;
}

void InterstitialAds::Annotate(Ilrd& record) const {
    if (const ReplacementImpression* impression = replacement_.ImpressionOn(record.adUnitId)) {
        record.isRewardedReplacement = true;
        record.replacementReason = impression->reason;
    }
}

void InterstitialAds::OnLoaded(const AdInfo& ad, const Ilrd& record) {
    context_.interstitialTracker.VideoAdReady(record);
    TBAdEvents::OnTamberAdsInterstitialLoadedEvent.Raise(ad.networkName);
}

void InterstitialAds::OnLoadFailed(const std::string& /*adUnitId*/, const AdError& error) {
    context_.interstitialTracker.VideoFailedToLoad();
    TBAdEvents::OnTamberAdsInterstitialFailedEvent.Raise({error.mediatedNetworkErrorCode, error.message});
}

void InterstitialAds::OnDisplayed(const AdInfo& ad, const Ilrd& record) {
    context_.interstitialTracker.VideoShown();
    // A replacement returns here, so it neither touches the interstitial rules nor raises the
    // interstitial shown event.
    if (replacement_.ImpressionOn(ad.adUnitId)) return replacement_.OnShown(record);
    // Anything still remembered belongs to another unit, and must not colour this show's later
    // callbacks.
    replacement_.ForgetImpression();
    context_.interstitialRules.OnInterstitialShown();
    TBAdEvents::OnTamberAdsInterstitialShownEvent.Raise();
}

void InterstitialAds::OnClicked(const AdInfo& ad) {
    // The player asked for a rewarded video, so listeners hear of a rewarded click.
    if (replacement_.ImpressionOn(ad.adUnitId)) {
        TBAdEvents::OnTamberAdsRewardedVideoClickedEvent.Raise();
    } else {
        TBAdEvents::OnTamberAdsInterstitialClickedEvent.Raise();
    }
}

void InterstitialAds::OnDisplayFailed(const AdError& error, Ilrd record, Recovery /*recovery*/) {
    // Read once at the start, so that both branches below agree even after the replacement has
    // been told of the failure.
    const bool isReplacement = replacement_.IsInFlightOn(record.adUnitId);
    if (isReplacement) {
        Annotate(record);
    } else {
        context_.interstitialTracker.VideoFailedToPlay();
    }
    context_.Report(kInterstitialWording.showFailed, record);
    context_.TellPartner(PartnerAdStep::ShowFailed, AdFormat::Interstitial, record.adUnitId, error);

    if (isReplacement) {
        DropPendingShow();
        replacement_.OnFailed();
    } else {
        // The duration is taken and discarded, as this failure reports none.
        TakeDisplayDuration();
        TBAdEvents::OnTamberAdsInterstitialAdShowFailedEvent.Raise();
    }
}

void InterstitialAds::OnHidden(const AdInfo& ad, Ilrd record) {
    // The replacement reports its own close, so the tracker, the dismissed event and the
    // interstitial event batch below are left out for it.
    if (replacement_.IsInFlightOn(ad.adUnitId)) {
        Annotate(record);
        return replacement_.OnClosed(ad, std::move(record));
    }
    context_.interstitialTracker.VideoClosed();
    // Must be set before the report, which sends the record as it stands.
    record.displayDuration = TakeDisplayDuration();
    context_.Report(kInterstitialWording.hidden, record);
    TBAdEvents::OnTamberAdsInterstitialDismissedEvent.Raise();
    sdk::TamberEventUtils::GetInstance().SendInterstitialEvents();
}

}  // namespace sudsway::ads
