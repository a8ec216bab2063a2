#pragma once

#include <string>

#include "platform/text/json_record.h"

namespace sudsway::ads {

/// The three units of the bid-floor mode, highest floor first.
struct BidFloorUnits {
    std::string high, mid, normal;

    bool any() const { return !high.empty() || !mid.empty() || !normal.empty(); }
    void Fields(FieldVisitor& v);
};

/// The ids of one full-screen format.
struct FullScreenUnits {
    std::string plain;
    BidFloorUnits bidFloor, testBidFloor;
    std::string postBidA, postBidB, postBidC;
    /// Empty: the header bidder is not asked.
    std::string biddingSlot;

    void Fields(FieldVisitor& v);
};

/// The game's accounts with the advertising SDKs, a service of the App.
struct AdSettings {
    /// It goes into no log.
    std::string sdkKey;
    FullScreenUnits interstitial, rewarded;
    std::string bannerUnit;
    std::string bannerBiddingSlot;
    std::string biddingAppId;
    /// The extra parameter that carries a price floor, unless the publisher names another.
    std::string floorParameterKey = "zU9Lv";
    bool rateUsEnabled = false;

    // The video platform. The token goes into no log.
    std::string videoAccessToken;
    std::string videoStoreAppId;
    std::string videoPlatformAppId;

    /// The App's settings, which are empty unless some were provided.
    static const AdSettings& Current();

    void Fields(FieldVisitor& v);
};

}  // namespace sudsway::ads
