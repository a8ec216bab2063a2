#pragma once

#include <functional>

#include "platform/services/outside_sdk.h"

namespace sudsway::platform {

struct VideoAttributionConfig {
    /// It goes into no log.
    std::string accessToken;
    std::string storeAppId;
    std::string platformAppId;
    std::string applicationId;
    /// Debug mode, with verbose logging.
    bool debugMode = false;
};

/// The attribution SDK of a video platform.
class IVideoAttribution : public IOutsideSdk {
public:
    /// Called once, on any thread.
    using Completion = std::function<void(bool success, int code, std::string message)>;

    virtual void Start(const VideoAttributionConfig& config, Completion onDone) = 0;
    virtual void TrackAdRevenue(const EventParameters& event) = 0;
};

}  // namespace sudsway::platform
