#pragma once

#include "platform/services/outside_sdk.h"

namespace sudsway::platform {

/// The SDK of the group that the publisher belongs to.
class IPublishingPartner : public IOutsideSdk {
public:
    std::string KestrowGameId;
    std::string TamberUserId;

    virtual void Init() = 0;
    virtual void LogShowTosEvent() = 0;
    virtual void LogAcceptTosEvent() = 0;
};

}  // namespace sudsway::platform
