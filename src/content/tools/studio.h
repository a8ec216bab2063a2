#pragma once

#include "platform/fwd.h"

namespace sudsway::content {

// Each studio stands high above the level, takes over the view, saves its pictures and removes itself.

void BuildFloorStudio(Node& studio);
void BuildDirtStudio(Node& studio);
void BuildWasherStudio(Node& studio);

}  // namespace sudsway::content
