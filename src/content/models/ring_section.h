#pragma once

#include <vector>

#include "platform/fwd.h"
#include "platform/math.h"

namespace sudsway::content {

/// Part of the round section of a ring, as a profile to turn with `MeshBuilder::Lathe`: the arc about `center`
/// (radius, y) from `fromDegrees` to `toDegrees`, counter-clockwise, in `steps`. A rim that lies half in what it
/// rings needs only the half that shows; 0 degrees is outwards and 90 up.
std::vector<Vec2> RingSection(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps);

}  // namespace sudsway::content
