#pragma once

#include "platform/services/consent_platform.h"
#include "platform/services/local/call_record.h"

namespace sudsway::platform {

/// Asks once, in a device dialog, when the player is in the EEA or the question is forced.
class LocalConsentPlatform final : public LocalSdk<IConsentPlatform> {
public:
    bool failsToInitialize = false;

    LocalConsentPlatform() : LocalSdk("consent platform") {}

    void InitializeCmp(const CmpOptions& options, CmpCallbacks callbacks) override;
    std::string ConsentString() const override;
    std::optional<bool> AnalyticsConsent() const override;
    std::optional<bool> CrashReportingConsent() const override { return AnalyticsConsent(); }
};

}  // namespace sudsway::platform
