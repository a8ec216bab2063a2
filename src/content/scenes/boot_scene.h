#pragma once

#include "platform/fwd.h"

namespace sudsway::content {

/// The scene of the splash, behind which the publisher's SDK starts.
void BuildBootScene(Node& scene);

}  // namespace sudsway::content
