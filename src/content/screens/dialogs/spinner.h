#pragma once

#include "content/screens/kit/labels.h"

namespace sudsway::content {

/// A turning ring of bubbles, which says that something is being fetched.
Image& AddSpinner(Node& parent, const Placement& placement, Color tint = theme::kHeader);

}  // namespace sudsway::content
