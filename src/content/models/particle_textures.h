#pragma once

#include "platform/render/texture.h"

namespace sudsway::content {

// White pictures for particles.

/// A shaded ball with a crisp edge.
const TexturePtr& Disc();
/// A four-pointed glint.
const TexturePtr& Sparkle();

}  // namespace sudsway::content
