#pragma once

#include "platform/render/mesh.h"
#include "platform/ui/sprite.h"

// The drop of water who runs with the player in the progressive look. It stands on y 0 and faces along z.

namespace sudsway::content {

inline constexpr float kMascotHipHeight = 0.6f;

/// From the hips up, with its cap and its tank.
const MeshPtr& MascotBody();
/// Hangs from its hip.
const MeshPtr& MascotLeg();
Sprite MascotPicture();

}  // namespace sudsway::content
