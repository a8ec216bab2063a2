#pragma once

#include "platform/scene/node.h"

namespace sudsway::content {

// The two level ends. The finish line is at the node's origin, and each brings its own runway from there on.

void BuildDirtEnding(Node& node);
void BuildMultiplierEnding(Node& node);

}  // namespace sudsway::content
