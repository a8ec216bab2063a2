#pragma once

#include "platform/fwd.h"

namespace sudsway::content {

/// Lists the authors' tools in the debug console while the level scene lasts. None is placed until it is asked for.
void AddContentTools(Node& scene);

}  // namespace sudsway::content
