#pragma once

#include <vector>

#include "platform/render/material.h"

namespace sudsway::content {

// The texels of one patch of a dirt area, across and along.
inline const glm::ivec2 kDirtTexels{320, 640}, kReliefTexels{192, 384};

/// A spill that fills one patch: pale, for the difficulty to tint. Every number gives another; the last one made is
/// kept.
Material DirtLook(int number);
/// Lumps, cracks and ripples.
const std::vector<TexturePtr>& DirtReliefs();

}  // namespace sudsway::content
