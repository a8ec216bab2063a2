#pragma once

#include <optional>

#include "platform/math.h"

namespace sudsway::platform {

/// Takes points from the space of one node to that of another; nothing when a zero scale flattens `to`. Whatever lies
/// above both plays no part, so the result is steady on a moving carrier and holds while the carrier's scale is zero.
std::optional<Mat4> MatrixBetween(const Node& from, const Node& to);

}  // namespace sudsway::platform
