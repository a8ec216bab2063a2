#pragma once

#include "platform/fwd.h"

namespace sudsway::content {

// Each adds its setters to `tools`, and their values to the debug console.

void BuildColorTools(Node& tools);
void BuildCameraTools(Node& tools);

}  // namespace sudsway::content
