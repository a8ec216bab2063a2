#pragma once

#include "platform/services/outside_sdk.h"

namespace sudsway::platform {

/// The mobile analytics SDK.
class IMobileAnalytics : public IOutsideSdk {
public:
    virtual void LogEvent(std::string_view event, const EventParameters& parameters = {}) = 0;
    virtual void SetConsent(bool granted) = 0;
};

}  // namespace sudsway::platform
