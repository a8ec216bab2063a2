#pragma once

#include "level/ending/end_dirt.h"

namespace sudsway::content {

/// A heap of mud with a number over it and a chest in it.
level::EndDirt& BuildPile(Node& node);

}  // namespace sudsway::content
