/*
 * Declares what the game asks of the mobile analytics SDK: three calls that answer through a
 * callback, and three that report nothing back.
 */
#pragma once

#include <functional>

#include "platform/services/outside_sdk.h"

namespace sudsway::platform {

/// The mobile analytics SDK.
class IMobileAnalytics : public IOutsideSdk {
public:
    // Each answers once, on the main thread.
    virtual void CheckDependencies(std::function<void(bool available, std::string_view status)> onAnswer) = 0;
    virtual void Initialize(std::function<void()> onDone) = 0;
    virtual void RequestInstanceId(std::function<void(const std::string& id)> onAnswer) = 0;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    // C++ takes a default argument from the static type, so calls through this interface may leave
    // out the parameters.
    virtual void LogEvent(std::string_view event, const EventParameters& parameters = {}) = 0;
    virtual void SetConsent(bool granted) = 0;
};

}  // namespace sudsway::platform
