/*
 * Hangs two child nodes under the scene, one carrying the ads manager and the other the analytics
 * controller.
 */
#include "content/templates/ads.h"

#include "ads/ads_manager.h"
#include "ads/revenue/analytics_sdk_controller.h"
#include "platform/scene/node.h"

namespace sudsway::content {

void AddAds(Node& scene) {
    scene.AddChild("AdsManager").Add<ads::AdsManager>();
    scene.AddChild("AnalyticsSdkController").Add<ads::AnalyticsSdkController>();
}

}  // namespace sudsway::content
