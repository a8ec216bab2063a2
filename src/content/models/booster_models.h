#pragma once

#include "platform/render/mesh.h"
#include "platform/ui/sprite.h"

namespace sudsway::content {

/// About four units wide.
const MeshPtr& RainCloud();

/// A cloud over its drops.
Sprite RainPicture();
/// Two fists with their hoses, spraying.
Sprite DoubleWaterPicture();

}  // namespace sudsway::content
