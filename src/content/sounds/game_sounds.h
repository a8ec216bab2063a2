#pragma once

#include "platform/fwd.h"

namespace sudsway::content {

/// Adds the AudioManager, with a recipe for each of its sounds.
void BuildAudioManager(Node& node);

}  // namespace sudsway::content
