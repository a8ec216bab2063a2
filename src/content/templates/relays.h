#pragma once

#include "platform/scene/node.h"

namespace sudsway::content {

void BuildBalloon(Node& node);
/// Its load lands kCannonRange down the runway.
void BuildCannon(Node& node);
inline constexpr float kCannonRange = 12;
void BuildShower(Node& node);
void BuildSplitter(Node& node);
void BuildWatermill(Node& node);
void BuildPortal(Node& node);

}  // namespace sudsway::content
