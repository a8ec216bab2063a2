/*
 * Maps the ad settings to their JSON keys and finds the set in use. The Fields methods nest: the
 * settings visit the full-screen units, which visit their bid-floor units.
 */
#include "ads/mediation/ad_settings.h"

#include "platform/scene/app.h"

namespace sudsway::ads {

void BidFloorUnits::Fields(FieldVisitor& v) {
    v("high", high);
    v("mid", mid);
    v("normal", normal);
}

// The keys, not the member names, are what the JSON uses: `plain` is stored as "unit".
void FullScreenUnits::Fields(FieldVisitor& v) {
    v("unit", plain);
    v("bid_floor", bidFloor);
    v("test_bid_floor", testBidFloor);
    v("post_bid_a", postBidA);
    v("post_bid_b", postBidB);
    v("post_bid_c", postBidC);
    v("bidding_slot", biddingSlot);
}

const AdSettings& AdSettings::Current() {
    // Static, so that the returned reference stays valid when no settings were provided. Callers
    // then read empty ids and the declared defaults.
    static const AdSettings kEmpty;
    const AdSettings* provided = FindService<AdSettings>();
    return provided ? *provided : kEmpty;
}

void AdSettings::Fields(FieldVisitor& v) {
    v("sdk_key", sdkKey);
    v("interstitial", interstitial);
    v("rewarded", rewarded);
    v("banner_unit", bannerUnit);
    v("banner_bidding_slot", bannerBiddingSlot);
    v("bidding_app_id", biddingAppId);
    v("floor_parameter_key", floorParameterKey);
    v("rate_us_enabled", rateUsEnabled);
    v("video_access_token", videoAccessToken);
    v("video_store_app_id", videoStoreAppId);
    v("video_platform_app_id", videoPlatformAppId);
}

}  // namespace sudsway::ads
