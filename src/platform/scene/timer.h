#pragma once

#include <functional>

#include "platform/scene/sequence.h"

namespace sudsway::platform {

/// Calls `onComplete` after `duration` seconds of game time, unless `owner` is destroyed or the timer stopped first.
/// Every frame, ahead of the completion test, `onUpdate` gets the seconds since the start, at most `duration`.
SequenceHandle StartTimer(Object& owner, float duration, std::function<void()> onComplete,
                          std::function<void(float)> onUpdate = {});

}  // namespace sudsway::platform
