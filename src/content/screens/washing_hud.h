#pragma once

#include "platform/fwd.h"

namespace sudsway::content {

/// What the screen says about washing: the way to the next washer, the cleaned share, and praise or hints.
void AddWashingHud(Node& scene);

}  // namespace sudsway::content
