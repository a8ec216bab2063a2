/*
 * Records what each SDK is told and answers from values that the holder can set. Both answers may
 * come before the call returns, so a caller must have its own state ready first.
 */
#include "platform/services/local/local_ad_partners.h"

#include <fmt/format.h>

namespace sudsway::platform {

void LocalHeaderBidding::Initialize(std::string_view appId) {
    Record(fmt::format("Initialize {}", appId));
}

void LocalHeaderBidding::SetAdNetwork(std::string_view name) {
    Record(fmt::format("SetAdNetwork {}", name));
}

void LocalHeaderBidding::SetRichMediaVersions(const std::vector<std::string>& versions) {
    Record(fmt::format("SetRichMediaVersions {}", fmt::join(versions, ",")));
}

void LocalHeaderBidding::RequestBid(const BidRequest& request, std::function<void(const BidResult&)> onResult) {
    Record(fmt::format("RequestBid {} {}x{} {}", request.isVideo ? "video" : "banner", request.width, request.height,
                       request.slotId));
    // Runs once per request, on the caller's thread, whether `result` is a success or an error.
    onResult(result);
}

void LocalVideoAttribution::Start(const VideoAttributionConfig& config, Completion onDone) {
    Record(fmt::format("Start {} {} {} debug={}", config.applicationId, config.storeAppId, config.platformAppId,
                       config.debugMode));
    // Stored before it is called, so that it is in place whether the start finishes now or later.
    completion = std::move(onDone);
    if (startsAtOnce) completion(true, 0, {});
}

}  // namespace sudsway::platform
