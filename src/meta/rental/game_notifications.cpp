/*
 * Registers the notification channel, schedules notifications on it, and takes the player to the
 * rental yard when one of them opened the app. Where the device offers no notification service,
 * both Start and Send do nothing.
 */
#include "meta/rental/game_notifications.h"

#include "core/analytics/analytics_extension.h"
#include "core/flow/game_manager.h"
#include "core/flow/kept_instance.h"
#include "core/remote_variables.h"
#include "platform/scene/app.h"
#include "platform/services/notifications.h"

namespace sudsway::meta {
namespace {

constexpr const char* kChannel = "game_channel0";

}  // namespace

void GameNotifications::Awake() {
    core::KeepFirstInstance(instance_, *this);
}

void GameNotifications::Start() {
    auto* notifications = FindService<INotifications>();
    if (!notifications) return;
    // Registered even while the rental area is switched off, because Send uses this channel
    // without checking that switch.
    notifications->RegisterChannel({kChannel, "Default Game Channel", "Generic notifications"});

    const std::optional<Notification> opener = notifications->OpenedBy();
    // A notification without data just opens the app as usual, with no event and no jump to the
    // yard.
    if (!core::RemoteVariables::rental_area_enabled() || !opener || opener->data.empty()) return;
    core::AnalyticsExtension::LogCustomEvent("rental_notification_tapped", core::AnalyticsExtension::kThisLevel,
                                             sdk::Params::New().Set("notification_reason", opener->data));
    core::GameManager::LoadRental(0, *this);
}

// Static and finds the service itself, so callers need no instance. The delay counts from now in
// UTC: 3600 means an hour after the call.
void GameNotifications::Send(std::string title, std::string body, std::string data, float delaySeconds) {
    auto* notifications = FindService<INotifications>();
    if (!notifications) return;
    notifications->Schedule({.channel = kChannel,
                             .title = std::move(title),
                             .body = std::move(body),
                             .data = std::move(data),
                             .deliveryTime = DateTime::UtcNow().AddSeconds(delaySeconds),
                             .reschedule = true});
}

}  // namespace sudsway::meta
