#pragma once

#include "level/level_data.h"
#include "platform/scene/node.h"

namespace sudsway::content {

// Every look of the campaign, before any remote order.
std::vector<level::LevelData> DirtLooks();
std::vector<level::MaterialSource> FloorLooks();

/// Adds the LevelManager with the campaign's files, looks and dirts, and the builder with every template.
void BuildLevelManager(Node& node);

}  // namespace sudsway::content
