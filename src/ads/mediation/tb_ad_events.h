/*
 * Declares the static events through which game code hears about the SDK's start and about
 * banners, interstitials and rewarded videos. Being static inline members, they are shared by the
 * whole program and can be subscribed to before any manager object exists.
 */
#pragma once

#include <string>

#include "platform/scene/event.h"

namespace sudsway::ads {

struct TBAdError {
    /// The mediated network's.
    int code = 0;
    std::string description;
};

/// The events of TBAdvertisementManager. An interstitial that replaces a rewarded video raises the video's events.
struct TBAdEvents {
    using NetworkEvent = StaticEvent<const std::string& /*networkName*/>;

    // Raised after the mediation SDK has started and the wait for an attribution id has ended,
    // whether the id arrived or the wait ran out.
    static inline StaticEvent<> OnTamberAdsSdkInitializedEvent;
    static inline StaticEvent<> OnAnalyticsSdkInitialized;

    // The banner
    static inline StaticEvent<> OnTamberAdsAdLoadedEvent;
    static inline StaticEvent<const std::string& /*message*/> OnTamberAdsAdFailedEvent;
    static inline StaticEvent<> OnTamberAdsAdClickedEvent;
    static inline NetworkEvent OnTamberAdsAdExpandedEvent;
    static inline NetworkEvent OnTamberAdsAdCollapsedEvent;

    static inline NetworkEvent OnTamberAdsInterstitialLoadedEvent;
    // Carries a code and a description, whereas the banner's load failure passes a message alone
    // and the rewarded one a unit id with a message.
    static inline StaticEvent<const TBAdError&> OnTamberAdsInterstitialFailedEvent;
    static inline StaticEvent<> OnTamberAdsInterstitialShownEvent;
    static inline StaticEvent<> OnTamberAdsInterstitialAdShowFailedEvent;
    static inline StaticEvent<> OnTamberAdsInterstitialClickedEvent;
    static inline StaticEvent<> OnTamberAdsInterstitialDismissedEvent;

    static inline NetworkEvent OnTamberAdsRewardedVideoLoadedEvent;
    static inline StaticEvent<const std::string& /*adUnitId*/, const std::string& /*message*/>
        OnTamberAdsRewardedVideoFailedEvent;
    static inline StaticEvent<> OnTamberAdsRewardedVideoShownEvent;
    static inline StaticEvent<> OnTamberAdsRewardedVideoClickedEvent;
    static inline StaticEvent<> OnTamberAdsRewardedVideoFailedToPlayEvent;
    static inline NetworkEvent OnTamberAdsRewardedVideoReceivedRewardEvent;
    static inline StaticEvent<> OnTamberAdsRewardedVideoClosedEvent;
};

}  // namespace sudsway::ads
