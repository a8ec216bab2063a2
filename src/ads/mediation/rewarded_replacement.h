#pragma once

#include <optional>
#include <string>

#include "ads/mediation/ilrd.h"

namespace sudsway::ads {

class AdContext;
class InterstitialAds;
class RewardedAds;

/// The rewarded placement that an interstitial stands in for.
struct ReplacementImpression {
    std::string adUnitId, adUuid, category, source, item;
    /// "ecpm" or "no_fill".
    std::string reason;
};

/// Shows an interstitial in place of a rewarded video, when it pays more or when there is no video.
class RewardedReplacement {
public:
    RewardedReplacement(AdContext& context, InterstitialAds& interstitials, RewardedAds& rewarded)
        : context_(context), interstitials_(interstitials), rewarded_(rewarded) {}

    bool IsNoFillReplacementAvailable();
    /// Serves the open rewarded request, if an interstitial is eligible.
    bool TryShow();
    /// Hands the replacement in flight to another unit, if that one is eligible.
    bool TryMoveTo(const std::string& adUnitId);

    bool isInFlight() const { return isInFlight_; }
    bool IsInFlightOn(const std::string& adUnitId) const { return isInFlight_ && ImpressionOn(adUnitId); }
    /// Null unless the unit's latest show was a replacement. It outlasts the flight, for callbacks that come late.
    const ReplacementImpression* ImpressionOn(const std::string& adUnitId) const;
    void ForgetImpression();

    // What became of the interstitial.
    void OnShown(const Ilrd& record);
    void OnClosed(const AdInfo& ad, Ilrd record);
    void OnFailed();

    // These end a drought of rewarded videos.
    void NoteRewardedPresence();
    void OnRewardedLoaded();

private:
    bool IsInterstitialUnitEligibleForReplacement(const std::string& adUnitId);
    /// Keeps a cheap interstitial from standing in, until the drought has gone on for too long.
    bool PassesNoFillEcpmGuard(const std::string& adUnitId);
    bool HasNoFillGuardTimedOut() const;

    AdContext& context_;
    InterstitialAds& interstitials_;
    RewardedAds& rewarded_;

    std::optional<ReplacementImpression> activeImpression_;
    bool isInFlight_ = false;
    double lastRewardedPresenceAt_ = 0;
    bool noFillGuardBlockReported_ = false;
};

}  // namespace sudsway::ads
