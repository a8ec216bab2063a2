#pragma once

#include "platform/scene/node.h"

namespace sudsway::demo {

/// Hosts the wheel of fortune without the game. It needs only the publisher SDK's core and an ad mediation service.
void BuildWheelDemo(Node& scene);

}  // namespace sudsway::demo
