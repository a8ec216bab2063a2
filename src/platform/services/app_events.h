/*
 * Lets callers report activation, tracking permission, events, ad revenue and purchases without
 * knowing the SDK behind them. Activate carries the app's credentials, and IsInitialized tells
 * whether the SDK counts as started.
 */
#pragma once

#include "platform/services/outside_sdk.h"

namespace sudsway::platform {

/// A social network's SDK for app events.
class IAppEvents : public IOutsideSdk {
public:
    virtual void Activate(std::string_view appId, std::string_view clientToken) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void AllowDataTracking() = 0;
    virtual void LogEvent(std::string_view event, const EventParameters& parameters = {}) = 0;
    virtual void LogAdImpression(double revenue, std::string_view currency) = 0;
    virtual void LogPurchase(double amount, std::string_view currency) = 0;
};

}  // namespace sudsway::platform
