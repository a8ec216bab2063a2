#pragma once

#include "platform/services/notifications.h"

namespace sudsway::content {

/// Slides a notification in at the bottom of the window and out again. It outlasts scene loads, and takes no press.
void ShowNotificationBanner(const Notification& notification);

}  // namespace sudsway::content
