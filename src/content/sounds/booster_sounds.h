#pragma once

#include "platform/audio/audio_source.h"

namespace sudsway::content::sound {

/// A loop.
const ClipPtr& Rainfall();
const ClipPtr& BoosterOn();

}  // namespace sudsway::content::sound
