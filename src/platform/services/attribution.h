#pragma once

#include <functional>

#include "platform/services/outside_sdk.h"

namespace sudsway::platform {

/// Where an install came from.
struct AttributionInfo {
    std::string deviceId;
    std::string network;
    std::string campaign;
    std::string adGroup;
    std::string creative;
    double cost = 0;
};

/// What one ad impression earned.
struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency, network, unit, placement, format;
    EventParameters parameters;
};

/// The SDK that ties installs and milestones to advertising campaigns.
class IAttribution : public IOutsideSdk {
public:
    using DeepLinkHandler = std::function<void(const std::string& url)>;

    virtual void Start(std::string_view appKey, bool conversionValuesEnabled, DeepLinkHandler onDeepLink) = 0;
    /// Answers once the SDK knows, which may be at once or never.
    virtual void RequestAttribution(std::function<void(const AttributionInfo&)> onAnswer) = 0;
    virtual void TrackEvent(std::string_view token, const EventParameters& callbackParameters = {}) = 0;
    /// Any thread may call it.
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
    virtual void SetDataSharing(bool allowed) = 0;
    /// Tells the SDK's partners what the consent platform has on record.
    virtual void ApplySharingOptions(bool isEea, std::string_view consentString) = 0;
};

}  // namespace sudsway::platform
