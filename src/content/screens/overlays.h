#pragma once

#include "platform/fwd.h"

namespace sudsway::meta {
class UI;
}

namespace sudsway::content {

/// The HUD registry, with what floats over any scene: rising texts, flying rewards, coins and toasts.
/// The scene's GameSetup must be there already.
meta::UI& AddOverlays(Node& scene);

}  // namespace sudsway::content
