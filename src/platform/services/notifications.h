#pragma once

#include <optional>
#include <string>

#include "platform/text/date_time.h"

namespace sudsway::platform {

struct NotificationChannel {
    std::string id, name, description;
};

struct Notification {
    /// The id of a registered channel.
    std::string channel;
    std::string title, body;
    /// Not shown; for the app, when this opens it.
    std::string data;
    /// UTC.
    DateTime deliveryTime;
    /// Whether it is kept across restarts.
    bool reschedule = false;
};

/// The device's scheduled notifications, an optional service of the App.
class INotifications {
public:
    virtual ~INotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// One whose time has come already is dropped: the player is looking at what it would tell.
    virtual void Schedule(Notification notification) = 0;
    /// The notification that the player tapped to open the app.
    virtual std::optional<Notification> OpenedBy() = 0;
};

}  // namespace sudsway::platform
