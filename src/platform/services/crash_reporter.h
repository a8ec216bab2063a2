#pragma once

#include "platform/services/outside_sdk.h"

namespace sudsway::platform {

/// The SDK that reports crashes with the keys and breadcrumbs that led up to them. Its calls may throw.
class ICrashReporter : public IOutsideSdk {
public:
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void AddBreadcrumb(std::string_view text) = 0;
    virtual void RecordNonFatal(std::string_view message, bool isCritical) = 0;
};

}  // namespace sudsway::platform
