#pragma once

#include "platform/fwd.h"

namespace sudsway::platform {
class ChannelCounterText;
}

namespace sudsway::content {

/// What the screen says about washing: the way to the next washer, the cleaned share, and praise or hints.
void AddWashingHud(Node& scene);
/// The cleaned share alone.
ChannelCounterText& AddClearCounter(Node& screen);

}  // namespace sudsway::content
