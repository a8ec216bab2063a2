/*
 * Passes events on to three outside services, each looked up anew at every call. An event is
 * dropped, not queued, when its service can't take it, so callers need no checks of their own.
 */
#include "core/analytics/analytics_channels.h"

#include <fmt/core.h>

#include "platform/scene/app.h"
#include "platform/services/app_events.h"
#include "platform/services/attribution.h"
#include "platform/services/mobile_analytics.h"
#include "sdk/publisher_settings.h"
#include "sdk/vellum_log.h"

namespace sudsway::core {

void TrackMilestone(std::string_view kind, int number, std::string_view value) {
    const std::string_view token = sdk::PublisherSettings::Current().TokenOf(fmt::format("{}_{}", kind, number));
    auto* attribution = FindService<IAttribution>();
    // A milestone without a token in the settings is skipped, so callers may report numbers that
    // aren't configured.
    if (!attribution || token.empty()) return;
    sdk::VellumLog::LogError("AnalyticsExtension", token);
    // An empty value sends the event with no parameters at all, rather than with a blank "value".
    attribution->TrackEvent(token, value.empty() ? EventParameters{} : EventParameters{{"value", std::string(value)}});
}

void LogAppEvent(std::string_view name, const EventParameters& parameters) {
    auto* appEvents = FindService<IAppEvents>();
    if (appEvents && appEvents->IsInitialized()) appEvents->LogEvent(name, parameters);
}

void LogMobileAnalytics(std::string_view name) {
    if (auto* analytics = FindService<IMobileAnalytics>()) analytics->LogEvent(name);
}

}  // namespace sudsway::core
