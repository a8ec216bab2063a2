#pragma once

#include <memory>

#include "app/local_publisher.h"
#include "app/settings.h"

namespace sudsway::app {

/// Gives `app` its way to the publisher (a server when the settings name one, and else `local`) and the local
/// implementation of every outside SDK.
void ProvidePublisher(App& app, const Settings& settings, std::shared_ptr<LocalPublisher> local);

}  // namespace sudsway::app
