#pragma once

#include "platform/fwd.h"

namespace sudsway::platform {

/// Makes the running App audible until it ends. Call it before the first scene; the App must end before SDL does.
/// False when there is no device, which is no error: the game plays on and no samples are ever made.
bool OpenAudioDevice();

}  // namespace sudsway::platform
