/*
 * Turns each SDK call into a line of the call record, and answers at once where an answer is due.
 * Ad revenue takes a separate path: it goes into a locked queue, because CallRecord has no lock of
 * its own. Some calls also leave state behind, such as the deep-link handler, the initialized flag
 * and the crash keys, which can be read or used later.
 */
#include "platform/services/local/local_analytics.h"

#include <fmt/format.h>

namespace sudsway::platform {

void LocalAttribution::Start(std::string_view /*appKey*/, bool conversionValuesEnabled, DeepLinkHandler onDeepLink) {
    onDeepLink_ = std::move(onDeepLink);
    Record(fmt::format("Start conversionValues={}", conversionValuesEnabled));
}

void LocalAttribution::RequestAttribution(std::function<void(const AttributionInfo&)> onAnswer) {
    Record("RequestAttribution");
    // The request is not kept when there is nothing to answer with, so setting `attribution`
    // afterwards does not answer it; it has to be made again.
    if (attribution) onAnswer(*attribution);
}

void LocalAttribution::TrackEvent(std::string_view token, const EventParameters& callbackParameters) {
    Record(fmt::format("TrackEvent {}", token), callbackParameters);
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
    const std::scoped_lock lock(mutex_);
    // Holds at most kCapacity entries, as the call record does: the 201st pushes out the first.
    if (adRevenues_.size() == kCapacity) adRevenues_.pop_front();
    adRevenues_.push_back(revenue);
}

std::deque<AdRevenue> LocalAttribution::adRevenues() const {
    const std::scoped_lock lock(mutex_);
    // A copy made under the lock, so the caller can walk through it while other threads go on
    // adding.
    return adRevenues_;
}

void LocalAttribution::SetDataSharing(bool allowed) {
    Record(fmt::format("SetDataSharing {}", allowed));
}

void LocalAttribution::ApplySharingOptions(bool isEea, std::string_view consentString) {
    Record(fmt::format("ApplySharingOptions eea={} consent={}", isEea, consentString));
}

void LocalAttribution::FollowDeepLink(const std::string& url) const {
    // Before Start there is no handler, and the link is dropped rather than kept for it.
    if (onDeepLink_) onDeepLink_(url);
}

void LocalAppEvents::Activate(std::string_view appId, std::string_view /*clientToken*/) {
    // Set without delay, so IsInitialized is true as soon as Activate returns.
    initialized = true;
    Record(fmt::format("Activate {}", appId));
}

void LocalAppEvents::LogEvent(std::string_view event, const EventParameters& parameters) {
    Record(fmt::format("LogEvent {}", event), parameters);
}

void LocalAppEvents::LogAdImpression(double revenue, std::string_view currency) {
    // An impression worth 0.012 in dollars reads "LogAdImpression 0.012 USD".
    Record(fmt::format("LogAdImpression {} {}", revenue, currency));
}

void LocalAppEvents::LogPurchase(double amount, std::string_view currency) {
    Record(fmt::format("LogPurchase {} {}", amount, currency));
}

void LocalMobileAnalytics::SetCollectionEnabled(bool enabled) {
    Record(fmt::format("SetCollectionEnabled {}", enabled));
}

void LocalMobileAnalytics::LogEvent(std::string_view event, const EventParameters& parameters) {
    Record(fmt::format("LogEvent {}", event), parameters);
}

void LocalMobileAnalytics::SetConsent(bool granted) {
    Record(fmt::format("SetConsent {}", granted));
}

void LocalCrashReporter::SetUserId(std::string_view userId) {
    Record(fmt::format("SetUserId {}", userId));
}

void LocalCrashReporter::SetCollectionEnabled(bool enabled) {
    Record(fmt::format("SetCollectionEnabled {}", enabled));
}

void LocalCrashReporter::SetCustomKey(std::string_view key, std::string_view value) {
    // Keeps the newest value of each key, even after the line recorded below has been pushed out
    // by later calls.
    keys[std::string(key)] = value;
    Record(fmt::format("SetCustomKey {}={}", key, value));
}

void LocalCrashReporter::AddBreadcrumb(std::string_view text) {
    Record(fmt::format("AddBreadcrumb {}", text));
}

void LocalCrashReporter::RecordNonFatal(std::string_view message, bool isCritical) {
    // The mark goes at the end, so counting by "RecordNonFatal" and the message finds critical and
    // ordinary reports alike.
    Record(fmt::format("RecordNonFatal {}{}", message, isCritical ? " (critical)" : ""));
}

}  // namespace sudsway::platform
