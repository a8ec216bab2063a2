#pragma once

#include <functional>

#include "platform/services/outside_sdk.h"

namespace sudsway::platform {

struct BidRequest {
    bool isVideo = false;
    int width = 0;
    int height = 0;
    std::string slotId;
};

struct BidResult {
    bool succeeded = false;
    /// The response, or the error's message.
    std::string text;

    /// The local extra parameter in which the mediation SDK expects it.
    std::string_view parameterKey() const { return succeeded ? "header_bid_response" : "header_bid_error"; }
};

/// The SDK of a bidder that is asked ahead of the mediation's own auction.
class IHeaderBidding : public IOutsideSdk {
public:
    virtual void Initialize(std::string_view appId) = 0;
    virtual void SetAdNetwork(std::string_view name) = 0;
    /// Sets a custom rich-media policy that supports these versions.
    virtual void SetRichMediaVersions(const std::vector<std::string>& versions) = 0;
    /// Answers once, on the main thread.
    virtual void RequestBid(const BidRequest& request, std::function<void(const BidResult&)> onResult) = 0;
};

}  // namespace sudsway::platform
