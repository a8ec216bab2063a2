#pragma once

#include "platform/scene/node.h"

namespace sudsway::content {

void BuildBarrier(Node& node);
void BuildFireOrIce(Node& node);
void BuildGlassCase(Node& node);
void BuildFan(Node& node);
void BuildWaterBall(Node& node);
/// A low wall down the runway from its origin, 8 long at a z scale of 1. It belongs in the middle of the runway.
void BuildWall(Node& node);
void BuildVacuum(Node& node);

}  // namespace sudsway::content
