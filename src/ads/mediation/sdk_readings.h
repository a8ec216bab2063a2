#pragma once

#include "sdk/monitoring_utils.h"
#include "sdk/remote_config.h"

// What the ads layer reads of the publisher's SDK at every turn.

namespace sudsway::ads {

inline const sdk::RemoteConfig& Remote() {
    return sdk::RemoteConfig::GetInstance();
}

/// The level that the game last reported as started.
inline int MonitoredLevel() {
    return sdk::MonitoringUtils::GetInstance().GetCurrentLevel().level;
}

}  // namespace sudsway::ads
