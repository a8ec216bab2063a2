/*
 * Holds the texts and keys in which the two full-screen formats differ, so that FullScreenAds can
 * run the same code for both. It keeps a reference to one of the two tables and passes the entries
 * to the log, the reports and the settings lookup. The arguments are fixed by those shared calls,
 * so a placeholder may only refer to what the call passes.
 */
#pragma once

#include <string_view>

namespace sudsway::ads {

/// What interstitials and rewarded videos call the steps that they share.
struct FullScreenWording {
    // The names that records are reported under.
    std::string_view requested, loaded, loadFailed, shown, showFailed, clicked, hidden;

    // Selects this format's chain when Configure reads the post-bid settings.
    std::string_view chainKey;
    // The remote setting that can replace the plain unit's id.
    std::string_view customUnitKey;

    // Log lines. Of a unit they take its index and then its id.
    std::string_view request, showCall, duplicateUnit, floorApplied;
    // pendingShow gets the id alone. ecpmDropped gets the unit's index, its eCPM and the previous
    // unit's, so 1.5 after 2 on unit 1 reads "unit[1] 1.50 <= prev 2.00". The other two get this
    // unit's index and id, then the next unit's.
    std::string_view pendingShow, ecpmDropped, requestingNext, nextDisabled;
    // retrying also gets the number of attempts. The rest get the index of the unit that failed,
    // followed by the previous unit's except in previousReady.
    std::string_view retrying, showingPrevious, previousReady, requestingPrevious;
    // These get indexes only: fallback the failed unit's and then its replacement's, the others
    // that of the unit being requested.
    std::string_view fallback, noFallback, refill;
};

// The initializers have to follow the order of the fields. One that is left out compiles and gives
// an empty text.
inline constexpr FullScreenWording kInterstitialWording{
    .requested = "OnInterstitialRequested",
    .loaded = "OnInterstitialLoadedEvent",
    .loadFailed = "OnInterstitialFailedEvent",
    .shown = "OnInterstitialShownEvent",
    .showFailed = "OnInterstitialFailedToShowEvent",
    .clicked = "OnInterstitialClickedEvent",
    .hidden = "OnInterstitialDismissedEvent",
    .chainKey = "postbid_interstitial",
    .customUnitKey = "tb_custom_interstitial_ad_unit_id_android",
    .request = "RequestInterstitial: {}",
    .showCall = "showInterstitial, {}",
    .duplicateUnit = "Error adding interstitial ad unit IDs: {} is there already",
    .floorApplied = "Applied interstitial eCPM floor: unit {} : {}$",
    .pendingShow = "Interstitial pending show: unit {} loaded. Showing now",
    .ecpmDropped = "eCPM dropped. unit[{0}] {1:.2f} <= prev {2:.2f}",
    .requestingNext = "Loaded unit[{0}] {1}. Requesting next unit[{2}] {3}",
    .nextDisabled = "Loaded unit[{0}] {1}. Next unit[{2}] {3} disabled (consecutive fails). Not requesting",
    .retrying = "Retrying unit [{0}] {1} (retry={2})",
    .showingPrevious = "Retry failed for unit[{0}]. Previous unit[{1}] ready. Showing now.",
    .previousReady = "Retry failed for unit[{0}]. Previous unit already ready; no request",
    .requestingPrevious = "Retry failed for unit[{0}]. Requesting previous unit[{1}] (not ready)",
    .fallback = "Interstitial show fail for unit[{0}]. Fallback to unit[{1}]",
    .noFallback = "Interstitial show fail, no fallback. Requesting unit[{0}]",
    .refill = "Interstitial dismissed. Requesting unit[{0}]",
};

// Numbered placeholders let a line pass over arguments: requestingNext uses only the last two of
// its four. One text cannot mix {} with {0}.
inline constexpr FullScreenWording kRewardedWording{
    .requested = "OnRewardedRequested",
    .loaded = "OnRewardedVideoLoadedEvent",
    .loadFailed = "OnRewardedVideoFailedEvent",
    .shown = "OnRewardedVideoShownEvent",
    .showFailed = "OnRewardedVideoFailedToPlayEvent",
    .clicked = "OnRewardedVideoClickedEvent",
    .hidden = "OnRewardedVideoClosedEvent",
    .chainKey = "postbid_rewarded",
    .customUnitKey = "tb_custom_rewarded_ad_unit_id_android",
    .request = "RequestRewardedAd: {}",
    .showCall = "showRewardedVideo, {}",
    .duplicateUnit = "Error adding rewarded ad unit IDs: {} is there already",
    .floorApplied = "Applied rewarded eCPM floor: unit {} : {}$",
    .pendingShow = "Rewarded pending show: unit {} loaded. Showing now",
    .ecpmDropped = "Rewarded eCPM dropped. unit[{0}] {1:.2f} <= prev {2:.2f}",
    .requestingNext = "Requesting next rewarded unit: [{2}] {3}",
    .nextDisabled = "Rewarded loaded unit[{0}] {1}. Next unit[{2}] {3} disabled (consecutive fails). Not requesting",
    .retrying = "Retrying rewarded unit [{0}] {1} (retry={2})",
    .showingPrevious = "Retry failed for rewarded unit[{0}]. Previous unit[{1}] ready. Showing now",
    .previousReady = "Retry failed for rewarded unit[{0}]. Previous unit already ready; no request",
    .requestingPrevious = "Retry failed for rewarded unit[{0}]. Requesting previous unit[{1}] (not ready)",
    .fallback = "Rewarded show fail for unit[{0}]. Fallback to unit[{1}]",
    .noFallback = "Rewarded show fail, no fallback. Requesting unit[{0}]",
    .refill = "Rewarded closed. Requesting unit[{0}] to refill (from cycle start)",
};

}  // namespace sudsway::ads
