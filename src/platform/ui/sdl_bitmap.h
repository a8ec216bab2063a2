#pragma once

#include "platform/ui/atlas.h"

struct SDL_Surface;

namespace sudsway::platform {

/// Copies a surface and frees it. Null gives an empty bitmap.
Bitmap TakeSurface(SDL_Surface* surface);

}  // namespace sudsway::platform
