#pragma once

#include <memory>

#include "app/settings.h"
#include "platform/services/local/ad_script.h"

namespace sudsway::app {

/// Gives the App its ad settings and the local stand-ins for the advertising SDKs. `script` may be null.
void ProvideAds(App& app, const Settings& settings, std::shared_ptr<const AdScript> script);

}  // namespace sudsway::app
