#pragma once

#include <functional>
#include <optional>

#include "platform/services/outside_sdk.h"

namespace sudsway::platform {

struct CmpOptions {
    bool isCmpEnabled = true;
    bool isEea = false;
    bool isCmpForced = false;
    bool isAutoDeny = false;
    bool shouldInitWithDelay = false;
};

struct CmpCallbacks {
    std::function<void(bool isInitialized, bool shouldCollectConsent)> onInitialize;
    // When there is consent to collect, these two follow the player's answer.
    std::function<void()> onAttributionTrackingSet;
    std::function<void()> onLoadGame;
};

/// The consent-management platform, which asks with a dialog of its own where the law calls for one.
class IConsentPlatform : public IOutsideSdk {
public:
    virtual void InitializeCmp(const CmpOptions& options, CmpCallbacks callbacks) = 0;
    /// The stored answer; empty while there is none.
    virtual std::string ConsentString() const = 0;
    // Nothing while the player has not decided.
    virtual std::optional<bool> AnalyticsConsent() const = 0;
    virtual std::optional<bool> CrashReportingConsent() const = 0;
};

}  // namespace sudsway::platform
