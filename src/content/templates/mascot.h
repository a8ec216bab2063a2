#pragma once

#include "meta/progressive/progressive_models.h"

namespace sudsway::content {

/// The runner of the progressive look, beside the hose, and the bubbles that it trails.
meta::ProgressiveModelController& AddMascot(Node& character);

}  // namespace sudsway::content
