#pragma once

#include "platform/fwd.h"

namespace sudsway::content {

/// The speed buttons of the ending runway.
void AddFastForwardPanel(Node& parent);

}  // namespace sudsway::content
