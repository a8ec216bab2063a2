#pragma once

#include "platform/services/header_bidding.h"
#include "platform/services/local/call_record.h"
#include "platform/services/video_attribution.h"

// Local implementations of the SDKs that stand beside the mediation.

namespace sudsway::platform {

class LocalHeaderBidding final : public LocalSdk<IHeaderBidding> {
public:
    // Given to every request until it is changed. As it stands, its parameterKey is
    // "header_bid_response" and its text is "local"; with `succeeded` off, the text serves as the
    // error's message.
    BidResult result{.succeeded = true, .text = "local"};

    LocalHeaderBidding() : LocalSdk("header bidding") {}

    void Initialize(std::string_view appId) override;
    void SetAdNetwork(std::string_view name) override;
    void SetRichMediaVersions(const std::vector<std::string>& versions) override;
    void RequestBid(const BidRequest& request, std::function<void(const BidResult&)> onResult) override;
};

class LocalVideoAttribution final : public LocalSdk<IVideoAttribution> {
public:
    /// Off: the start waits for `completion` to be called.
    bool startsAtOnce = true;
    // From the latest Start, and empty before the first one, when it must not be called.
    Completion completion;

    LocalVideoAttribution() : LocalSdk("video attribution") {}

    void Start(const VideoAttributionConfig& config, Completion onDone) override;
    void TrackAdRevenue(const EventParameters& event) override { Record("TrackAdRevenue", event); }
};

}  // namespace sudsway::platform
