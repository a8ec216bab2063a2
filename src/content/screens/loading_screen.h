#pragma once

#include "platform/fwd.h"

namespace sudsway::content {

/// Adds the LoadingCanvas, which every scene that the game leaves through a fade holds.
void AddLoadingScreen(Node& parent);

}  // namespace sudsway::content
