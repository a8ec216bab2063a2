#pragma once

#include "platform/render/material.h"

namespace sudsway::content {

/// The glossy floor of one patch of a dirt area. Seven patterns and eight palettes take turns, so neighbouring numbers
/// share neither. The last one made is kept.
Material FloorLook(int number);

}  // namespace sudsway::content
