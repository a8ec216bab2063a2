#pragma once

#include "platform/fwd.h"

namespace sudsway::content {

/// The pages that follow a run. Their buttons are named "Continue", "Claim" and "Decline".
void AddLevelCompleteScreen(Node& scene);

}  // namespace sudsway::content
