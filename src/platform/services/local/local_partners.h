/*
 * Stands in for several partner SDKs by turning the calls made to them into records. Each class
 * gives LocalSdk a short name, and the plain calls are recorded right here. Those that show a
 * dialog or need longer formatting are defined out of line.
 */
#pragma once

#include <fmt/format.h>

#include "platform/services/local/call_record.h"
#include "platform/services/player_contact.h"
#include "platform/services/publishing_partner.h"
#include "platform/services/store_review.h"

// Local implementations of the SDKs that only need to be told things.

namespace sudsway::platform {

class LocalSupportChat final : public LocalSdk<ISupportChat> {
public:
    LocalSupportChat() : LocalSdk("support") {}

    // The text is formatted during the call, so both views need to stay valid only until it
    // returns.
    void Init(std::string_view domainName, std::string_view appId) override {
        Record(fmt::format("Init {} {}", domainName, appId));
    }
    void ShowConversation() override;
};

/// Says in a device dialog that there is no store to leave a review in.
class LocalStoreReview final : public LocalSdk<IStoreReview> {
public:
    LocalStoreReview() : LocalSdk("store review") {}

    void RequestReview(std::function<void(bool shown)> onResult) override;
};

class LocalPushNotifications final : public LocalSdk<IPushNotifications> {
public:
    LocalPushNotifications() : LocalSdk("push") {}

    // The record is the only effect: no question is shown, and the interface has no way to report
    // an answer.
    void AskPushPermission() override { Record("AskPushPermission"); }
};

class LocalLiveOps final : public LocalSdk<ILiveOps> {
public:
    LocalLiveOps() : LocalSdk("live ops") {}

    void RequestOfferAssetAddresses() override { Record("RequestOfferAssetAddresses"); }
};

class LocalPublishingPartner final : public LocalSdk<IPublishingPartner> {
public:
    LocalPublishingPartner() : LocalSdk("publishing partner") {}

    // Both ids are public fields of the interface and are read at this moment. They must be set
    // before Init to appear in its record; a later change does not alter it.
    void Init() override { Record(fmt::format("Init {} {}", KestrowGameId, TamberUserId)); }
    void LogShowTosEvent() override { Record("LogShowTosEvent"); }
    void LogAcceptTosEvent() override { Record("LogAcceptTosEvent"); }
    void LogAdEvent(const PartnerAdEvent& event) override;
};

}  // namespace sudsway::platform
