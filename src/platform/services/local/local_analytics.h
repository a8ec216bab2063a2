/*
 * Gives attribution, app events, mobile analytics and crash reports local forms that can be
 * inspected. Most calls end up in the shared CallRecord base, while public fields and adRevenues()
 * show what a line of text would not keep. Answers come inside the call that asks for them, so a
 * caller's callback must be ready to run before that call returns.
 */
#pragma once

#include <map>
#include <mutex>
#include <optional>

#include "platform/services/app_events.h"
#include "platform/services/attribution.h"
#include "platform/services/crash_reporter.h"
#include "platform/services/local/call_record.h"
#include "platform/services/mobile_analytics.h"

// Local implementations of the SDKs that measure the game.

namespace sudsway::platform {

class LocalAttribution final : public LocalSdk<IAttribution> {
public:
    /// Nothing: requests go unanswered.
    std::optional<AttributionInfo> attribution = AttributionInfo{.deviceId = "local", .network = "Organic"};

    LocalAttribution() : LocalSdk("attribution") {}

    void Start(std::string_view appKey, bool conversionValuesEnabled, DeepLinkHandler onDeepLink) override;
    void RequestAttribution(std::function<void(const AttributionInfo&)> onAnswer) override;
    void TrackEvent(std::string_view token, const EventParameters& callbackParameters = {}) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;
    void SetDataSharing(bool allowed) override;
    void ApplySharingOptions(bool isEea, std::string_view consentString) override;

    /// As when the player follows a campaign's link.
    void FollowDeepLink(const std::string& url) const;
    /// The latest, which are kept apart from the other calls because they come from any thread.
    std::deque<AdRevenue> adRevenues() const;

private:
    // Set by Start and called by FollowDeepLink.
    DeepLinkHandler onDeepLink_;
    // Guards adRevenues_ alone; the recorded calls are outside it. Mutable, so that the const
    // reader can lock it.
    mutable std::mutex mutex_;
    std::deque<AdRevenue> adRevenues_;
};

class LocalAppEvents final : public LocalSdk<IAppEvents> {
public:
    // Becomes true in Activate, and no method here turns it off again. It is public, so a holder
    // can set either state without a call.
    bool initialized = false;

    LocalAppEvents() : LocalSdk("app events") {}

    void Activate(std::string_view appId, std::string_view clientToken) override;
    bool IsInitialized() const override { return initialized; }
    void AllowDataTracking() override { Record("AllowDataTracking"); }
    void LogAdImpression(double revenue, std::string_view currency) override;
    void LogPurchase(double amount, std::string_view currency) override;
    void LogEvent(std::string_view event, const EventParameters& parameters = {}) override;
};

class LocalMobileAnalytics final : public LocalSdk<IMobileAnalytics> {
public:
    LocalMobileAnalytics() : LocalSdk("mobile analytics") {}

    // This and the next two calls answer without recording anything, so CountCalls does not see
    // them.
    void CheckDependencies(std::function<void(bool, std::string_view)> onAnswer) override {
        onAnswer(true, "Available");
    }
    // Done before it returns, so code that runs after this call may already find the work of
    // onDone finished.
    void Initialize(std::function<void()> onDone) override { onDone(); }
    // The id is the same on every request and in every run.
    void RequestInstanceId(std::function<void(const std::string&)> onAnswer) override { onAnswer("local"); }
    void SetCollectionEnabled(bool enabled) override;
    void LogEvent(std::string_view event, const EventParameters& parameters = {}) override;
    void SetConsent(bool granted) override;
};

class LocalCrashReporter final : public LocalSdk<ICrashReporter> {
public:
    // The latest value for each key that was set. Unlike the record, it has no limit and loses
    // nothing to later calls. The transparent comparison lets find() take a string_view without
    // building a string.
    std::map<std::string, std::string, std::less<>> keys;

    LocalCrashReporter() : LocalSdk("crash reports") {}

    void SetUserId(std::string_view userId) override;
    void SetCollectionEnabled(bool enabled) override;
    void SetCustomKey(std::string_view key, std::string_view value) override;
    void AddBreadcrumb(std::string_view text) override;
    void RecordNonFatal(std::string_view message, bool isCritical) override;
};

}  // namespace sudsway::platform
