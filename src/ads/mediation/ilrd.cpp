/*
 * Builds the record that describes one step of an ad and lists its fields for the JSON writer.
 * Each factory starts from the same bare record of unit, format and cycle, then adds what the ad
 * or the error knows. Callers fill in the optional members afterwards, and Fields hands the whole
 * to a visitor.
 */
#include "ads/mediation/ilrd.h"

namespace sudsway::ads {

std::string TBAdFormat::Of(AdFormat format) {
    // Indexed by the enum's value, so the order here must match AdFormat: value 0 gives
    // "Fullscreen".
    constexpr std::string_view kNames[] = {Interstitial, RewardedAd, Banner};
    return std::string(kNames[static_cast<int>(format)]);
}

Ilrd Ilrd::CreateIlrd(const AdInfo& ad, AdFormat format, int cycleId, bool isUsedEcpm) {
    Ilrd record = CreateIlrd(ad.adUnitId, format, cycleId);
    record.networkName = ad.networkName;
    record.placement = ad.placement;
    record.networkPlacement = ad.networkPlacement;
    record.creativeId = ad.creativeId;
    // One of the two amounts is set and the other stays empty, so a reader can tell which was
    // meant.
    if (isUsedEcpm) {
        record.ecpm = ad.ecpm();
    } else {
        record.revenue = ad.revenue;
    }
    return record;
}

Ilrd Ilrd::CreateIlrd(const std::string& adUnitId, AdFormat format, int cycleId) {
    return {.adUnitId = adUnitId, .adFormat = TBAdFormat::Of(format), .cycleId = cycleId};
}

Ilrd Ilrd::CreateError(const AdError& error, const std::string& adUnitId, AdFormat format, int cycleId) {
    // No network is known for an error, so networkName, placement and creativeId stay empty
    // strings.
    Ilrd record = CreateIlrd(adUnitId, format, cycleId);
    record.errorMessage = error.message;
    record.adLoadFailInfo = error.adLoadFailureInfo;
    return record;
}

void Ilrd::Fields(FieldVisitor& v) {
    // A new member must be listed here too, or it will not reach the JSON. Optional members go
    // through OmitNull, plain ones through the direct call.
    v.OmitNull("revenue", revenue);
    v.OmitNull("ecpm", ecpm);
    v.OmitNull("adUnitName", adUnitName);
    v.OmitNull("floorMultiplier", floorMultiplier);
    v.OmitNull("previousEcpm", previousEcpm);
    v.OmitNull("floorEcpm", floorEcpm);
    v.OmitNull("consecutiveFailCycles", consecutiveFailCycles);
    v.OmitNull("maxConsecutiveFailCycles", maxConsecutiveFailCycles);
    v.OmitNull("isRewardedReplacement", isRewardedReplacement);
    v.OmitNull("replacementReason", replacementReason);
    v.OmitNull("displayDuration", displayDuration);
    v.OmitNull("grantedOnDismiss", grantedOnDismiss);
    v.OmitNull("recentInterstitialEcpms", recentInterstitialEcpms);
    v.OmitNull("recentRewardedEcpms", recentRewardedEcpms);
    v.OmitNull("suppressedCalls", suppressedCalls);
    v("networkName", networkName);
    v("adUnitId", adUnitId);
    v("placement", placement);
    v("networkPlacement", networkPlacement);
    v("creativeId", creativeId);
    v("adFormat", adFormat);
    v("cycleId", cycleId);
    v("isReadyToShow", isReadyToShow);
    v.OmitNull("errorMessage", errorMessage);
    v.OmitNull("adLoadFailInfo", adLoadFailInfo);
}

}  // namespace sudsway::ads
