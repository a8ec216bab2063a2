#pragma once

#include "platform/services/outside_sdk.h"

namespace sudsway::platform {

enum class KPAdFormat { Unknown, Banner, Interstitial, Rewarded };
enum class PartnerAdStep { Load, Loaded, LoadFailed, ShowFailed, Clicked, Impression };

/// One step of an ad, with as much as is known at that step.
struct PartnerAdEvent {
    PartnerAdStep step = PartnerAdStep::Load;
    KPAdFormat format = KPAdFormat::Unknown;
    std::string adUnitId;
    /// A banner has none.
    std::string adUuid;
    std::string creativeId, networkName, networkPlacement;
    int latencyMillis = 0;
    double revenue = 0;
    std::string revenuePrecision;
    std::string errorName, errorMessage;
};

/// The SDK of the group that the publisher belongs to.
class IPublishingPartner : public IOutsideSdk {
public:
    std::string KestrowGameId;
    std::string TamberUserId;

    virtual void Init() = 0;
    virtual void LogShowTosEvent() = 0;
    virtual void LogAcceptTosEvent() = 0;
    virtual void LogAdEvent(const PartnerAdEvent& event) = 0;
};

}  // namespace sudsway::platform
