/*
 * Reports paid ad impressions to the video platform's attribution SDK. Init creates the one
 * instance, which subscribes to mediation revenue and then starts the SDK. Both callbacks are
 * moved to the main thread, where state_ decides what happens to an impression: queued while
 * starting, sent once initialized, dropped after a failure. The mediation service must already be
 * present when credentials are set.
 */
#include "ads/revenue/video_attribution_manager.h"

#include "ads/mediation/ad_log.h"
#include "ads/mediation/ad_settings.h"
#include "core/remote_variables.h"
#include "platform/log.h"
#include "platform/scene/app.h"
#include "platform/scene/main_thread.h"
#include "platform/scene/node.h"
#include "platform/services/video_attribution.h"
#include "platform/text/numbers.h"
#include "sdk/publisher_settings.h"

namespace sudsway::ads {
namespace {

constexpr AdLog kLog{"VideoAttributionManager"};

}  // namespace

void VideoAttributionManager::Init() {
    // Repeated calls do nothing, and without the attribution service no node is created.
    if (instance_ || !FindService<IVideoAttribution>()) return;
    Instantiate([](Node& node) {
        node.name = "VideoAttributionManager";
        instance_ = &node.Add<VideoAttributionManager>();
    }).KeepAcrossScenes();
    instance_->StartSdk();
}

void VideoAttributionManager::StartSdk() {
    const AdSettings& settings = AdSettings::Current();
    if (settings.videoAccessToken.empty() || settings.videoPlatformAppId.empty()) {
        return Log::Warning("The video platform's credentials are empty, so its SDK is not initialized.");
    }

    // Both callbacks come on any thread.
    const MainThreadQueue mainThread = MainThreadQueue::Current();
    // Subscribing before Start lets impressions paid during the start-up reach the queue.
    subscription_ = Service<IAdMediation>().OnRevenuePaid.Subscribe([mainThread](AdFormat, const AdInfo& ad) {
        // The ad is captured by value because the posted action runs after the callback's
        // reference may have expired. The instance is tested again for the same delay.
        mainThread.Post([ad] {
            if (instance_) instance_->OnRevenuePaid(ad);
        });
    });
    const VideoAttributionConfig config{.accessToken = settings.videoAccessToken,
                                        .storeAppId = settings.videoStoreAppId,
                                        .platformAppId = settings.videoPlatformAppId,
                                        .applicationId = sdk::PublisherSettings::Current().ids.bundleName,
                                        .debugMode = core::RemoteVariables::tiktok_debug_mode()};
    Service<IVideoAttribution>().Start(config, [mainThread](bool success, int code, const std::string& message) {
        mainThread.Post([=] {
            if (instance_) instance_->OnStarted(success, code, message);
        });
    });
}

void VideoAttributionManager::OnStarted(bool success, int code, const std::string& message) {
    state_ = success ? State::Initialized : State::Failed;
    // Empties the queue on either outcome. Three impressions paid during the start-up are sent in
    // their original order on success and discarded on failure.
    const std::vector<EventParameters> pending = std::exchange(pendingEvents_, {});
    if (!success) {
        // Ends the revenue subscription, since nothing could be sent any more. Actions already
        // posted can still arrive, and the Failed state makes OnRevenuePaid ignore them.
        subscription_.reset();
        return kLog.Error("The SDK failed to initialize: {} {}", code, message);
    }
    kLog("The SDK is initialized");
    for (const EventParameters& event : pending) Service<IVideoAttribution>().TrackAdRevenue(event);
}

void VideoAttributionManager::OnRevenuePaid(const AdInfo& ad) {
    const IAdMediation& mediation = Service<IAdMediation>();
    const EventParameters event{{"device_ad_mediation_platform", std::string(mediation.name())},
                                {"revenue", FormatNumber(ad.revenue)},
                                {"country_code", mediation.CountryCode()},
                                {"network_name", ad.networkName},
                                {"ad_format", ad.adFormat},
                                {"ad_unit_id", ad.adUnitId},
                                {"placement", ad.placement},
                                {"network_placement", ad.networkPlacement}};
    // In the Failed state neither condition holds, so the event is discarded instead of piling up
    // in the queue.
    if (state_ == State::Initialized) Service<IVideoAttribution>().TrackAdRevenue(event);
    if (state_ == State::Starting) pendingEvents_.push_back(event);
}

}  // namespace sudsway::ads
