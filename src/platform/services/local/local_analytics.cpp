#include "platform/services/local/local_analytics.h"

#include <fmt/format.h>

namespace sudsway::platform {

void LocalAttribution::Start(std::string_view /*appKey*/, bool conversionValuesEnabled, DeepLinkHandler onDeepLink) {
    onDeepLink_ = std::move(onDeepLink);
    Record(fmt::format("Start conversionValues={}", conversionValuesEnabled));
}

void LocalAttribution::RequestAttribution(std::function<void(const AttributionInfo&)> onAnswer) {
    Record("RequestAttribution");
    if (attribution) onAnswer(*attribution);
}

void LocalAttribution::TrackEvent(std::string_view token, const EventParameters& callbackParameters) {
    Record(fmt::format("TrackEvent {}", token), callbackParameters);
}

void LocalAttribution::SetDataSharing(bool allowed) {
    Record(fmt::format("SetDataSharing {}", allowed));
}

void LocalAttribution::ApplySharingOptions(bool isEea, std::string_view consentString) {
    Record(fmt::format("ApplySharingOptions eea={} consent={}", isEea, consentString));
}

void LocalAttribution::FollowDeepLink(const std::string& url) const {
    if (onDeepLink_) onDeepLink_(url);
}

void LocalAppEvents::Activate(std::string_view appId, std::string_view /*clientToken*/) {
    initialized = true;
    Record(fmt::format("Activate {}", appId));
}

void LocalAppEvents::LogEvent(std::string_view event, const EventParameters& parameters) {
    Record(fmt::format("LogEvent {}", event), parameters);
}

void LocalMobileAnalytics::LogEvent(std::string_view event, const EventParameters& parameters) {
    Record(fmt::format("LogEvent {}", event), parameters);
}

void LocalMobileAnalytics::SetConsent(bool granted) {
    Record(fmt::format("SetConsent {}", granted));
}

void LocalCrashReporter::SetCustomKey(std::string_view key, std::string_view value) {
    keys[std::string(key)] = value;
    Record(fmt::format("SetCustomKey {}={}", key, value));
}

void LocalCrashReporter::AddBreadcrumb(std::string_view text) {
    Record(fmt::format("AddBreadcrumb {}", text));
}

void LocalCrashReporter::RecordNonFatal(std::string_view message, bool isCritical) {
    Record(fmt::format("RecordNonFatal {}{}", message, isCritical ? " (critical)" : ""));
}

}  // namespace sudsway::platform
