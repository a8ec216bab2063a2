/*
 * Decides when a loaded interstitial may take the place of a rewarded video, and follows that
 * interstitial until it closes or fails. Eligibility has two routes: with a video ready the
 * interstitial must out-earn it, and with none ready it must pass the no-fill guard. TryShow
 * records the impression and marks it in flight, after which OnShown, OnClosed and OnFailed pass
 * the outcome back to the rewarded side. The impression and the flight flag are separate state, so
 * late callbacks can still be matched to their unit after the flight ends.
 */
#include "ads/mediation/rewarded_replacement.h"

#include "ads/mediation/ad_log.h"
#include "ads/mediation/interstitial_ads.h"
#include "ads/mediation/rewarded_ads.h"
#include "ads/mediation/sdk_readings.h"
#include "ads/mediation/tb_ad_events.h"
#include "platform/scene/time.h"
#include "sdk/vellum.h"

namespace sudsway::ads {
namespace {

bool ReplacesNoFill() {
    return Remote().GetBool("corvex_rewarded_replacement_no_fill_enabled", false);
}

}  // namespace

bool RewardedReplacement::IsNoFillReplacementAvailable() {
    if (!ReplacesNoFill() || rewarded_.SelectUnitToShow()) return false;
    const std::optional<std::string> unit = interstitials_.SelectUnitToShow();
    return unit && PassesNoFillEcpmGuard(*unit);
}

bool RewardedReplacement::TryShow() {
    // An interstitial that is still waiting for its load must not break in on the player's video.
    interstitials_.DropPendingShow();
    const std::optional<std::string> unit = interstitials_.SelectUnitToShow();
    if (!unit || !IsInterstitialUnitEligibleForReplacement(*unit)) return false;

    // The impression and the flag are set before ShowAd, so a callback raised from inside that
    // call already finds them. The reason follows from eligibility: a ready video means the eCPM
    // comparison was won, otherwise the no-fill route was taken.
    const TamberRewardedAd& tracker = context_.rewardedTracker;
    activeImpression_ = ReplacementImpression{.adUnitId = *unit,
                                              .adUuid = tracker.adUuid(),
                                              .category = tracker.category(),
                                              .source = tracker.source(),
                                              .item = tracker.item(),
                                              .reason = rewarded_.SelectUnitToShow() ? "ecpm" : "no_fill"};
    isInFlight_ = true;
    kReplacementLog("showRewardedVideo showing interstitial instead, unit: {}", *unit);
    interstitials_.ShowAd(*unit);
    return true;
}

bool RewardedReplacement::TryMoveTo(const std::string& adUnitId) {
    if (!IsInterstitialUnitEligibleForReplacement(adUnitId)) return false;
    // Needs an existing impression. Just the unit changes, because ImpressionOn matches on it; the
    // uuid, category, source, item and reason stay those of the original request.
    activeImpression_->adUnitId = adUnitId;
    return true;
}

const ReplacementImpression* RewardedReplacement::ImpressionOn(const std::string& adUnitId) const {
    // The pointer leads into activeImpression_, so don't keep it past the next TryShow or
    // ForgetImpression.
    return activeImpression_ && activeImpression_->adUnitId == adUnitId ? &*activeImpression_ : nullptr;
}

void RewardedReplacement::ForgetImpression() {
    if (!isInFlight_) activeImpression_.reset();
}

void RewardedReplacement::OnShown(const Ilrd& record) {
    // A shown callback that arrives after the flight has ended raises the public event without
    // going through the rewarded side again.
    if (isInFlight_) {
        rewarded_.OnVideoShown(record);
    } else {
        TBAdEvents::OnTamberAdsRewardedVideoShownEvent.Raise();
    }
}

void RewardedReplacement::OnClosed(const AdInfo& ad, Ilrd record) {
    record.displayDuration = rewarded_.TakeDisplayDuration();
    context_.Report(kInterstitialWording.hidden, record);
    // The flag is cleared before the rewarded side is told, so that code it runs no longer sees a
    // replacement in flight. The impression itself is kept.
    isInFlight_ = false;
    rewarded_.OnReplacementCompleted(ad);
}

void RewardedReplacement::OnFailed() {
    // This must come before ForgetImpression, which keeps the impression while the flag is set.
    isInFlight_ = false;
    ForgetImpression();
    rewarded_.FallbackToRewardedAfterReplacementFailure();
}

void RewardedReplacement::NoteRewardedPresence() {
    lastRewardedPresenceAt_ = Time::SinceStartup();
}

void RewardedReplacement::OnRewardedLoaded() {
    noFillGuardBlockReported_ = false;
    NoteRewardedPresence();
}

bool RewardedReplacement::IsInterstitialUnitEligibleForReplacement(const std::string& adUnitId) {
    const std::optional<std::string> video = rewarded_.SelectUnitToShow();
    if (!video) {
        if (!ReplacesNoFill() || !PassesNoFillEcpmGuard(adUnitId)) return false;
        kReplacementLog("No rewarded ready. Interstitial eligible as no-fill replacement, unit: {}", adUnitId);
        return true;
    }

    if (!Remote().GetBool("corvex_rewarded_replacement_enabled", false)) return false;
    const double ecpm = interstitials_.LoadedEcpm(adUnitId);
    const double videoEcpm = rewarded_.LoadedEcpm(*video);
    const double multiplier = Remote().GetDouble("corvex_rewarded_replacement_ecpm_multiplier", 1.0);
    // Both values must be positive and the interstitial strictly higher. With a multiplier of 1.5
    // and a video at 10, an interstitial at 15 is refused and one at 15.1 is accepted.
    if (ecpm <= 0 || videoEcpm <= 0 || ecpm <= multiplier * videoEcpm) return false;
    kReplacementLog("Replacement eligible. inter {0:.2f} > rewarded {1:.2f} x {2:.2f}", ecpm, videoEcpm, multiplier);
    return true;
}

bool RewardedReplacement::PassesNoFillEcpmGuard(const std::string& adUnitId) {
    const double factor = Remote().GetDouble("corvex_rewarded_replacement_no_fill_ecpm_multiplier", 0);
    const double ecpm = interstitials_.LoadedEcpm(adUnitId);
    const double average = context_.recentEcpms.GetRecentRewardedEcpmAverage();
    // With a factor of 0.5 and an average of 20 the limit is 10, so an interstitial at 8 is
    // blocked until the timeout passes. An eCPM that IsValidEcpm rejects is not blocked here.
    const bool isBlocked = RecentEcpms::IsValidEcpm(ecpm) && ecpm <= factor * average && !HasNoFillGuardTimedOut();

    // Reports once per blocked stretch, however often availability is polled. A passing check or a
    // loaded video rearms the report.
    const bool wasReported = std::exchange(noFillGuardBlockReported_, isBlocked);
    if (isBlocked && !wasReported) {
        kReplacementLog("No-fill replacement blocked by ecpm guard. inter {0:.2f} <= rewarded avg {1:.2f} x {2:.2f}",
                        ecpm, average, factor);
        sdk::Params parameters;
        parameters.Set("ad_unit_id", adUnitId).Set("inter_ecpm", ecpm).Set("recent_rw_ecpm_avg", average);
        parameters.Set("guard_multiplier", factor);
        parameters.Set("drought_seconds", TruncateToInt(Time::SinceStartup() - lastRewardedPresenceAt_));
        sdk::Vellum::Event("rw_replacement_no_fill_guard_blocked", sdk::Vellum::kNoLevel, parameters);
    }
    return !isBlocked;
}

bool RewardedReplacement::HasNoFillGuardTimedOut() const {
    const int timeout = Remote().GetInt("corvex_rewarded_replacement_no_fill_timeout_seconds", 60);
    // A timeout of zero or less means the guard never gives way. With the default 60 and a last
    // presence at second 100, it gives way from second 160.
    return timeout > 0 && Time::SinceStartup() - lastRewardedPresenceAt_ >= timeout;
}

}  // namespace sudsway::ads
