#pragma once

#include <string>

#include "platform/fwd.h"

namespace sudsway::platform {

/// The whole seconds that are left as "02:05:09". A day or more shows its full hours, "26:00:00".
std::string FormatCountdown(double seconds);

}  // namespace sudsway::platform
