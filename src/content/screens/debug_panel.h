#pragma once

#include "platform/fwd.h"

namespace sudsway::content {

/// The testers' panel and the button that opens it. Add it after the screens that it is to hide.
void AddDebugPanel(Node& scene);

}  // namespace sudsway::content
