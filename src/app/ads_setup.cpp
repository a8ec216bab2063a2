/*
 * Builds the in-process ad mediation, header bidding and video attribution services and registers
 * each with the App under its interface. The mediation is first given the builders of its ad
 * screens, the floor key and the script.
 */
#include "app/ads_setup.h"

#include "content/screens/ad_screens.h"
#include "platform/scene/app.h"
#include "platform/services/local/local_ad_mediation.h"
#include "platform/services/local/local_ad_partners.h"

namespace sudsway::app {

void ProvideAds(App& app, const Settings& settings, std::shared_ptr<const AdScript> script) {
    const auto mediation = std::make_shared<LocalAdMediation>(app.config().seed);
    mediation->interstitialCard = content::BuildInterstitialCard;
    mediation->rewardedCard = content::BuildRewardedCard;
    mediation->bannerStrip = content::BuildBannerStrip;
    mediation->floorParameterKey = settings.ads.floorParameterKey;
    mediation->script = std::move(script);
    const auto bidding = std::make_shared<LocalHeaderBidding>();
    const auto video = std::make_shared<LocalVideoAttribution>();
    // Assigned from right to left, so all three services take the same flag.
    mediation->logCalls = bidding->logCalls = video->logCalls = settings.logServices;

    // A copy, so the App's ad settings do not depend on how long the caller's settings live.
    app.Provide<ads::AdSettings>(std::make_shared<ads::AdSettings>(settings.ads));
    app.Provide<IAdMediation>(mediation);
    app.Provide<IHeaderBidding>(bidding);
    app.Provide<IVideoAttribution>(video);
}

}  // namespace sudsway::app
