#pragma once

#include "platform/fwd.h"

namespace sudsway::content {

/// What a scene needs in order to ask for ads.
void AddAds(Node& scene);

}  // namespace sudsway::content
