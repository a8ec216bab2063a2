#pragma once

#include <memory>
#include <vector>

#include "platform/services/app_events.h"
#include "platform/services/attribution.h"
#include "platform/services/consent_platform.h"
#include "platform/services/mobile_analytics.h"
#include "platform/services/player_contact.h"
#include "platform/services/publishing_partner.h"

namespace sudsway::sdk {

// The platform's interfaces to outside SDKs serve as the core's adapters just as they are.
using IVellumAdapter = IOutsideSdk;
using IAttributionVellumAdapter = IAttribution;
using IAppEventsVellumAdapter = IAppEvents;
using ILiveOpsVellumAdapter = ILiveOps;
using IPushVellumAdapter = IPushNotifications;
using IConsentPlatformVellumAdapter = IConsentPlatform;
using ISupportChatVellumAdapter = ISupportChat;
using IKestrowPublishingVellumAdapter = IPublishingPartner;
using IAnalyticsVellumAdapter = IMobileAnalytics;

/// The ads layer's account of what this player's ads have earned.
class ITamberAdsVellumAdapter : public IVellumAdapter {
public:
    virtual void UpdateRevenue(float revenue) = 0;
    virtual float LifeTimeRevenue() const = 0;
};

/// The ads layer's event tracking.
class IVellumAdsAdapter : public IVellumAdapter {
public:
    virtual void TrackEvent(std::string_view event, const EventParameters& parameters) = 0;
};

/// The adapters registered with the core. A slot is null until InitAdapters, and when none of its kind came.
class AdapterSet {
public:
    std::shared_ptr<IAttributionVellumAdapter> attribution;
    std::shared_ptr<IAppEventsVellumAdapter> appEvents;
    std::shared_ptr<ITamberAdsVellumAdapter> tamberAds;
    std::shared_ptr<ILiveOpsVellumAdapter> liveOps;
    std::shared_ptr<IPushVellumAdapter> push;
    std::shared_ptr<IConsentPlatformVellumAdapter> consentPlatform;
    std::shared_ptr<ISupportChatVellumAdapter> supportChat;
    std::shared_ptr<IKestrowPublishingVellumAdapter> kestrowPublishing;
    std::shared_ptr<IAnalyticsVellumAdapter> analytics;
    std::shared_ptr<IVellumAdsAdapter> ads;

    void Add(std::shared_ptr<IVellumAdapter> adapter);
    /// Puts each adapter into the slot of the first kind that it is.
    void InitAdapters();

    /// 0 without the ads layer.
    float LifeTimeRevenue() const { return tamberAds ? tamberAds->LifeTimeRevenue() : 0; }
    /// Empty without a consent platform.
    std::string ConsentString() const { return consentPlatform ? consentPlatform->ConsentString() : std::string(); }

private:
    std::vector<std::shared_ptr<IVellumAdapter>> registered_;
};

/// The start-up hook that hands the core the App's outside SDKs, after the boot scene wakes and before it starts.
void RegisterServiceAdapters();

}  // namespace sudsway::sdk
