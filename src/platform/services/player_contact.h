#pragma once

#include "platform/services/outside_sdk.h"

// The SDKs through which the publisher and the player reach each other.

namespace sudsway::platform {

class ISupportChat : public IOutsideSdk {
public:
    virtual void Init(std::string_view domainName, std::string_view appId) = 0;
    virtual void ShowConversation() = 0;
};

class IPushNotifications : public IOutsideSdk {
public:
    virtual void AskPushPermission() = 0;
};

class ILiveOps : public IOutsideSdk {
public:
    virtual void RequestOfferAssetAddresses() = 0;
};

}  // namespace sudsway::platform
