/*
 * Keeps one controller across scenes and, if an analytics service exists, asks it to check its
 * dependencies. A duplicate destroys its own node before reaching the service, so the check isn't
 * started a second time.
 */
#include "ads/revenue/analytics_sdk_controller.h"

#include "platform/log.h"
#include "platform/scene/app.h"
#include "platform/scene/node.h"
#include "platform/services/mobile_analytics.h"

namespace sudsway::ads {

void AnalyticsSdkController::Awake() {
    if (instance_) return node().Destroy();
    instance_ = this;
    node().KeepAcrossScenes();

    IMobileAnalytics* analytics = FindService<IMobileAnalytics>();
    if (!analytics) return;
    analytics->CheckDependencies([analytics](bool available, std::string_view status) {
        analytics->SetCollectionEnabled(true);
        if (!available) Log::Error("Could not resolve the analytics SDK's dependencies: {}", status);
    });
}

}  // namespace sudsway::ads
