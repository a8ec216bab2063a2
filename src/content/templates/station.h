#pragma once

#include "platform/fwd.h"

namespace sudsway::content {

/// A washing station with its tank, and the water road that leads up to it.
void BuildWashingStation(Node& node);

}  // namespace sudsway::content
